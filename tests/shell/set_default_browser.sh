#!/bin/sh
# Makes a desktop entry the default http handler of the XDG folders in
# $XDG_DATA_HOME and $XDG_CONFIG_HOME. Usage: set_default_browser.sh [EXEC]
# EXEC is the entry's Exec line; without it the entry has no Exec key.
# $BROWSER_ENTRY is the entry's path below applications/ (default
# zensurex-test-web.desktop); an entry in a vendor sub-folder has the id
# "vendor-name.desktop". defaults.list names it too, for xdg-mime.
set -eu
entry=${BROWSER_ENTRY:-zensurex-test-web.desktop}
id=$(printf '%s' "$entry" | tr / -)
applications=${XDG_DATA_HOME:?}/applications
mkdir -p "$(dirname "$applications/$entry")" "${XDG_CONFIG_HOME:?}"
{
    printf '[Desktop Entry]\nType=Application\nName=Web\n'
    if [ $# -gt 0 ]; then printf 'Exec=%s\n' "$1"; fi
} > "$applications/$entry"
for list in "$XDG_CONFIG_HOME/mimeapps.list" "$applications/defaults.list"; do
    printf '[Default Applications]\nx-scheme-handler/http=%s\n' "$id" > "$list"
done
