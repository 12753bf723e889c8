#!/usr/bin/env bash
# Prints a result table through the program's print path on a private CUPS
# daemon whose default queue is cups-pdf, at each print size, and checks the
# rendered pages, and result slips on two pages; then removes the default queue and checks that the print
# command fails with the no-default-printer error and queues nothing.
# Usage: cups_printing.sh <print_probe> <ink_box> <folder for the pages>
set -euo pipefail
export LC_ALL=C

probe=$1
ink_box=$2
pages=$3

source "$(dirname "${BASH_SOURCE[0]}")/private_cups.sh"
cups_require
fail() { echo "FAIL: $*"; exit 1; }
trap 'cups_stop $?' EXIT
trap 'exit 1' INT TERM
mkdir -p "$pages"
cups_start

check_page() { # print size, file name part
  local size=$1 name=$2 result dpi_x dpi_y off_x off_y
  result=$("$probe" "$size") || fail "printing at $size failed"
  grep -qx 'Tabelle wurde an den Drucker weitergeleitet!' <<<"$result" ||
    fail "no confirmation at $size: $result"
  read -r _ dpi_x dpi_y _ off_x off_y <<<"$(grep '^dpi ' <<<"$result")" ||
    fail "the probe did not report the printer at $size: $result"
  wait_for_jobs
  take_new_pdf "$pages/printout-$name.pdf"
  pdftoppm -q -r "$render_dpi" -png -singlefile "$pages/printout-$name.pdf" "$pages/printout-$name"

  # The probe prints a header and 17 rows.
  check_table_box "$pages/printout-$name.png" "$size" 18 "$dpi_x" "$dpi_y" "$off_x" "$off_y"

  # Inside the header cell "Note": the fixed colour and dark text; inside the
  # empty remark of the first row: white.
  local mean
  mean=$(cell_mean "$pages/printout-$name.png" "$table_left" "$table_top" "$table_col" "$table_row" "$dpi_x" "$dpi_y")
  [ "$mean" -lt 238 ] || fail "header cell at $size holds no text (mean grey $mean)"
  mean=$(cell_mean "$pages/printout-$name.png" $((table_left + 3 * table_col)) $((table_top + table_row)) \
    "$table_wide" "$table_row" "$dpi_x" "$dpi_y")
  [ "$mean" -ge 252 ] || fail "empty cell at $size is not white (mean grey $mean)"
  echo "ok: print size $size, table at $table_box px, page $pages/printout-$name.png"
}

check_page 1 full
check_page 0.75 75
check_page 0.5 50
check_page 0.33 33

# Result slips go out as one job of as many pages as they need.
result=$("$probe" slips) || fail "printing the slips failed"
[ "$result" = 'Tabelle wurde an den Drucker weitergeleitet!' ] || fail "no confirmation for the slips: $result"
wait_for_jobs
take_new_pdf "$pages/slips.pdf"
pdfinfo "$pages/slips.pdf" | grep -Eq '^Pages: +2$' || fail "3 slips, 2 to a page: $(pdfinfo "$pages/slips.pdf")"
echo "ok: three slips on two pages"

# Without a default queue: the error, no confirmation, no job; a plain
# QPrinter would have picked ZxOther instead.
lpadmin -x ZxPdf
lpstat -d 2>&1 | grep -q 'no system default' || fail "a default queue is left: $(lpstat -d)"
jobs_before=$(lpstat -W all -o | wc -l)
mark_documents
set +e
result=$("$probe" 1 2>"$cups_work/probe.err")
status=$?
set -e
[ "$status" -eq 1 ] || fail "no-default print ended with status $status: $result"
grep -qx 'Zur Zeit ist kein Standard-Drucker gewählt' "$cups_work/probe.err" ||
  fail "unexpected error text: $(cat "$cups_work/probe.err")"
[ -z "$result" ] || fail "confirmed without a printer: $result"
# The probe has ended, so a job it sent is in the daemon's list; once none
# is pending, any document it made has been written.
wait_for_jobs
[ "$(lpstat -W all -o | wc -l)" -eq "$jobs_before" ] || fail "a job was queued: $(lpstat -W all -o)"
[ -z "$(new_documents)" ] || fail "a document arrived without a default queue"
echo "ok: no default queue gives the error and queues nothing"

# A print size of 0 prints nothing and confirms, printer or not.
result=$("$probe" 0) || fail "print size 0 failed"
[ "$result" = 'Tabelle wurde an den Drucker weitergeleitet!' ] || fail "print size 0 said: $result"
echo "ok: print size 0 confirms without printing"
