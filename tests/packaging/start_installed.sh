#!/usr/bin/env bash
# Starts the program unpacked from the Debian package on its own Xvfb
# display, with only the system's libraries and plugins, and waits for its
# window: titled "Zensurex", with an icon, and with the window class the
# desktop entry promises (so that the desktop's dock matches the two).
# Usage: start_installed.sh DEB_DIR APP_ID
set -euo pipefail
root=$(realpath "$1")/root
id=$2
program=$root/usr/bin/zensurex
desktop=$root/usr/share/applications/$id.desktop

source "$(dirname "$0")/../e2e/x_session.sh"
libraries=$(ldd "$program")
[[ $libraries != *"not found"* ]] || fail "libraries missing: $libraries"
unset LD_LIBRARY_PATH QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH

(cd "$work" && exec "$program") 2>"$work/stderr" &
app=$!
pids+=("$app")

win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zensurex$' | head -1) \
    || fail "no window appeared: $(cat "$work/stderr")"
kill -0 "$app" || fail "the program ended: $(cat "$work/stderr")"

# Checks read whole outputs: grep -q would end a long xprop early.
class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
wm_class=$(xprop -id "$win" WM_CLASS)
[[ $wm_class == *"\"$class\"" ]] || fail "window class: $wm_class; the entry says $class"
[[ $(xprop -id "$win" _NET_WM_ICON) == *"Icon (16 x 16)"* ]] || fail "the window has no 16x16 icon"
