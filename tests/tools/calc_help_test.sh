#!/usr/bin/env bash
# zensurex-calc's --help and its manual page against the options its parser
# compares with (every `option == "..."` in the parser's source): each is
# listed in both, and each listed one is the parser's, so they cannot drift.
# Usage: calc_help_test.sh ZENSUREX_CALC MAN_PAGE PARSER_SOURCE
set -euo pipefail
calc=$1
page=$2
source=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

accepted=$(grep -o 'option == "-[^"]*"' "$source" | cut -d'"' -f2 | sort -u)
[ "$(wc -l <<<"$accepted")" -gt 10 ] || fail "found too few options in $source: $accepted"

help=$(env -i "$calc" --help) || fail "--help ended with an error"
rendered=$(MANROFFOPT=-rHY=0 MANWIDTH=200 man -l "$page" 2>/dev/null) || fail "man -l $page"
[[ $rendered == *"zensurex-calc - "* ]] || fail "the page has no NAME line"

# An option's own line starts with it (after "-h, " for the long form of -h).
listed_options() { grep -Eo '^ *(-[a-z], )?--?[a-z-]+' | grep -Eo -- '--?[a-z-]+' | sort -u; }
help_options=$(listed_options <<<"$help")
page_options=$(listed_options <<<"$rendered")
[ "$help_options" = "$accepted" ] ||
    fail "--help and the parser differ (< parser, > --help):"$'\n'"$(diff <(echo "$accepted") <(echo "$help_options"))"
[ "$page_options" = "$accepted" ] ||
    fail "the page and the parser differ (< parser, > page):"$'\n'"$(diff <(echo "$accepted") <(echo "$page_options"))"

# The page says what --help says, word for word; only the layout differs.
words() { tr -s ' \n\t' '\n' | grep -v '^$'; }
help_text=$(tail -n +2 <<<"$help" | words | tr '\n' ' ')
page_text=$(words <<<"$rendered" | tr '\n' ' ')
[[ $page_text == *"Name;A1 (10);A2 (8,5);Punkte;Note"* ]] || fail "the page does not show the task header"
for sentence in "$(head -3 <<<"$help" | tail -2 | words | tr '\n' ' ')" \
                "$(sed -n '/^Scores files:/,$p' <<<"$help" | tail -n +2 | words | tr '\n' ' ')"; do
    [[ $page_text == *"$sentence"* ]] || fail "the page lacks this text of --help: $sentence"
done
[[ $help_text == *"Name;A1 (10);A2 (8,5);Punkte;Note"* ]] || fail "--help does not show the task header"
echo "ok: $(wc -l <<<"$accepted") options in --help and the page"
