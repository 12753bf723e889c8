# A private CUPS daemon for the print tests, sourced by their scripts. It
# runs from its own folder with its own configuration and socket, reached
# through CUPS_SERVER; the machine's own daemon, queues and defaults are
# never touched. Its queues write their documents into that folder too:
# cups-pdf reads a configuration of their own, named after their device
# address, from the system's CUPS folder (the only file put there, for the
# daemon's life), so that test runs side by side never see each other's
# documents. Needs root: cups-pdf writes only for jobs of a daemon run as
# root.
#
#   cups_start        starts the daemon with the cups-pdf queue ZxPdf as the
#                     default and a second queue ZxOther; sets $cups_work
#   cups_stop STATUS  stops it and removes what cups-pdf wrote for the test;
#                     after a failure (STATUS not 0) shows the end of its log
#   wait_for_jobs     waits until no job is pending
#   mark_documents    remembers which documents cups-pdf has written so far
#   new_documents     lists those written since
#   take_new_pdf FILE moves the next document cups-pdf writes to FILE
#   check_table_box PNG SIZE ROWS DPI_X DPI_Y OFFSET_X OFFSET_Y
#                     checks where the ink of a page rendered at $render_dpi
#                     lies: a result table of ROWS rows in columns of 55,
#                     55, 55 and 300 pixels, printed at SIZE; sets table_left,
#                     table_top, table_col, table_wide and table_row (dots)
#                     and table_box (the ink's box in pixels)
#   cell_mean PNG LEFT TOP WIDTH HEIGHT DPI_X DPI_Y
#                     the mean grey level (0 black .. 255 white) inside a
#                     rectangle given in dots
# The caller defines fail, sets ink_box (the reader of renderings) and
# traps EXIT to run cups_stop with the exit status.

render_dpi=100
cups_work=""
cups_pid=""
pdf_conf=""

cups_require() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: cups-pdf writes only for jobs of a daemon run as root"
    exit 77
  fi
  for tool in /usr/sbin/cupsd lpadmin lpstat pdftoppm "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup)"; exit 1; }
  done
  [ -x /usr/lib/cups/backend/cups-pdf ] || { echo "FAIL: cups-pdf backend is missing"; exit 1; }
}

list_out() { ls -1 "$out_dir" 2>/dev/null | sort || true; }
mark_documents() { list_out >"$cups_work/out-before"; }
new_documents() { list_out | comm -13 "$cups_work/out-before" -; }

cups_stop() {
  [ -n "$cups_work" ] || return 0
  if [ "${1:-0}" -ne 0 ]; then
    echo "--- print daemon log (last lines)"
    tail -n 30 "$cups_work/log/error_log" 2>/dev/null || true
  fi
  if [ -n "$cups_pid" ]; then
    kill "$cups_pid" 2>/dev/null || true
    wait "$cups_pid" 2>/dev/null || true
  fi
  rm -f "$pdf_conf"
  rm -rf "$cups_work"
  cups_work=""
}

