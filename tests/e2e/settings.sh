#!/usr/bin/env bash
# The settings and favorites end to end: zensurex on its own X display with
# openbox, started and closed again and again on one store file. What one
# run sets comes back in the next, the window keeps its outer size, the
# favorites menu follows the store, a damaged store still lets the
# program start and close, and an unwritable one is reported at the close.
# Usage: settings.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"

source "$(dirname "$0")/x_session.sh"
store=$XDG_CONFIG_HOME/Veltrano/Zensurex.conf

start() {
    env LC_ALL=de_DE.UTF-8 "$program" &
    app=$!
    pids+=("$app")
    windows_become 1 || fail "no window appeared"
    win=$(xdotool search --onlyvisible --pid "$app" | head -1)
    xdotool windowactivate --sync "$win"
}

# A value of the store file as QSettings reads it: SECTION NAME.
stored() {
    awk -v section="[$1]" -v name="$2" '
        /^\[/ { inside = ($0 == section); next }
        inside && index($0, name "=") == 1 { value = substr($0, length(name) + 2); gsub(/^"|"$/, "", value); print value }
    ' "$store"
}
stored_is() { [ "$(stored "$1" "$2")" = "$3" ]; }
expect_stored() { stored_is "$@" || fail "$1/$2 is '$(stored "$1" "$2")', not '$3'"; }
# For what the program writes after its box has closed.
expect_written() { wait_until stored_is "$@" || fail "$1/$2 is '$(stored "$1" "$2")', not '$3'"; }

# The frame openbox draws around the window: sets left, right, top, bottom.
read_frame() { read -r left right top bottom <<<"$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"; }
# One number of the client window's geometry, by the first line of xwininfo
# that holds its label ("upper-left X:" is the absolute one).
client() { xwininfo -id "$win" | awk -v label="$1" 'index($0, label) { print $NF; exit }'; }
# The window's outer size as the window manager shows it: WxH.
outer_size() {
    read_frame
    echo "$(($(client Width:) + left + right))x$(($(client Height:) + top + bottom))"
}
# The framed window is centred on the 1280 x 1024 screen.
centred() {
    local size dx dy
    read_frame   # here, not only in outer_size's subshell
    size=$(outer_size)
    dx=$((($(client 'upper-left X:') - left) * 2 + ${size%x*} - 1280))
    dy=$((($(client 'upper-left Y:') - top) * 2 + ${size#*x} - 1024))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
# The window is framed, sized and centred shortly after it shows.
placed_at() { [ "$(outer_size)" = "$1" ] && centred; }
expect_outer_size() { wait_until placed_at "$1" || fail "outer size $(outer_size), not $1, or not centred"; }
shot() { settled_picture "$1" "$shots/$2.png" || fail "window $1 did not settle for $2"; }

open_favorites() {
    xdotool key alt+f
    windows_become 2 || fail "Alt+F opened no menu"
}
# The menu open now, as a window.
menu_window() { xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | head -1; }
menu_is() { windows_are 2 && [ "$(menu_window)" = "$1" ]; }
menu_is_not() { windows_are 2 && [ "$(menu_window)" != "$1" ]; }
# KEY in the open favorites menu chooses nothing: Right after it moves to
# the next menu, which shows the menu took KEY and stayed open (had KEY
# chosen an item, Right would reach the main window); Left comes back.
chooses_nothing() {
    local favorites
    favorites=$(menu_window)
    xdotool key "$1" Right
    wait_until menu_is_not "$favorites" || fail "$2"
    xdotool key Left
    wait_until menu_is "$favorites" || fail "Left did not return to the favorites menu"
}

# Run 1, no store: change the settings and the window size, close with Escape.
start
shot "$win" settings-1-first-run
xdotool mousemove --window "$win" 70 140 click --repeat 3 1
xdotool type 75
xdotool mousemove --window "$win" 17 236 click 1    # "Eingabe 50%"
xdotool mousemove --window "$win" 209 135 click 1   # "1-2, 2-3, 3-4, ..."
xdotool mousemove --window "$win" 241 199 click 1   # "6+ erreichbar"
xdotool mousemove --window "$win" 209 319 click 1   # "Bonuspunkte"
xdotool windowsize "$win" 600 700
resized() { [ "$(client Width:)x$(client Height:)" = 600x700 ]; }
wait_until resized || fail "the window did not take the size 600x700"
size=$(outer_size)
[ "$size" != 600x700 ] || fail "openbox drew no frame"
xdotool mousemove --window "$win" 135 236 click --repeat 3 1   # edtMiddle
xdotool type '3- '
end_with_escape "$win"
for value in Punkte=75 Muster=1 Notentyp=0 Zwischennoten=1 PlusMinus=1 Eins_Plus=0 Sechs_Plus=1 \
             Bonuspunkte=1 Mindestpunkte=0 Bonuspunkte_Value=10 Mindestpunkte_Value=10 'RW=3- ' Druckgroesse=1 \
             "Width=${size%x*}" "Height=${size#*x}"; do
    expect_stored General "${value%%=*}" "${value#*=}"
done

# A print size written into the store, and two favorite slots, one of them unnamed.
sed -i 's/^Druckgroesse=.*/Druckgroesse="0,33"/' "$store"
cat >>"$store" <<'EOF'

[item2]
Name=Klasse 5
RW="2  "
Punkte=33
Muster=0
Zwischennoten=0

[item4]
Name=
Punkte=99
EOF
settings_before=$(sed -n '/^\[General\]/,/^$/p' "$store")

# Runs 2 to 4: everything comes back, the window keeps its outer size.
for run in 2 3 4; do
    start
    expect_outer_size "$size"
    end_with_escape "$win"
    [ "$(sed -n '/^\[General\]/,/^$/p' "$store")" = "$settings_before" ] || fail "run $run changed the settings"
done

# The menu lists slot 2 only: the digit 4 leads nowhere, 2 loads the favorite.
start
open_favorites
shot root settings-2-favorites-menu
chooses_nothing 4 "the digit 4 chose an item"
xdotool key 2
windows_become 1 || fail "a box or menu stayed open"
end_with_escape "$win"
expect_stored General Punkte 33
expect_stored General RW '2  '
expect_stored General Muster 0
expect_stored General Druckgroesse 0,33
expect_stored General Width "${size%x*}"

# Adding through the menu writes the slot at once; removing empties its name.
start
xdotool mousemove --window "$win" 70 140 click --repeat 3 1
xdotool type 44
open_favorites
xdotool key z
answer_input_box 'Neuer Eintrag\.\.\.' E2E
answer_input_box 'Neuer Eintrag\.\.\.' 4
windows_become 1 || fail "a box or menu stayed open"
expect_written item4 Name E2E
expect_written item4 Punkte 44
open_favorites
shot root settings-3-favorites-added
xdotool key e
answer_input_box 'Eintrag l.+schen\.\.\.' 2
windows_become 1 || fail "a box or menu stayed open"
expect_written item2 Name ''
expect_written item2 Punkte 33
open_favorites
chooses_nothing 2 "the removed slot 2 is still listed"
xdotool key 4
windows_become 1 || fail "a box or menu stayed open"
end_with_escape "$win"
expect_stored General Punkte 44

# A damaged store: the defaults, and the next close writes a good store.
{ printf '\x89PNG\r\n\x1a\n\0\0'; head -c 2000 /dev/zero | tr '\0' '\377'; printf '\n[unclosed\n=\n'; } >"$store"
start
end_with_escape "$win"
expect_stored General Punkte 60
expect_stored General PlusMinus 1

# A folder in place of the store: the program starts, its close shows the
# error box that the settings could not be kept, and then it ends as usual.
rm "$store"
mkdir "$store"
start
shot "$win" settings-4-store-unwritable
xdotool windowactivate --sync "$win"
xdotool key Escape
windows_become 2 || fail "closing on an unwritable store showed no error box"
box=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | head -1)
shot "$box" settings-5-store-not-saved
xdotool windowactivate --sync "$box"
xdotool key Return
tries=200 wait_until program_ended || fail "the program did not end after the error box"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after the error box"
[ -d "$store" ] || fail "the folder in place of the store is gone"
echo "settings e2e passed; screenshots in $shots"
