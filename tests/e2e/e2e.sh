#!/usr/bin/env bash
# Starts zensurex on its own Xvfb display with openbox, drives it with
# xdotool and saves a screenshot of every page; F1 and each help tab must
# show the page they name.
# Usage: e2e.sh PROGRAM SCREENSHOT_FOLDER WEBSITE
set -euo pipefail
program=$1
shots=$2
website=$3
help_pages=$(dirname "$0")/../../ui/help
mkdir -p "$shots"

source "$(dirname "$0")/x_session.sh"

# As from a session without a locale: the titles must reach X intact all the same.
LC_ALL=C "$program" &
app=$!
pids+=("$app")

shot() { settled_picture "$1" "$shots/$2.png" || fail "window $1 did not settle for $2"; }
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

# Each help page is known by what it shows. A text page: a click into the
# text and Ctrl+A select all of it, which the X primary selection then
# holds; it must be the page's file (ui/help/NAME.txt, the website put in).
help_text_shown() {
    local name=$1
    mark_clipboard primary
    xdotool mousemove --window "$win" 300 400 click 1 key ctrl+a
    wait_until clipboard_replaced "$work/$name" primary || fail "$2 showed no text page"
    sed "s|%1|$website|g" "$help_pages/$name.txt" | diff - "$work/$name" >&2 || fail "$2 showed another page than $name"
}
# The page "Update" has no text to select: tesseract reads its buttons'
# captions from the screenshot (the underlined link it reads badly).
update_shown() {
    shot "$win" "$number-hilfe-update"
    convert "$shots/$number-hilfe-update.png" -resize 300% "$work/update.png"
    tesseract "$work/update.png" - 2>/dev/null >"$work/update.txt"
    grep -q 'Email an den Autor senden' "$work/update.txt" && grep -q 'Homepage des Autors besuchen' "$work/update.txt"
}

# F1 is answered, so the Escape before it left the program running.
xdotool key F1
help_text_shown einleitung F1
shot "$win" 3-hilfe-einleitung
# Ctrl+Tab from the text goes through the help's pages in their order.
number=4
for page in eigene_eingabe gleichverteilt prozentschluessel notenspiegel klassenlisten aufgaben \
            rueckmeldungen hinweisregel arbeiten uebersicht; do
    xdotool key ctrl+Tab
    help_text_shown "$page" "Ctrl+Tab to $page"
    shot "$win" "$number-hilfe-$page"
    number=$((number + 1))
done
xdotool key ctrl+Tab
wait_until update_shown || fail 'the tab "Update" did not show its link'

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
