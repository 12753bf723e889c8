#!/usr/bin/env bash
# The Notenspiegel printed by the real program on its own X server (Xvfb
# with openbox) to a private CUPS daemon: a pasted class, "Drucken", the
# confirmation, one page on the queue. Skips (77) when not root, as the
# private queue needs; the grades themselves are notenspiegel.sh's.
# Usage: notenspiegel_print.sh PROGRAM PAGE_FOLDER
set -euo pipefail

program=$1
pages=$2

source "$(dirname "${BASH_SOURCE[0]}")/../output/private_cups.sh"
cups_require pdfinfo Xvfb xprop openbox xdotool xclip timeout
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
trap 'cups_stop $?; cleanup' EXIT
mkdir -p "$pages"
cups_start

LC_ALL=de_DE.UTF-8 "$program" </dev/null >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

calculate_60_points
open_notenspiegel
printf 'Name\tPunkte\nAnna\t55\nBen\t30\nCem\t12,5\n' >"$work/scores"
paste_class "$work/scores"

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
echo "notenspiegel_print passed; the printout in $pages"
