#!/usr/bin/env bash
# Every link command of the program, end to end: on a private X display
# the real program hands each web address to a recording browser, the
# desktop's default http handler, and each e-mail address to a recording
# xdg-open, first on the PATH. Each command must hand exactly the right
# address on, as the one argument, exactly once.
# Usage: links.sh PROGRAM WEBSITE EMAIL VERSION
set -euo pipefail
program=$1
website=$2
email=$3
version=$4
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/../shell/link_desktop.sh"

link_desktop "$work"
calls=$work/calls
in_link_desktop "$work" "$program" </dev/null &
app=$!
pids+=("$app")

windows_become 1 || fail "no window appeared"
win=$(xdotool search --onlyvisible --pid "$app" | head -1)
xdotool windowactivate --sync "$win"
xdotool mousemove 0 0   # off the window: no tool tip while the keys work

recorded() { [ -n "$(ls -A "$calls")" ]; }
# The recorders run detached; none is left once all have written.
recorders_done() { ! pgrep -f "$work/bin/" >/dev/null; }

about_shown() { about=$(xdotool search --onlyvisible --name '^Über' 2>/dev/null | head -1) && [ -n "$about" ]; }
# Inputs that show the program has handled the ones before: the About
# dialog opened and closed (the pointer off the window, so no tool tip
# counts as a window).
about_closes() {
    xdotool mousemove 0 0
    activate "$about" Escape
    windows_become 1 || fail "Escape did not close the About dialog"
}
about_opens_and_closes() {
    xdotool mousemove 0 0
    xdotool key ctrl+i
    wait_until about_shown || fail "Ctrl+I showed no About dialog"
    about_closes
}

# Runs the command that follows LABEL RECORDER ADDRESS and checks that it
# started RECORDER with ADDRESS as its one argument and nothing else. The
# calls are counted once $handled (one of the above) has shown that the
# program is past the command and its recorders have ended.
expect_call() {
    local label=$1 recorder=$2 address=$3
    shift 3
    rm -f "$calls"/*
    "$@"
    wait_until recorded || fail "$label: nothing was opened"
    $handled
    wait_until recorders_done || fail "$label: a recorder did not end"
    local made
    made=$(ls -A "$calls")
    [[ $made =~ ^$recorder\.[0-9]+$ ]] || fail "$label: expected one call of $recorder, got: $made"
    printf '1\n%s\n' "$address" | cmp -s - "$calls/$made" ||
        fail "$label: $recorder got $(tail -n +2 "$calls/$made" | tr '\n' ' '), expected $address"
    kill -0 "$app" || fail "$label: the program ended"
}

home="${website}?ref=Zensurex"
update="${website}index.php?id=zensurex&checkversion=$version"
books="${website}buecher.html?ref=Zensurex"
mail="mailto:$email"

handled=about_opens_and_closes
# The menus, opened with Alt and their letter; the item by its letter.
menu() { xdotool key "alt+$1"; windows_become 2 || fail "Alt+$1 opened no menu"; xdotool key "$2"; }
expect_call '"&Webseite"' web-recorder "$home" menu h w
expect_call '"&Update herunterladen"' web-recorder "$update" menu h u
expect_call '"&Email"' xdg-open "$mail" menu h e
expect_call '"Bü&cher bestellen"' web-recorder "$books" menu t c
windows_become 1 || fail "a menu stayed open"
expect_call 'the button "Bü&cher" (Alt+C)' web-recorder "$books" xdotool key alt+c

# The page "Update": the link is the one navy thing on it; the buttons
# lie at their design distance below it.
xdotool key F1
# The help's last page, "Update": from the first page's text, Ctrl+Shift+Tab goes round to it.
xdotool mousemove --window "$win" 300 400 click 1 key ctrl+shift+Tab
update_link_shown() {
    import -window "$win" "$work/update.png"
    read -r link_x link_y link_width < <(convert "$work/update.png" -fill white +opaque '#000080' -trim \
        -format '%X %Y %w\n' info: 2>/dev/null | tr -d '+')
    [ "${link_width:-0}" -gt 100 ]
}
wait_until update_link_shown || fail "the update link is not on the page \"Update\""
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
expect_call 'the update link' web-recorder "$update" click "$win" $((link_x + 50)) $((link_y + 5))
expect_call 'the e-mail button of "Update"' xdg-open "$mail" click "$win" $((link_x + 50)) $((link_y + 160 + 11 - 72))
expect_call 'the website button of "Update"' web-recorder "$home" click "$win" $((link_x + 50)) $((link_y + 182 + 11 - 72))

# The About dialog: its buttons at their design bounds; closing it shows
# the click was handled.
handled=about_closes
about_click() {
    xdotool mousemove 0 0
    xdotool key ctrl+i
    wait_until about_shown || fail "Ctrl+I showed no About dialog"
    click "$about" "$1" "$2"
}
expect_call 'the e-mail button of "Über..."' xdg-open "$mail" about_click 224 123
expect_call 'the website button of "Über..."' web-recorder "$home" about_click 224 145

end_with_escape "$win"
echo "links passed"
