#!/usr/bin/env bash
# Points per task end to end: the real program on its own X display with
# openbox; two tasks set in "Aufgaben…", a class pasted from the X
# clipboard, the task analysis copied and compared with zensurex-calc's
# for the same sheet, and the result slips saved as one PDF holding every
# graded student's name once and no other.
# Usage: tasks.sh PROGRAM ZENSUREX_CALC PAGE_FOLDER
set -euo pipefail
program=$1
calc=$2
pages=$3
mkdir -p "$pages"

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
for tool in pdftotext Xvfb openbox xdotool xclip timeout; do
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

# The program's window that is neither the main window nor the Notenspiegel,
# brought to the front: keys typed before it has the focus would go astray.
activate_dialog() {
    local dialog
    dialog=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | grep -vx "$ns" | head -1)
    [ -n "$dialog" ] || fail "no dialog to activate"
    activate "$dialog"
}

# "Aufgaben…": two tasks of 30 points each, then OK.
activate "$ns" alt+a
windows_become 3 || fail "Alt+A opened no task dialog"
activate_dialog
for maximum in 30 30; do
    xdotool key alt+h   # "Hinzufügen" opens the new task's maximum
    xdotool type "$maximum"
    xdotool key Return
done
xdotool key Return   # OK
windows_become 2 || fail "the task dialog stayed open"
echo "ok: two tasks set"

# The class as a spreadsheet copies it: a header line, names, task points;
# Cem's first task is above its maximum, so Cem is not graded.
printf 'Name\tA1 (30)\tA2 (30)\nAnna\t25\t27,5\nBen\t12\t10,25\nCem\t40\t5\n' >"$work/sheet"
xclip -selection clipboard <"$work/sheet"
activate "$ns" ctrl+v

# "Kopieren": the summary ends with the task analysis, as zensurex-calc prints
# it. The program reads the sheet before it handles Alt+K; no line of the
# sheet starts with "Aufgabe".
activate "$ns" alt+k
copied() { timeout 10 xclip -o -selection clipboard 2>/dev/null | grep -q '^Aufgabe'; }
wait_until copied || fail "Kopieren put no task analysis on the clipboard"
timeout 10 xclip -o -selection clipboard | tr -d '\r' | sed -n '/^Aufgabe\t/,$p' >"$work/analysis"
LC_ALL=de_DE.UTF-8 "$calc" --points 60 --plus-minus --scores "$work/sheet" | sed -n '/^Aufgabe\t/,$p' >"$work/expected"
[ -s "$work/expected" ] || fail "zensurex-calc printed no task block"
diff "$work/expected" "$work/analysis" >&2 || fail "the window's task analysis differs from zensurex-calc's"
echo "ok: the task analysis equals zensurex-calc's"

# "Rückmeldungen…", "Als PDF speichern…": one file of slips.
activate "$ns" alt+r
windows_become 3 || fail "Alt+R opened no slips dialog"
activate_dialog
xdotool key alt+p
windows_become 4 || fail "Alt+P in the slips dialog opened no file dialog"
xdotool key ctrl+a
xdotool type "$work/slips.pdf"
xdotool key Return
wait_until test -s "$work/slips.pdf" || fail "no slips PDF was written"
windows_become 3 || fail "the file dialog stayed open"
xdotool key Escape
windows_become 2 || fail "Escape did not close the slips dialog"
cp "$work/slips.pdf" "$pages/slips.pdf"
pdftotext "$work/slips.pdf" "$work/slips.txt"
for name in Anna Ben; do
    [ "$(grep -o "$name" "$work/slips.txt" | wc -l)" -eq 1 ] || fail "$name is not on the slips exactly once"
done
if grep -q Cem "$work/slips.txt"; then fail "Cem, not graded, got a slip"; fi
echo "ok: the slips PDF holds each graded student once"

end_without_saving_the_list
echo "tasks passed; slips in $pages"
