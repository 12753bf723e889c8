#!/usr/bin/env bash
# Prints a result table through the program's print path on a private CUPS
# daemon whose default queue is cups-pdf, at each print size, and checks the
# rendered pages; then removes the default queue and checks that the print
# command fails with the no-default-printer error and queues nothing.
# The machine's own daemon, queues and defaults are never touched.
# Usage: cups_printing.sh <print_probe> <ink_box> <folder for the pages>
set -euo pipefail
export LC_ALL=C

probe=$1
ink_box=$2
pages=$3
render_dpi=100

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: cups-pdf writes only for jobs of a daemon run as root"
  exit 77
fi
for tool in /usr/sbin/cupsd lpadmin lpstat pdftoppm getent; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup)"; exit 1; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "FAIL: cups-pdf backend is missing"; exit 1; }

work=$(mktemp -d /tmp/zensurex-cups.XXXXXX)
# The filters run as the daemon's user and must reach the spool below.
chmod 711 "$work"
mkdir -p "$work"/{conf,spool,cache,state,log,home}
install -d -m 1777 "$work/tmp"
mkdir -p "$pages"

# cups-pdf writes to the folder its own configuration names, by default
# PDF in the home of the job's user. Only files this test created go.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out_pattern=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
out_dir=${out_pattern:-'${HOME}/PDF'}
out_dir=${out_dir//'${HOME}'/$home}
out_dir=${out_dir//'${USER}'/$user}
out_dir_existed=no
[ -d "$out_dir" ] && out_dir_existed=yes
list_out() { ls -1 "$out_dir" 2>/dev/null | sort || true; }
list_out >"$work/out-initial"
cp "$work/out-initial" "$work/out-before"

cupsd_pid=""
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  list_out | comm -13 "$work/out-initial" - | while read -r name; do
    rm -f -- "$out_dir/$name"
  done
  [ "$out_dir_existed" = no ] && rmdir "$out_dir" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*"
  echo "--- daemon log (last lines)"
  tail -n 30 "$work/log/error_log" 2>/dev/null || true
  exit 1
}

cat >"$work/conf/cups-files.conf" <<EOF
ServerRoot $work/conf
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
Printcap $work/printcap
SystemGroup root
EOF
# Reached only through its own socket; a job that fails is dropped instead
# of stopping the queue.
cat >"$work/conf/cupsd.conf" <<EOF
Listen $work/cups.sock
LogLevel info
Browsing No
WebInterface No
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow localhost
</Location>
EOF

/usr/sbin/cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" \
  </dev/null >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!

# Every client below talks to the private daemon only, with no default
# queue of the user's or the machine's own.
export CUPS_SERVER=$work/cups.sock
export CUPS_SERVERROOT=$work/conf
export HOME=$work/home
unset PRINTER LPDEST

for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q 'is running' && break
  kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd did not start: $(cat "$work/log/cupsd.out")"
  sleep 0.1
done
lpstat -r | grep -q 'is running' || fail "cupsd does not answer"

pdf_model=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -p ZxPdf -E -v cups-pdf:/ -m "$pdf_model" 2>/dev/null || fail "cannot add the cups-pdf queue"
lpadmin -p ZxOther -E -v cups-pdf:/ -m "$pdf_model" 2>/dev/null || fail "cannot add the second queue"
lpadmin -d ZxPdf
lpstat -d | grep -q 'ZxPdf' || fail "ZxPdf is not the default queue"

wait_for_jobs() {
  for _ in $(seq 600); do
    [ -z "$(lpstat -W not-completed -o 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  fail "jobs still pending: $(lpstat -W not-completed -o)"
}

# The next document cups-pdf has written, moved to $1.
take_new_pdf() {
  local name=""
  for _ in $(seq 100); do
    name=$(list_out | comm -13 "$work/out-before" - | sed -n 1p)
    [ -n "$name" ] && [ -s "$out_dir/$name" ] && break
    name=""
    sleep 0.1
  done
  [ -n "$name" ] || fail "no document arrived in $out_dir"
  mv -- "$out_dir/$name" "$1"
}

dots() { # points, dpi, scale -> device dots, half to even
  awk -v v="$1" -v d="$2" -v s="$3" 'BEGIN { printf "%.0f", v * d / 72 * s }'
}
pixels() { # dots, dpi -> pixels of the rendering
  awk -v n="$1" -v d="$2" -v r="$render_dpi" 'BEGIN { printf "%.0f", n * r / d }'
}
near() { # actual, expected, tolerance
  [ "$1" -ge $(($2 - $3)) ] && [ "$1" -le $(($2 + $3)) ]
}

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

  # The probe prints a header and 17 rows of 24 pixels in columns of 55, 55,
  # 55 and 300 pixels; the offset is added on top of the printable area's.
  local left top col wide row width height
  left=$((2 * off_x + 1 + $(dots 50 "$dpi_x" "$size")))
  top=$((2 * off_y + 1 + $(dots 50 "$dpi_y" "$size")))
  col=$(dots 56 "$dpi_x" "$size")
  wide=$(dots 301 "$dpi_x" "$size")
  row=$(dots 25 "$dpi_y" "$size")
  width=$((3 * col + wide))
  height=$((18 * row))

  local box bx by bw bh
  box=$("$ink_box" "$pages/printout-$name.png") || fail "cannot read the rendering at $size"
  box=$(sed -n 's/^box //p' <<<"$box")
  read -r bx by bw bh <<<"$box"
  near "$bx" "$(pixels "$left" "$dpi_x")" 2 && near "$by" "$(pixels "$top" "$dpi_y")" 2 &&
    near "$bw" "$(pixels "$width" "$dpi_x")" 3 && near "$bh" "$(pixels "$height" "$dpi_y")" 3 ||
    fail "table at $size drawn at $box, expected dots $left $top $width $height at $dpi_x dpi"

  # Inside the header cell "Note": the fixed colour and dark text; inside the
  # empty remark of the first row: white.
  local x y w h mean
  x=$(pixels $((left)) "$dpi_x"); y=$(pixels $((top)) "$dpi_y")
  w=$(pixels "$col" "$dpi_x"); h=$(pixels "$row" "$dpi_y")
  mean=$("$ink_box" "$pages/printout-$name.png" $((x + 2)) $((y + 2)) $((w - 4)) $((h - 4)) | sed -n 's/^mean //p')
  [ "$mean" -lt 238 ] || fail "header cell at $size holds no text (mean grey $mean)"
  x=$(pixels $((left + 3 * col)) "$dpi_x"); y=$(pixels $((top + row)) "$dpi_y")
  w=$(pixels "$wide" "$dpi_x")
  mean=$("$ink_box" "$pages/printout-$name.png" $((x + 2)) $((y + 2)) $((w - 4)) $((h - 4)) | sed -n 's/^mean //p')
  [ "$mean" -ge 252 ] || fail "empty cell at $size is not white (mean grey $mean)"
  echo "ok: print size $size, table at $box px, page $pages/printout-$name.png"
}

check_page 1 full
check_page 0.75 75
check_page 0.5 50
check_page 0.33 33

# Without a default queue: the error, no confirmation, no job; a plain
# QPrinter would have picked ZxOther instead.
lpadmin -x ZxPdf
lpstat -d 2>&1 | grep -q 'no system default' || fail "a default queue is left: $(lpstat -d)"
jobs_before=$(lpstat -W all -o | wc -l)
list_out >"$work/out-before"
set +e
result=$("$probe" 1 2>"$work/probe.err")
status=$?
set -e
[ "$status" -eq 1 ] || fail "no-default print ended with status $status: $result"
grep -qx 'Zur Zeit ist kein Standard-Drucker gewählt' "$work/probe.err" ||
  fail "unexpected error text: $(cat "$work/probe.err")"
[ -z "$result" ] || fail "confirmed without a printer: $result"
sleep 1
[ "$(lpstat -W all -o | wc -l)" -eq "$jobs_before" ] || fail "a job was queued: $(lpstat -W all -o)"
[ -z "$(list_out | comm -13 "$work/out-before" -)" ] || fail "a document arrived without a default queue"
echo "ok: no default queue gives the error and queues nothing"

# A print size of 0 prints nothing and confirms, printer or not.
result=$("$probe" 0) || fail "print size 0 failed"
[ "$result" = 'Tabelle wurde an den Drucker weitergeleitet!' ] || fail "print size 0 said: $result"
echo "ok: print size 0 confirms without printing"
