#!/usr/bin/env bash
# The term overview, end to end: three tests written by zensurex-calc,
# opened with F7 and "Arbeit hinzufügen…" as written marks, a typed column
# of presentation marks in the second category, a title, saved with Ctrl+S; one
# test written again with other scores, and the overview follows it: the
# table copied with Ctrl+C shows the test's new grade, as zensurex-calc
# --test prints it, and the marks and means zensurex-calc --term prints.
# Usage: term_overview.sh PROGRAM CALC
set -euo pipefail
program=$1
calc=$2

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
for tool in Xvfb openbox xdotool xclip timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
overview=$work/klasse.uebersicht

# A test of 60 points with the given scores of Anna, Ben and Cara.
write_test() {
    printf 'Anna;%s\nBen;%s\nCara;%s\n' "$2" "$3" "$4" >"$work/scores.csv"
    LC_ALL=de_DE.UTF-8 "$calc" --scores "$work/scores.csv" --write-test "$work/$1.arbeit" --title "$1" >/dev/null ||
        fail "zensurex-calc could not write $1.arbeit"
}
# Anna's grade in a test, as zensurex-calc --test prints it.
grade_of_anna() {
    LC_ALL=de_DE.UTF-8 "$calc" --test "$work/$1.arbeit" --grades | grep -P '^Anna\t' | head -1 | awk -F'\t' '{ print $NF }'
}
write_test ka1 55 30 12
write_test ka2 48 41 20
write_test ka3 59 25 33

LC_ALL=de_DE.UTF-8 "$program" </dev/null >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")
windows_become 1 || fail "no window appeared: $(cat "$work/program.log")"
win=$(xdotool search --onlyvisible --pid "$app" | head -1)
titled() { xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null | head -1; }
title_is() { [ -n "$(titled "$1")" ]; }
other_window() { xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | grep -vx "${ov:-none}" | head -1; }

# F7: the overview's window.
activate "$win" F7
wait_until title_is 'Übersicht' || fail "F7 opened no overview"
ov=$(titled 'Übersicht')

# Ctrl+T: the three tests at once, in the first category, "Schriftlich".
activate "$ov" ctrl+t
windows_become 3 || fail "Ctrl+T opened no file dialog"
activate "$(other_window)" ctrl+a
# The dialog opens in the home folder, where the tests are.
xdotool type "\"ka1.arbeit\" \"ka2.arbeit\" \"ka3.arbeit\""
xdotool key Return
wait_until title_is 'Arbeit hinzufügen: Kategorie und Gewicht' || fail "no dialog asked for the tests' category"
activate "$(titled 'Arbeit hinzufügen: Kategorie und Gewicht')" Return
windows_become 2 || fail "the category dialog stayed open"

# Ctrl+L: "Referat" in the second category, "Sonstige Leistungen".
activate "$ov" ctrl+l
wait_until title_is 'Leistung hinzufügen' || fail "Ctrl+L opened no dialog"
activate "$(titled 'Leistung hinzufügen')"
xdotool type Referat
xdotool key Tab Down Return
windows_become 2 || fail "the column dialog stayed open"

# ASCII names only: xdotool drops umlauts now and then.
# The title, then the presentation marks typed in the fifth column, a student a row.
activate "$ov"
xdotool type "Mathematik 7b"
xdotool key Tab Right Right Right Right
for mark in 2 3- 1; do
    xdotool type "$mark"
    xdotool key Return Down
done

# Ctrl+S: a new overview asks for its file.
activate "$ov" ctrl+s
windows_become 3 || fail "Ctrl+S opened no file dialog"
activate "$(other_window)" ctrl+a
xdotool type "$overview"
xdotool key Return
wait_until test -s "$overview" || fail "Ctrl+S wrote no $overview"
wait_until title_is 'Übersicht – Mathematik 7b' || fail "the window is not titled with the overview's title"
grep -q 'ka1.arbeit' "$overview" || fail "the saved overview does not link ka1.arbeit: $(cat "$overview")"
echo "ok: three tests and typed presentation marks in two categories, saved"

# The table as Ctrl+C copies it: Anna's row, header first.
copy_anna() {
    mark_clipboard
    activate "$ov" ctrl+c
    wait_until clipboard_replaced "$work/table" || fail "Ctrl+C put nothing on the clipboard"
    grep -P '^Anna\t' "$work/table" | head -1
}
header=$(copy_anna >/dev/null; head -1 "$work/table")
[ "$(printf '%s' "$header" | cut -f1-5)" = "$(printf 'Name\tka1\tka2\tka3\tReferat')" ] ||
    fail "the copied header is not Name, the tests and Referat: $header"
printf '%s' "$header" | grep -q $'\tSchnitt\tVorschlag\tZeugnisnote$' || fail "the copied header lacks the means: $header"
anna=$(copy_anna)
[ "$(printf '%s' "$anna" | cut -f2)" = "$(grade_of_anna ka1)" ] || fail "Anna's ka1 is not the test's grade: $anna"
[ "$(printf '%s' "$anna" | cut -f5)" = 2 ] || fail "Anna's presentation mark is not 2: $anna"
[ -n "$(printf '%s' "$anna" | cut -f8)" ] || fail "Anna has no mean: $anna"

# ka1 written again with other scores: the overview follows.
write_test ka1 12 30 12
new_grade=$(grade_of_anna ka1)
[ "$new_grade" != "$(printf '%s' "$anna" | cut -f2)" ] || fail "the new scores give Anna the same grade"
follows() { [ "$(copy_anna | cut -f2)" = "$new_grade" ]; }
wait_until follows || fail "the overview did not follow ka1.arbeit: $(copy_anna)"
# Marks and means as zensurex-calc --term computes them from the saved overview and its tests.
LC_ALL=de_DE.UTF-8 "$calc" --term "$overview" | cut -f1-8 >"$work/printed" || fail "zensurex-calc --term failed"
copy_anna >/dev/null
cut -f1-8 "$work/table" | diff - "$work/printed" >&2 || fail "the window shows other marks or means than zensurex-calc --term"
echo "ok: a test saved again is followed"

# "Datei", "Als Excel-Arbeitsmappe speichern…": openpyxl reads Anna's row
# back, the marks as text and the mean as a number.
activate "$ov" alt+d e
windows_become 3 || fail "the workbook command opened no file dialog"
activate "$(other_window)" ctrl+a
xdotool type "$work/klasse.xlsx"
xdotool key Return
wait_until test -s "$work/klasse.xlsx" || fail "no workbook was written"
anna=$(copy_anna)
/usr/bin/python3 - "$work/klasse.xlsx" "$anna" <<'PYTHON' || fail "openpyxl read another table than the window shows"
import sys
import openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])["Übersicht"]
rows = list(sheet.iter_rows(values_only=True))
expected = sys.argv[2].split("\t")
anna = next(row for row in rows if row[0] == "Anna")
assert rows[0][:5] == ("Name", "ka1", "ka2", "ka3", "Referat"), rows[0]
assert [str(cell) for cell in anna[1:5]] == expected[1:5], (anna, expected)
assert isinstance(anna[7], float) and abs(anna[7] - float(expected[7].replace(",", "."))) < 1e-9, (anna, expected)
PYTHON
echo "ok: the overview saved as a workbook reads back with openpyxl"
echo "term_overview passed"
