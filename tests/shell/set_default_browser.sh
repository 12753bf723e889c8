#!/bin/sh
# Makes a desktop entry the default http handler of the XDG folders in
# $XDG_DATA_HOME and $XDG_CONFIG_HOME. Usage: set_default_browser.sh [EXEC]
# EXEC is the entry's Exec line; without it the entry has no Exec key.
# xdg-mime passes over a mimeapps.list entry whose program it cannot find
# by the first word of Exec (a quoted path with a blank, a missing
# program) but takes the older defaults.list as written, so both lists
# name the entry.
set -eu
entry=zensurex-test-web.desktop
applications=${XDG_DATA_HOME:?}/applications
mkdir -p "$applications" "${XDG_CONFIG_HOME:?}"
{
    printf '[Desktop Entry]\nType=Application\nName=Web\n'
    if [ $# -gt 0 ]; then printf 'Exec=%s\n' "$1"; fi
} > "$applications/$entry"
for list in "$XDG_CONFIG_HOME/mimeapps.list" "$applications/defaults.list"; do
    printf '[Default Applications]\nx-scheme-handler/http=%s\n' "$entry" > "$list"
done
