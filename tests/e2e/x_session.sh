# Sourced by the end-to-end scripts: a private home, configuration and
# runtime folder under $work, an X display of its own (Xvfb picks a free
# number itself, so scripts running side by side never share one) with
# openbox, and clean-up of every process in $pids on exit.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Waits up to ten seconds for a command to succeed while process PID runs.
wait_for() {
    local pid=$1 what=$2
    shift 2
    for _ in $(seq 200); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || fail "$what ended"
        sleep 0.05
    done
    fail "$what did not start"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
wait_for "${pids[0]}" Xvfb test -s "$work/display"
export DISPLAY=:$(cat "$work/display")
display_ready() { xdpyinfo >/dev/null 2>&1; }
wait_for "${pids[0]}" Xvfb display_ready
openbox >/dev/null 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for "${pids[1]}" openbox wm_ready
