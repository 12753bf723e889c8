#!/usr/bin/env bash
# The writer end to end: xlsx_probe writes a workbook into a folder whose
# name has an umlaut, openpyxl reads it back: the sheets, numbers as
# numbers, texts (a formula's look included) as text, bold frozen headers.
# test-windows runs the Windows probe with Wine in front of it.
# Usage: xlsx_probe_check.sh PROBE [RUNNER...]   (RUNNER: e.g. wine64)
set -euo pipefail
probe=$1
shift
fail() {
    echo "xlsx_probe_check: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Übungen"
file="$work/Übungen/Klasse 7b.xlsx"
"$@" "$probe" "$file" || fail "the probe wrote no workbook"
[ -f "$file" ] || fail "no file $file"
read_back=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/xlsx_cells.py" "$file") || fail "openpyxl cannot read $file"
expected='[{"name": "Klassenliste", "freeze": "A2", "widths": {"A": 8.7109375, "B": 9.7109375, "C": 6.7109375}, "rows": [[["s", "Name", true], ["s", "A1 (10)", true], ["s", "Note", true]], [["s", "Jürgen", false], ["n", 7.5, false], ["s", "2-", false]], [["s", "=1+1", false], ["s", "fehlt", false], ["s", "6", false]]]}, {"name": "Notenspiegel", "freeze": "A2", "widths": {"A": 6.7109375}, "rows": [[["s", "Note", true]], [["s", "@A1", false]]]}]'
[ "$read_back" = "$expected" ] || fail "read back:"$'\n'"$read_back"$'\n'"expected:"$'\n'"$expected"
echo "xlsx_probe_check: the workbook reads back as written"
