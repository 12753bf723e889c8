#!/usr/bin/env bash
# A test as one file, end to end: a class with two tasks marked by keyboard
# and saved with Ctrl+S; more marks typed, and the program killed (SIGKILL)
# once its recovery copy holds them; the next start offers the copy,
# "Wiederherstellen" brings the marks back, Ctrl+S saves them and Escape
# ends the program without a question; started with the file as its
# argument, the program shows the test again, and zensurex-calc --test
# prints the key and grades the window's copies hold.
# Usage: test_file.sh PROGRAM CALC
set -euo pipefail
program=$1
calc=$2

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
for tool in Xvfb openbox xdotool xclip timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
file=$work/probe.arbeit

start() {
    LC_ALL=de_DE.UTF-8 "$program" "$@" </dev/null >"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
}
titled() { xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null | head -1; }
title_is() { [ -n "$(titled "$1")" ]; }
# The window of the program that is neither the main window nor the Notenspiegel.
other_window() {
    xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | grep -vx "${ns:-none}" | head -1
}
notenspiegel_shown() {
    ns=$(xdotool search --all --onlyvisible --pid "$app" --name '^Notenspiegel' 2>/dev/null | head -1)
    [ -n "$ns" ]
}
# The recovery copies of running or killed programs that hold TEXT.
copy_holds() { grep -qs -- "$1" "$work"/.local/share/Zensurex/Wiederherstellung/*.arbeit; }

# Run 1: 60 points, F5, F6, two tasks of 30, two students typed.
start
calculate_60_points
xdotool key F6
wait_until notenspiegel_shown || fail "F6 opened no Notenspiegel"
set_tasks 30 30
activate "$ns"
for cell in Anna 25 27,5 Left Ben 12 10; do
    if [ "$cell" = Left ]; then xdotool key Left; continue; fi
    xdotool type --delay 20 "$cell"
    xdotool key Return
done

# Ctrl+S in the main window: a test never saved asks for its file.
activate "$win" ctrl+s
windows_become 3 || fail "Ctrl+S opened no file dialog"
activate "$(other_window)" ctrl+a
xdotool type "$file"
xdotool key Return
windows_become 2 || fail "the file dialog stayed open"
wait_until test -s "$file" || fail "Ctrl+S wrote no $file"
grep -q '^Ben	22	' "$file" || fail "the saved test lacks Ben's marks: $(cat "$file")"
wait_until title_is 'probe.arbeit – Zensurex' || fail "the window is not titled probe.arbeit – Zensurex"
echo "ok: a class with tasks marked and saved with Ctrl+S"

# More marks, then the program killed once its recovery copy holds them.
activate "$ns" Left
for cell in Cem 30 0; do
    xdotool type --delay 20 "$cell"
    xdotool key Return
done
wait_until title_is 'probe.arbeit\* – Zensurex' || fail "the window does not show unsaved changes"
wait_until copy_holds '^Cem	30	' || fail "no recovery copy holds Cem's marks"
kill -KILL "$app"
wait "$app" 2>/dev/null || true
grep -q Cem "$file" && fail "the file got Cem's marks without a save"
echo "ok: unsaved marks in a recovery copy when the program was killed"

# Run 2: the copy is offered; "Wiederherstellen", Ctrl+S, Escape.
start
recovery_offered() { xdotool search --all --onlyvisible --pid "$app" --name '^Zensurex$' >/dev/null 2>&1 && windows_are 2; }
wait_until recovery_offered || fail "the next start offered no recovery: $(cat "$work/program.log")"
# The box has the focus: it is modal over the main window.
xdotool key alt+w
wait_until title_is 'probe.arbeit\* – Zensurex' || fail "Wiederherstellen did not bring the test back with its changes"
win=$(titled 'probe.arbeit\* – Zensurex')
wait_until notenspiegel_shown || fail "the recovered test shows no Notenspiegel"
activate "$win" ctrl+s
wait_until title_is 'probe.arbeit – Zensurex' || fail "Ctrl+S did not save the recovered test"
grep -q '^Cem	30	' "$file" || fail "the saved test lacks Cem's marks: $(cat "$file")"
ls "$work"/.local/share/Zensurex/Wiederherstellung/*.arbeit >/dev/null 2>&1 && fail "a recovery copy is left after the save"
end_with_escape "$win"
echo "ok: the copy recovered, saved, and the program ended without a question"

# Run 3: the file as the argument.
start "$file"
wait_until title_is 'probe.arbeit – Zensurex' || fail "the file argument did not open the test: $(cat "$work/program.log")"
win=$(titled 'probe.arbeit – Zensurex')
wait_until notenspiegel_shown || fail "the opened test shows no Notenspiegel"

# The list as "Kopieren (Tabelle)" copies it: name, points and grade.
mark_clipboard
activate "$ns" alt+t
wait_until clipboard_replaced "$work/list" || fail "Kopieren (Tabelle) put nothing on the clipboard"
sed '/^$/,$d' "$work/list" | tail -n +2 | awk -F'\t' '{ print $1 "\t" $(NF - 1) "\t" $NF }' >"$work/shown-grades"
# The report as "&Bearbeiten", "&Kopieren (Text)" copies it.
mark_clipboard
activate "$win"
xdotool key alt
xdotool key b
windows_become 3 || fail "Alt, then B opened no menu"
xdotool key k
wait_until clipboard_replaced "$work/report" || fail "Kopieren (Text) put nothing on the clipboard"

LC_ALL=de_DE.UTF-8 "$calc" --test "$file" --grades >"$work/printed" || fail "zensurex-calc --test failed"
shown_report=$(cat "$work/report")
printed_report=$(head -n "$(printf '%s\n' "$shown_report" | wc -l)" "$work/printed")
[ "$shown_report" = "$printed_report" ] ||
    fail "zensurex-calc --test prints another key than the window shows: $printed_report"
grep -P '^[^\t]*\t[^\t]*\t[^\t]*$' "$work/printed" | head -n 3 >"$work/printed-grades"
diff "$work/shown-grades" "$work/printed-grades" >&2 || fail "zensurex-calc --test prints other grades than the window shows"
grep -q '^Cem	30	' "$work/printed-grades" || fail "Cem is not among the printed grades"
end_with_escape "$win"
echo "ok: opened by its file argument, the test shows the key and grades zensurex-calc --test prints"
echo "test_file passed"
