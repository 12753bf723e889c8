#!/usr/bin/env bash
# The Notenspiegel in the real program on its own X server (Xvfb with
# openbox): F6 opens the window, a class's points pasted from the X
# clipboard get the grades zensurex-calc gives for the same key, F5 in the
# main window after choosing another grade at 50 % regrades them, the page
# is saved as a PDF holding its texts, and closing the program asks about
# the unsaved list. Printing is notenspiegel_print.sh's, which needs root.
# Usage: notenspiegel.sh PROGRAM ZENSUREX_CALC PAGE_FOLDER
set -euo pipefail

program=$1
calc=$2
pages=$3

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
for tool in pdftotext Xvfb xprop openbox xdotool xclip timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup)"
done
mkdir -p "$pages"

LC_ALL=de_DE.UTF-8 "$program" </dev/null >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

# The Name, Punkte, Note table the window copies, without its header; only
# a new copy counts. A paste must have been read before (paste_class waits).
copied_grades() {
    mark_clipboard
    activate "$ns" alt+t
    wait_until clipboard_replaced "$work/copy" || fail "Alt+T put no table on the clipboard"
    tail -n +2 "$work/copy"
}
# What zensurex-calc gives for the scores with the options given.
expected_grades() {
    LC_ALL=de_DE.UTF-8 "$calc" --points 60 --plus-minus "$@" --scores "$work/scores" --grades |
        sed -n '/^Anna\t/,/^$/p' | sed '/^$/d'
}

calculate_60_points

open_notenspiegel
echo "ok: F6 opens the Notenspiegel"

printf 'Name\tPunkte\nAnna\t55\nBen\t30\nCem\t12,5\nDora\tfehlt\n' >"$work/scores"
paste_class "$work/scores"
expected_grades --kind 0 >"$work/expected-equal"
[ -s "$work/expected-equal" ] || fail "zensurex-calc gave no grades"
copied_grades >"$work/equal"
diff "$work/expected-equal" "$work/equal" >&2 || fail "the pasted points' grades differ from zensurex-calc's"
echo "ok: pasted points show the grades of the key"

# "Eingabe 50%" with a 5 at half the points, then F5 in the main window.
activate "$win"
xdotool mousemove --window "$win" 60 81 click 1   # the page "Einstellungen"
xdotool mousemove --window "$win" 17 236 click 1
xdotool mousemove --window "$win" 135 236 click 1
xdotool key ctrl+a
xdotool type 5
# A click beside closes the completion list that the typed grade opened.
xdotool mousemove --window "$win" 300 450 click 1
wait_until windows_are 2 || fail "the completion list stayed open"
expected_grades --kind 1 --grade-at-half 5 >"$work/expected-anchored"
if cmp -s "$work/expected-equal" "$work/expected-anchored"; then fail "the grade at 50 % changes no grade of the example"; fi
xdotool key F5
# Copied again until the new grades show, however late the list follows the key.
regraded() { copied_grades >"$work/anchored" && cmp -s "$work/expected-anchored" "$work/anchored"; }
wait_until regraded || { diff "$work/expected-anchored" "$work/anchored" >&2; fail "F5 did not regrade the list"; }
echo "ok: F5 after another grade at 50 % regrades the list"

# "Als PDF speichern…": the file dialog, a file name, the page's texts.
activate "$ns" alt+p
windows_become 3 || fail "Alt+P opened no file dialog"
xdotool key ctrl+a
xdotool type "$work/notenspiegel.pdf"
xdotool key Return
wait_until test -s "$work/notenspiegel.pdf" || fail "no PDF was written"
windows_become 2 || fail "the file dialog stayed open"
cp "$work/notenspiegel.pdf" "$pages/notenspiegel.pdf"
pdftotext "$work/notenspiegel.pdf" "$work/page.txt"
for text in Notenspiegel Bewertet Notendurchschnitt 'Schlechter als ausreichend'; do
    grep -q "$text" "$work/page.txt" || fail "the PDF lacks \"$text\": $(tr '\n' ' ' <"$work/page.txt")"
done
if grep -q Anna "$work/page.txt"; then fail "the PDF shows a student's name"; fi
echo "ok: the page saved as PDF holds its texts and no names"

end_without_saving_the_list
echo "notenspiegel passed; pages in $pages"