cups_start() {
  cups_work=$(mktemp -d /tmp/zensurex-cups.XXXXXX)
  # The filters run as the daemon's user and must reach the spool below.
  chmod 711 "$cups_work"
  mkdir -p "$cups_work"/{conf,spool,cache,state,log,home}
  install -d -m 1777 "$cups_work/tmp"

  # The queues' documents go to out; the rest as the machine's cups-pdf is set up.
  out_dir=$cups_work/out
  pdf_device=zensurex-${cups_work##*.}
  pdf_conf=/etc/cups/cups-pdf-$pdf_device.conf
  { sed '/^[[:space:]]*Out[[:space:]]/d' /etc/cups/cups-pdf.conf; echo "Out $out_dir"; } >"$pdf_conf"
  mark_documents

  cat >"$cups_work/conf/cups-files.conf" <<EOF
ServerRoot $cups_work/conf
RequestRoot $cups_work/spool
CacheDir $cups_work/cache
StateDir $cups_work/state
TempDir $cups_work/tmp
ErrorLog $cups_work/log/error_log
AccessLog $cups_work/log/access_log
PageLog $cups_work/log/page_log
Printcap $cups_work/printcap
SystemGroup root
EOF
  # Reached only through its own socket; a job that fails is dropped
  # instead of stopping the queue.
  cat >"$cups_work/conf/cupsd.conf" <<EOF
Listen $cups_work/cups.sock
LogLevel info
Browsing No
WebInterface No
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow localhost
</Location>
EOF

  /usr/sbin/cupsd -f -c "$cups_work/conf/cupsd.conf" -s "$cups_work/conf/cups-files.conf" \
    </dev/null >"$cups_work/log/cupsd.out" 2>&1 &
  cups_pid=$!

  # Every client from here on talks to the private daemon only, with no
  # default queue of the user's or the machine's own.
  export CUPS_SERVER=$cups_work/cups.sock
  export CUPS_SERVERROOT=$cups_work/conf
  export HOME=$cups_work/home
  unset PRINTER LPDEST

  for _ in $(seq 300); do
    lpstat -r 2>/dev/null | grep -q 'is running' && break
    kill -0 "$cups_pid" 2>/dev/null || fail "cupsd did not start: $(cat "$cups_work/log/cupsd.out")"
    sleep 0.1
  done
  lpstat -r | grep -q 'is running' || fail "cupsd does not answer"

  local model=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
  lpadmin -p ZxPdf -E -v "cups-pdf:/$pdf_device" -m "$model" 2>/dev/null || fail "cannot add the cups-pdf queue"
  lpadmin -p ZxOther -E -v "cups-pdf:/$pdf_device" -m "$model" 2>/dev/null || fail "cannot add the second queue"
  lpadmin -d ZxPdf
  lpstat -d | grep -q 'ZxPdf' || fail "ZxPdf is not the default queue"
}

wait_for_jobs() {
  for _ in $(seq 600); do
    [ -z "$(lpstat -W not-completed -o 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  fail "jobs still pending: $(lpstat -W not-completed -o)"
}

take_new_pdf() {
  local name=""
  for _ in $(seq 600); do
    name=$(new_documents | sed -n 1p)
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

check_table_box() {
  local png=$1 size=$2 rows=$3 dpi_x=$4 dpi_y=$5 off_x=$6 off_y=$7
  # The offset is added on top of the printable area's; a cell's lengths
  # are its pixels plus one.
  table_left=$((2 * off_x + 1 + $(dots 50 "$dpi_x" "$size")))
  table_top=$((2 * off_y + 1 + $(dots 50 "$dpi_y" "$size")))
  table_col=$(dots 56 "$dpi_x" "$size")
  table_wide=$(dots 301 "$dpi_x" "$size")
  table_row=$(dots 25 "$dpi_y" "$size")
  local width=$((3 * table_col + table_wide)) height=$((rows * table_row))

  local box bx by bw bh
  box=$("$ink_box" "$png") || fail "cannot read the rendering $png"
  box=$(sed -n 's/^box //p' <<<"$box")
  read -r bx by bw bh <<<"$box"
  near "$bx" "$(pixels "$table_left" "$dpi_x")" 2 && near "$by" "$(pixels "$table_top" "$dpi_y")" 2 &&
    near "$bw" "$(pixels "$width" "$dpi_x")" 3 && near "$bh" "$(pixels "$height" "$dpi_y")" 3 ||
    fail "table at $size drawn at $box px, expected dots $table_left $table_top $width $height at $dpi_x dpi"
  table_box=$box
}

cell_mean() {
  local x y w h
  x=$(pixels "$2" "$6"); y=$(pixels "$3" "$7")
  w=$(pixels "$4" "$6"); h=$(pixels "$5" "$7")
  "$ink_box" "$1" $((x + 2)) $((y + 2)) $((w - 4)) $((h - 4)) | sed -n 's/^mean //p'
}
