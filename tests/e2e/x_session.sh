# Sourced by the scripts that drive a program on X: a private home,
# settings and runtime folder and an Xvfb display of their own, all gone on
# exit. Add the processes you start to pids; they are ended on exit too.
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

# Xvfb picks a free display itself and reports its number, so that scripts
# running at the same time never share one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" </dev/null >/dev/null 2>&1 &
pids+=($!)
until [ -s "$work/display" ]; do kill -0 "${pids[0]}" 2>/dev/null || fail "Xvfb did not start"; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
until xdpyinfo >/dev/null 2>&1; do kill -0 "${pids[0]}" || fail "Xvfb did not start"; sleep 0.05; done
