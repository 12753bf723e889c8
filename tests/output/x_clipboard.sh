#!/usr/bin/env bash
# Reads what the copy commands put on a real X clipboard (Xvfb), with xclip,
# while the copying program keeps running: the report as UTF-8 text with
# CR LF line ends, and the table's picture at the widget's outer size.
# Usage: x_clipboard.sh <copy_probe> <ink_box>
set -euo pipefail
export LC_ALL=C

copy_probe=$1
ink_box=$2
for tool in Xvfb xclip cmp timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup)"; exit 1; }
done

work=$(mktemp -d /tmp/zensurex-clip.XXXXXX)
xvfb_pid=""
probe_pid=""
cleanup() {
  for pid in $probe_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() { echo "FAIL: $*"; exit 1; }

# Xvfb picks a free display and reports its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

start_probe() {
  "$copy_probe" "$1" </dev/null >"$work/probe.out" 2>"$work/probe.err" &
  probe_pid=$!
  for _ in $(seq 100); do
    grep -q ready "$work/probe.out" && return 0
    kill -0 "$probe_pid" 2>/dev/null || fail "copy_probe $1 ended: $(cat "$work/probe.err")"
    sleep 0.1
  done
  fail "copy_probe $1 did not get ready"
}
stop_probe() {
  kill "$probe_pid"
  wait "$probe_pid" 2>/dev/null || true
  probe_pid=""
}

start_probe text
timeout 10 xclip -o -selection clipboard -t TARGETS >"$work/targets"
grep -qx UTF8_STRING "$work/targets" || fail "no UTF-8 text offered: $(tr '\n' ' ' <"$work/targets")"
printf '\r\n  Notenkalkulation mit Note 4+  bei 50%%...\r\n\r\n  1+      57,5 -   60,0\r\n  Pr\303\274fung\r\n' >"$work/expected"
timeout 10 xclip -o -selection clipboard -t UTF8_STRING >"$work/text"
cmp "$work/expected" "$work/text" || fail "text differs: $(od -c "$work/text" | head -n 5)"
stop_probe
echo "ok: report text as UTF-8 with CR LF"

start_probe picture
timeout 10 xclip -o -selection clipboard -t image/png >"$work/picture.png"
size=$("$ink_box" "$work/picture.png" | sed -n 's/^size //p')
[ "$size" = "440 170" ] || fail "picture is $size, expected 440 170"
stop_probe
echo "ok: picture at the table's outer size"
