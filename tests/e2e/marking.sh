#!/usr/bin/env bash
# Marking a class as a teacher does, end to end: the real program on its own
# X display with openbox. A class with two tasks typed by keyboard alone
# (Return from cell to cell), a block of task points pasted whose first
# column has one odd cell (no name may be lost), the paste undone with
# Ctrl+Z, then a close cancelled and a "Nein" to the question of "Öffnen…",
# which must not end the program; the last close ends it.
# Usage: marking.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
for tool in Xvfb openbox xdotool xclip timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

LC_ALL=de_DE.UTF-8 "$program" </dev/null >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

calculate_60_points
xdotool key F6
windows_become 2 || fail "F6 opened no window"
ns=$(xdotool search --onlyvisible --name '^Notenspiegel' | head -1)
[ -n "$ns" ] || fail "no window titled Notenspiegel"

# The program's window that is neither the main window nor the Notenspiegel.
other_window() {
    xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | grep -vx "$ns" | head -1
}

# "Aufgaben…": two tasks of 30 points each, then OK.
set_tasks 30 30

# The list as "Kopieren (Tabelle)" puts it on the clipboard, without the
# task analysis below it.
copied_list() {
    local marker=$1
    activate "$ns" alt+t
    copied() { timeout 10 xclip -o -selection clipboard 2>/dev/null | grep -q "$marker"; }
    wait_until copied || fail "Kopieren (Tabelle) put no list with $marker on the clipboard"
    timeout 10 xclip -o -selection clipboard | tr -d '\r' | sed '/^$/,$d'
}
# The clipboard is cleared between copies, so each copy is read fresh.
forget_clipboard() { printf 'leer' | xclip -selection clipboard; }

# The focus stands in the list, on the first student's name. Return moves
# from the name to the first task, on to the second, then to the next
# student's name while that row is new (Left there stays on the name).
activate "$ns"
xdotool type --delay 20 'Anna'
xdotool key Return
xdotool type --delay 20 '25'
xdotool key Return
xdotool type --delay 20 '27,5'
xdotool key Return Left
xdotool type --delay 20 'Ben'
xdotool key Return
xdotool type --delay 20 '12'
xdotool key Return
xdotool type --delay 20 '10'
xdotool key Return Left
xdotool type --delay 20 'Cem'
xdotool key Return
xdotool type --delay 20 '30'
xdotool key Return
xdotool type --delay 20 '0'
xdotool key Return
forget_clipboard
copied_list Cem >"$work/typed"
cat >"$work/expected" <<'EOF'
Name	A1 (30)	A2 (30)	Punkte	Note
Anna	25	27,5	52,5	1-
Ben	12	10	22	4
Cem	30	0	30	3-
EOF
diff "$work/expected" "$work/typed" >&2 || fail "the class typed by keyboard is not what was typed"
echo "ok: a class with tasks typed by keyboard alone"

# A block of task points whose first column has one cell that is no number,
# pasted on Anna's name: it is no column of names, so it fills the task
# columns from her first task on, and every name stays.
printf '20\t20\nx\t15\n28\t29\n' | xclip -selection clipboard
activate "$ns" Up Up Up
activate "$ns" ctrl+v
# The clipboard keeps the block until the copy replaces it: cleared now, it
# could be read empty by a paste not yet handled. The block has no "Cem".
copied_list Cem >"$work/pasted"
grep -q '^Anna	20	20	40	' "$work/pasted" || fail "the block did not land in Anna's tasks: $(cat "$work/pasted")"
grep -q '^Ben	x	15	' "$work/pasted" || fail "Ben's odd cell did not stay in his first task: $(cat "$work/pasted")"
grep -q '^Cem	28	29	57	' "$work/pasted" || fail "the block did not land in Cem's tasks: $(cat "$work/pasted")"
echo "ok: a block with one odd first-column cell kept every name"

activate "$ns" ctrl+z
forget_clipboard
copied_list Cem >"$work/undone"
diff "$work/expected" "$work/undone" >&2 || fail "Ctrl+Z did not undo the paste"
echo "ok: Ctrl+Z undid the paste"

# A cancelled close, then "Öffnen…" answered "Nein" and its file dialog
# cancelled: the program goes on.
activate "$win" Escape
windows_become 3 || fail "closing asked nothing about the unsaved list"
activate "$(other_window)" Escape
windows_become 2 || fail "Abbrechen did not keep both windows"
activate "$ns" alt+f
windows_become 3 || fail "Öffnen… asked nothing about the unsaved list"
activate "$(other_window)" alt+n
file_dialog_open() { xdotool search --onlyvisible --name '^Punkte der Klasse' >/dev/null 2>&1; }
wait_until file_dialog_open || fail "Nein opened no file dialog"
activate "$(xdotool search --onlyvisible --name '^Punkte der Klasse' | head -1)" Escape
windows_become 2 || fail "the file dialog stayed open"
# Anything the steps above left pending has had its turn once the program
# answers a copy again.
forget_clipboard
copied_list Cem >/dev/null
program_ended && fail "the program ended after a cancelled close and a Nein"
windows_are 2 || fail "a window went away after a cancelled close and a Nein"
echo "ok: a cancelled close left nothing that ends the program"

end_without_saving_the_list
echo "marking passed"
