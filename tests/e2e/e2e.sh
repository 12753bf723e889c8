#!/usr/bin/env bash
# Starts zensurex on its own Xvfb display with openbox, drives it with
# xdotool and saves a screenshot of every page.
# Usage: e2e.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"

source "$(dirname "$0")/x_session.sh"

# As from a session without a locale: the titles must reach X intact all the same.
LC_ALL=C "$program" &
app=$!
pids+=("$app")

shot() { sleep 0.2; import -window "$1" "$shots/$2.png"; }
# Spread of grey levels in a part of a screenshot: 0 for an empty area.
spread() { convert "$shots/$1.png" -crop "$2" -colorspace Gray -format '%[fx:standard_deviation]' info:; }

windows_become 1 || fail "no window appeared"
win=$(xdotool search --onlyvisible --name '^Zensurex$' | head -1)
[ "$(xdotool getwindowname "$win")" = "Zensurex" ] || fail "title"
xdotool windowactivate --sync "$win"
shot "$win" 1-einstellungen

# The maximum points, typed over the value the start set.
xdotool mousemove --window "$win" 70 140 click --repeat 3 1
xdotool type 60
xdotool key F5
# Rows 2 to 6 of the table hold text only after a calculation.
table_filled() {
    shot "$win" 2-punkteverteilung
    awk -v s="$(spread 2-punkteverteilung 100x110+60+150)" 'BEGIN { exit !(s > 0.05) }'
}
wait_until table_filled || fail "F5 did not fill the table"

# Alt+H opens "&Hilfe"; Escape closes just that menu.
xdotool key alt+h
windows_become 2 || fail "Alt+H opened no menu"
xdotool key Escape
windows_become 1 || fail "Escape did not close the menu"
xdotool key Escape   # leaves the menu bar's keyboard mode
# Alt+D belongs to the button "&Drucken", not to the menu "&Datei": it
# prints, and with no print server the error box appears.
xdotool key alt+d
windows_become 2 || fail "Alt+D showed nothing"
box=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | head -1)
xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q _DIALOG || fail "Alt+D opened a menu"
xdotool key Return
windows_become 1 || fail "Return did not close the box"

# Alt pressed and released alone, then D: the menu bar opens "&Datei".
xdotool key alt
xdotool key d
windows_become 2 || fail "Alt, then D opened no menu"
xdotool key Escape
windows_become 1 || fail "Escape did not close the menu"
xdotool key Escape   # leaves the menu bar's keyboard mode, the program stays
sleep 0.5
windows_become 1 || fail "Escape in the menu bar ended the program"

xdotool key F1
shot "$win" 3-hilfe-einleitung
xdotool mousemove --window "$win" 170 110 click 1
shot "$win" 4-hilfe-eigene-eingabe
xdotool mousemove --window "$win" 300 110 click 1
shot "$win" 5-hilfe-gleichverteilt
xdotool mousemove --window "$win" 410 110 click 1
shot "$win" 6-hilfe-update

xdotool key ctrl+i
windows_become 2 || fail "Ctrl+I showed no About dialog"
about=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | head -1)
# xdotool, like older window managers, reads the legacy title WM_NAME.
xdotool search --onlyvisible --name '^Über\.\.\.$' | grep -x "$about" >/dev/null ||
    fail "the About dialog's title reached X as $(xprop -id "$about" WM_NAME)"
shot "$about" 7-ueber
xdotool key Escape
windows_become 1 || fail "Escape did not close the About dialog"
kill -0 "$app" || fail "Escape in the About dialog ended the program"

end_with_escape "$win"
echo "e2e passed; screenshots in $shots"
