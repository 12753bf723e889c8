#!/usr/bin/env bash
# The percentage key end to end: the real program on its own X display,
# "Prozentschlüssel" and "IHK" chosen with mouse and keyboard, F5, and the
# key the report shows compared with zensurex-calc's; the next start still
# has the choice.
# Usage: percent_key.sh PROGRAM CALC SCREENSHOT_FOLDER
set -euo pipefail
program=$1
calc=$2
shots=$3
mkdir -p "$shots"

source "$(dirname "$0")/x_session.sh"
store=$XDG_CONFIG_HOME/Veltrano/Zensurex.conf

start() {
    env LC_ALL=de_DE.UTF-8 "$program" >"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
}
# "&Bearbeiten", "&Kopieren (Text)": the report, without its CRs, into FILE.
copy_report() {
    mark_clipboard
    xdotool key alt
    xdotool key b
    windows_become 2 || fail "Alt, then B opened no menu"
    xdotool key k
    windows_become 1 || fail "the menu did not close"
    wait_until clipboard_replaced "$1" || fail "Kopieren (Text) put no text on the clipboard"
}
stored() {
    awk -v name="$1" '/^\[/ { inside = ($0 == "[General]"); next }
        inside && index($0, name "=") == 1 { print substr($0, length(name) + 2) }' "$store"
}

LC_ALL=de_DE.UTF-8 "$calc" --points 60 --kind 3 --percent-key ihk >"$work/expected" \
    || fail "zensurex-calc gave no IHK key"
grep -q '^  Prozentschlüssel IHK$' "$work/expected" || fail "zensurex-calc's report has no IHK heading"

# Run 1: 60 points, "Prozentschlüssel", the template "IHK" by its mnemonic, F5.
start
calculate_60_points
xdotool mousemove --window "$win" 60 81 click 1          # the page "Einstellungen"
xdotool mousemove --window "$win" 17 286 click 1         # "Prozentschlüssel"
xdotool key alt+v Down                                   # "Vorlage:" from "Eigene Prozente" to "IHK"
settled_picture "$win" "$shots/percent-key-ihk.png" || fail "the window did not settle after the template"
xdotool key F5
copy_report "$work/run1"
diff "$work/expected" "$work/run1" >&2 || fail "the window's IHK key differs from zensurex-calc's"
echo "ok: Prozentschlüssel, IHK, F5 shows the IHK key"
end_with_escape "$win"
[ "$(stored Muster)" = 3 ] || fail "the kind was stored as '$(stored Muster)', not 3"
[ "$(stored Prozentvorlage)" = 1 ] || fail "the template was stored as '$(stored Prozentvorlage)', not 1"

# Run 2: the choice is still there; F5 gives the same key.
start
windows_become 1 || fail "no window appeared at the second start: $(cat "$work/program.log")"
win=$(xdotool search --onlyvisible --pid "$app" | head -1)
activate "$win" F5
copy_report "$work/run2"
diff "$work/expected" "$work/run2" >&2 || fail "after a restart F5 no longer gives the IHK key"
echo "ok: after a restart the IHK key is still chosen"
end_with_escape "$win"
