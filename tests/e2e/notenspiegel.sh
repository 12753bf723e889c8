#!/usr/bin/env bash
# The Notenspiegel in the real program on its own X server (Xvfb with
# openbox) and a private CUPS daemon: F6 opens the window, a class's points
# pasted from the X clipboard get the grades zensurex-calc gives for the
# same key, F5 in the main window after choosing another grade at 50 %
# regrades them, the page is saved as a PDF holding its texts and printed
# on the private queue, and closing the program asks about the unsaved list.
# Usage: notenspiegel.sh PROGRAM ZENSUREX_CALC PAGE_FOLDER
set -euo pipefail

program=$1
calc=$2
pages=$3

source "$(dirname "${BASH_SOURCE[0]}")/../output/private_cups.sh"
cups_require pdftotext pdfinfo Xvfb xprop openbox xdotool xclip timeout
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
trap 'cups_stop $?; cleanup' EXIT
mkdir -p "$pages"
cups_start

LC_ALL=de_DE.UTF-8 "$program" </dev/null >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

# The Name, Punkte, Note table the window copies, without its header.
copied_grades() {
    activate "$ns" alt+t
    sleep 0.3
    timeout 10 xclip -o -selection clipboard | tr -d '\r' | tail -n +2
}
# What zensurex-calc gives for the scores with the options given.
expected_grades() {
    LC_ALL=de_DE.UTF-8 "$calc" --points 60 --plus-minus "$@" --scores "$work/scores" --grades |
        sed -n '/^Anna\t/,/^$/p' | sed '/^$/d'
}

calculate_60_points

xdotool key F6
windows_become 2 || fail "F6 opened no window"
ns=$(xdotool search --onlyvisible --name '^Notenspiegel' | head -1)
[ -n "$ns" ] || fail "no window titled Notenspiegel"
echo "ok: F6 opens the Notenspiegel"

printf 'Name\tPunkte\nAnna\t55\nBen\t30\nCem\t12,5\nDora\tfehlt\n' >"$work/scores"
xclip -selection clipboard <"$work/scores"
activate "$ns" ctrl+v
sleep 0.3
expected_grades --kind 0 >"$work/expected-equal"
[ -s "$work/expected-equal" ] || fail "zensurex-calc gave no grades"
copied_grades >"$work/equal"
diff "$work/expected-equal" "$work/equal" >&2 || fail "the pasted points' grades differ from zensurex-calc's"
echo "ok: pasted points show the grades of the key"

# "Eingabe 50%" with a 5 at half the points, then F5 in the main window.
activate "$win"
xdotool mousemove --window "$win" 60 81 click 1   # the page "Einstellungen"
xdotool mousemove --window "$win" 17 236 click 1
xdotool mousemove --window "$win" 135 236 click 1
xdotool key ctrl+a
xdotool type 5
# A click beside closes the completion list that the typed grade opened.
xdotool mousemove --window "$win" 300 450 click 1
wait_until windows_are 2 || fail "the completion list stayed open"
xdotool key F5
sleep 0.3
expected_grades --kind 1 --grade-at-half 5 >"$work/expected-anchored"
if cmp -s "$work/expected-equal" "$work/expected-anchored"; then fail "the grade at 50 % changes no grade of the example"; fi
copied_grades >"$work/anchored"
diff "$work/expected-anchored" "$work/anchored" >&2 || fail "F5 did not regrade the list"
echo "ok: F5 after another grade at 50 % regrades the list"

# "Als PDF speichern…": the file dialog, a file name, the page's texts.
activate "$ns" alt+p
windows_become 3 || fail "Alt+P opened no file dialog"
xdotool key ctrl+a
xdotool type "$work/notenspiegel.pdf"
xdotool key Return
wait_until test -s "$work/notenspiegel.pdf" || fail "no PDF was written"
windows_become 2 || fail "the file dialog stayed open"
cp "$work/notenspiegel.pdf" "$pages/notenspiegel.pdf"
pdftotext "$work/notenspiegel.pdf" "$work/page.txt"
for text in Notenspiegel Bewertet Notendurchschnitt 'Schlechter als ausreichend'; do
    grep -q "$text" "$work/page.txt" || fail "the PDF lacks \"$text\": $(tr '\n' ' ' <"$work/page.txt")"
done
if grep -q Anna "$work/page.txt"; then fail "the PDF shows a student's name"; fi
echo "ok: the page saved as PDF holds its texts and no names"

# "Drucken": one page on the private queue, then the confirmation.
mark_documents
activate "$ns" alt+d
windows_become 3 || fail "Alt+D showed no box"
box=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | grep -vx "$ns" | head -1)
activate "$box" Return
windows_become 2 || fail "Return did not close the confirmation"
wait_for_jobs
take_new_pdf "$pages/notenspiegel-printed.pdf"
[ "$(pdfinfo "$pages/notenspiegel-printed.pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "the printout is not one page"
echo "ok: the Notenspiegel printed one page"

end_without_saving_the_list
echo "notenspiegel passed; pages in $pages"
