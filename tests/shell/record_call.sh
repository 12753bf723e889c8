#!/bin/sh
# Stand-in for a browser or xdg-open in the link tests: records its
# arguments (their count, then one per line) in a new file of the folder
# $LINK_TEST_CALLS, named after the name it was started under and its
# process id ("xdg-open.1234"). The file appears whole or not at all.
calls=${LINK_TEST_CALLS:?}
tmp=$(mktemp "$calls/.call.XXXXXX") || exit 1
{ printf '%s\n' "$#"; for a in "$@"; do printf '%s\n' "$a"; done; } > "$tmp"
mv "$tmp" "$calls/$(basename "$0").$$"
