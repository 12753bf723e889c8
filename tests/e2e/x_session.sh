# The shared start of the end-to-end scripts; source it from a bash script
# running with `set -euo pipefail`. It makes a private work folder (HOME
# and the XDG config and runtime folders live there), starts a private X
# server with openbox on a display that Xvfb picks itself, and on exit
# ends what the script added to `pids` and removes the folder. Every wait
# here is bounded. A command that fails outside a check ends the script
# with its line and text; the tools run in C.UTF-8 whatever the caller's
# locale, so that xdotool matches titles such as "Über..." as UTF-8.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() { echo "FAIL: $*" >&2; exit 1; }
# Inside $(...) only the exit: the line of the substitution reports it.
failed_command() {
    [ "$BASH_SUBSHELL" -eq 0 ] || exit 1
    fail "line $1 of ${BASH_SOURCE[1]##*/}: $BASH_COMMAND"
}
set -E
trap 'failed_command $LINENO' ERR
export LC_ALL=C.UTF-8

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
# No print server answers there: nothing printed reaches a real printer.
export CUPS_SERVER=$work/no-print-server
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Runs a command every 0.05 s until it succeeds; fails after 30 s, a bound
# for a machine busy with other work.
wait_until() {
    local end=$((SECONDS + 30))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# Saves a picture of WINDOW (or root) in FILE once the window has settled:
# two captures in a row alike, so the program has painted what it was told.
settled_picture() { settled_last=''; wait_until picture_unchanged "$@"; }
picture_unchanged() {
    local now
    import -window "$1" "$2" 2>/dev/null || return 1
    now=$(convert "$2" rgba:- | md5sum)
    [ "$now" = "$settled_last" ] && return 0
    settled_last=$now
    return 1
}

# -noreset: until openbox is connected each probe below is the server's
# only client, and the reset after it leaves could drop openbox halfway.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" </dev/null >/dev/null 2>&1 &
pids+=($!)
wait_until test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until has_window_manager || fail "openbox did not start"

# Brings a window to the front and types KEYS there.
activate() {
    local window=$1
    shift
    timeout 10 xdotool windowactivate --sync "$window" || fail "window $window cannot be activated"
    [ $# -eq 0 ] || xdotool key "$@"
}

# Answers the next input box whose caption matches PATTERN (a new window
# each time) with TEXT, typed over what the box offers.
last_box=none
input_box_shown() {
    box=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$last_box" | head -1)
    [ -n "$box" ]
}
answer_input_box() {
    wait_until input_box_shown "$1" || fail "no input box $1"
    last_box=$box
    activate "$box" ctrl+a
    xdotool type "$2"
    xdotool key Return
}

# Waits for the program $app's window, sets $win to it, types 60 into the
# points field and calculates with F5 (the result page comes to the front).
calculate_60_points() {
    windows_become 1 || fail "no window appeared: $(cat "$work/program.log")"
    win=$(xdotool search --onlyvisible --pid "$app" | head -1)
    activate "$win"
    xdotool mousemove --window "$win" 70 140 click --repeat 3 1
    xdotool type 60
    xdotool key F5
}

# F6 in the main window: waits for the Notenspiegel and sets $ns to it.
open_notenspiegel() {
    xdotool key F6
    windows_become 2 || fail "F6 opened no window"
    ns=$(xdotool search --onlyvisible --name '^Notenspiegel' | head -1)
    [ -n "$ns" ] || fail "no window titled Notenspiegel"
}

# Pastes the class in FILE into the fresh list of the Notenspiegel $ns
# through the X clipboard; waits until the program has read it (the list
# is an unsaved change then, the title's marker shows it).
paste_class() {
    xclip -selection clipboard <"$1"
    activate "$ns" ctrl+v
    pasted() { [ "$(xdotool getwindowname "$ns")" = 'Notenspiegel* – Zensurex' ]; }
    wait_until pasted || fail "Ctrl+V changed nothing in the list: title $(xdotool getwindowname "$ns")"
}

# Waits until the program $app shows COUNT visible windows.
# A copy is proven by a changed clipboard, not by an offered text: xclip
# offers UTF8_STRING for any text it owns, the empty one too. SELECTION is
# "clipboard" unless given ("primary": the text selected last).
mark_clipboard() { printf 'vorher' | xclip -selection "${1:-clipboard}"; }
# clipboard_replaced FILE [SELECTION]: the new text is in FILE.
clipboard_replaced() {
    timeout 10 xclip -o -selection "${2:-clipboard}" -t UTF8_STRING 2>/dev/null | tr -d '\r' >"$1" &&
        [ -s "$1" ] && [ "$(cat "$1")" != vorher ]
}

# "Aufgaben…" in the Notenspiegel $ns of the program $app, whose main
# window is $win: a task for each MAXIMUM given, then OK.
set_tasks() {
    activate "$ns" alt+a
    windows_become 3 || fail "Alt+A opened no task dialog"
    activate "$(xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | grep -vx "$ns" | head -1)"
    local maximum
    for maximum in "$@"; do
        xdotool key alt+h
        xdotool type "$maximum"
        xdotool key Return
    done
    xdotool key Return
    windows_become 2 || fail "the task dialog stayed open"
}

windows_are() { [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -eq "$1" ]; }
windows_become() { wait_until windows_are "$1"; }

# Presses Escape in the program's window WIN and waits for the program to
# end; fails unless it ends by itself with status 0.
program_ended() {
    local state=Z   # gone, or a zombie until it is waited for
    read -r _ _ state _ 2>/dev/null <"/proc/$app/stat" || true
    [ "$state" = Z ]
}
ended_well() {
    wait_until program_ended || fail "$1 did not end the program"
    local status=0
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after $1"
}
end_with_escape() {
    xdotool windowactivate --sync "$1"
    xdotool key Escape
    ended_well Escape
}

# Escape in the main window ($win) while the Notenspiegel ($ns) holds an
# unsaved class list: the question comes, and "Nein" ends the program.
end_without_saving_the_list() {
    activate "$win" Escape
    windows_become 3 || fail "closing asked nothing about the unsaved list"
    local box
    box=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | grep -vx "$ns" | head -1)
    activate "$box" alt+n
    ended_well Nein
}
