#!/usr/bin/env bash
# Starts the program unpacked from the Debian package on its own Xvfb
# display, with only the system's libraries and plugins, and waits for its
# window: titled "Zensurex", with an icon, and with the window class the
# desktop entry promises (so that the desktop's dock matches the two).
# Usage: start_installed.sh DEB_DIR APP_ID
set -euo pipefail
root=$1/root
id=$2
program=$root/usr/bin/zensurex
desktop=$root/usr/share/applications/$id.desktop

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

! ldd "$program" | grep -q 'not found' || fail "libraries missing: $(ldd "$program" | grep 'not found')"

unset LD_LIBRARY_PATH QT_PLUGIN_PATH QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "${display:-}" ] || fail "no free display"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
until xdpyinfo >/dev/null 2>&1; do kill -0 "${pids[0]}" || fail "Xvfb did not start"; sleep 0.05; done

(cd "$work" && exec "$program") 2>"$work/stderr" &
app=$!
pids+=("$app")

win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zensurex$' | head -1) \
    || fail "no window appeared: $(cat "$work/stderr")"
kill -0 "$app" || fail "the program ended: $(cat "$work/stderr")"

class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
xprop -id "$win" WM_CLASS | grep -q "\"$class\"$" || fail "window class $(xprop -id "$win" WM_CLASS), entry says $class"
xprop -id "$win" _NET_WM_ICON | grep -q 'Icon (16 x 16)' || fail "the window has no 16x16 icon"
