#!/usr/bin/env bash
# Zensurex for Windows under Wine, as a teacher gets it, on a private X
# display with openbox: the installer installs silently into a fresh Wine
# prefix, with a Start menu entry and an entry under installed apps; the
# installed program shows its window "Zensurex" with drawn content; 60
# points, F5 and "Kopieren (Text)" put zensurex-calc.exe's report on the
# clipboard; the close stores every setting as REG_SZ in
# HKCU\Software\Veltrano\Zensurex and the next start shows them again; a
# favorite goes to item1; wrong-typed and garbage values start with the
# defaults and are replaced at the close; the silent uninstaller takes the
# program and its Start menu entry away and leaves the settings. The
# screenshots stay in the given folder.
# Usage: installed_program.sh INSTALLER SHOT_FOLDER
set -euo pipefail
installer=$(realpath "$1")
shots=$2
mkdir -p "$shots"

source "$(dirname "$0")/../e2e/x_session.sh"
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX=$work/wine WINEDEBUG=-all
# No Mono and no Gecko: their installers would ask on the display.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The Wine server and what it started go with the session.
trap '"$wineserver" -k 2>/dev/null || true; cleanup' EXIT

key='HKCU\Software\Veltrano\Zensurex'
user_folder=$WINEPREFIX/drive_c/users/$(id -un)
installed=$user_folder/AppData/Local/Programs/Zensurex
start_menu_entry=$user_folder/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Zensurex.lnk
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zensurex'
classes='HKCU\Software\Classes'

# A German Windows: Wine takes its locale from LC_ALL, and its file names'
# character set from the C library's locale of that name, which this
# machine need not have: a private copy. Every Wine process runs in it
# ($wine): one in another locale sets the prefix's regional settings back,
# and the next German one may still read them. The tools keep C.UTF-8.
mkdir "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" || fail "making the German locale for Wine"
wine=$work/wine-de
printf '#!/bin/sh\nLOCPATH=%q LC_ALL=de_DE.UTF-8 exec /usr/lib/wine/wine64 "$@"\n' "$work/locale" >"$wine"
chmod +x "$wine"

"$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "creating the Wine prefix: $(cat "$work/wineboot.log")"

# Install, silently.
"$wine" "$installer" /S || fail "the installer exited with $?"
for file in zensurex.exe zensurex-calc.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll translations/qtbase_de.qm Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "$file was not installed"
done
[ -f "$start_menu_entry" ] || fail "no Start menu entry Zensurex"
"$wine" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no entry under installed apps"
"$wine" reg query "$classes\.arbeit" /ve | tr -d '\r' | grep -q 'REG_SZ    Zensurex\.Arbeit$' ||
    fail "*.arbeit is not registered as Zensurex.Arbeit"
"$wine" reg query "$classes\Zensurex.Arbeit\shell\open\command" /ve | tr -d '\r' |
    grep -qF 'REG_SZ    "C:\users\' || fail "Zensurex.Arbeit has no command that opens it"
echo "ok: silent install into $(basename "$installed"), Start menu entry, uninstall entry, test files registered"

# A value of the program's key as "TYPE TEXT"; nothing when it is missing.
# reg prints "    NAME    TYPE    DATA"; the names here are plain words.
stored() {
    "$wine" reg query "$key$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^    $2    \(REG_[A-Z_]*\)    \(.*\)\$/\1 \2/p"
}
expect_stored() { [ "$(stored "$1" "$2")" = "REG_SZ $3" ] || fail "${1:-Zensurex}\\$2 is '$(stored "$1" "$2")', not 'REG_SZ $3'"; }

main_window_shown() {
    win=$(xdotool search --onlyvisible --name '^Zensurex$' 2>/dev/null | head -1)
    [ -n "$win" ]
}
start() {
    (cd "$installed" && exec "$wine" zensurex.exe) >"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    wait_until main_window_shown || fail "no window Zensurex appeared: $(cat "$work/program.log")"
    activate "$win"
}
program_gone() { ! kill -0 "$app" 2>/dev/null; }
close_with_escape() {
    activate "$win" Escape
    wait_until program_gone || fail "Escape did not end the program"
    wait "$app" || fail "the program ended with status $?"
}

# The window's picture in the file SHOT once it has drawn content: 16
# colours or more.
drawn() {
    import -window "$win" "$1" 2>/dev/null || return 1
    colours=$(convert "$1" -format '%k' info:)
    [ "$colours" -ge 16 ]
}

# Run 1: the window, with drawn content.
start
wait_until drawn "$shots/window.png" || fail "the window's picture has ${colours:-no} colours: nothing drawn"
echo "ok: the installed zensurex.exe shows the window Zensurex ($colours colours)"

# Opens a menu of the menu bar by a click on its caption, at X pixels from
# the window's left edge (under Wine, xdotool's Alt+letter reaches Qt's
# window but does not open the menu), and waits for its popup, a window of
# its own that the window manager does not frame.
menu_shown() {
    local window
    for window in $(xdotool search --onlyvisible --class zensurex.exe 2>/dev/null); do
        xwininfo -id "$window" | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
open_menu() {
    activate "$win"
    xdotool mousemove --window "$win" "$1" 9 click 1
    wait_until menu_shown || fail "the menu at $1 did not open"
}

# F5, "&Bearbeiten", "&Kopieren (Text)": the clipboard's text must be
# zensurex-calc.exe's report on POINTS with plus and minus grades, the
# defaults otherwise.
report_copied() {
    local points=$1
    xdotool key F5
    mark_clipboard
    open_menu 74
    xdotool key k
    wait_until clipboard_replaced "$work/copied" || fail "Kopieren (Text) put no text on the clipboard"
    (cd "$installed" && "$wine" zensurex-calc.exe --points "$points" --plus-minus) |
        tr -d '\r' >"$work/expected" || fail "zensurex-calc.exe gave no report"
    grep -q 'Notenkalkulation' "$work/expected" || fail "zensurex-calc.exe's report has no heading"
    diff "$work/expected" "$work/copied" >&2 || fail "the copied report differs from zensurex-calc.exe's for $points points"
}

# 60 points typed over what the field holds.
xdotool mousemove --window "$win" 70 140 click --repeat 3 1
xdotool type 60
report_copied 60
echo "ok: 60 points, F5, Kopieren (Text): zensurex-calc.exe's report on the clipboard"
close_with_escape

for value in Punkte=60 Muster=0 Notentyp=0 PlusMinus=1 Zwischennoten=0 'RW=4+ ' Druckgroesse=1; do
    expect_stored '' "${value%%=*}" "${value#*=}"
done
types=$("$wine" reg query "$key" | tr -d '\r' | awk 'NF >= 2 && $2 ~ /^REG_/ { print $2 }' | sort -u)
[ "$types" = REG_SZ ] || fail "the store holds values of types $(echo $types)"
echo "ok: the close stored every value as REG_SZ in $key"

# Run 2: another maximum in the store is the one calculated.
"$wine" reg add "$key" /v Punkte /d 75 /f >/dev/null
start
report_copied 75
echo "ok: the next start shows the stored values"

# A favorite: "&Favoriten", "&Zu den Favoriten hinzufügen", name, position 1.
open_menu 139
xdotool key z
answer_input_box 'Neuer Eintrag...' 'Klasse 7b'
answer_input_box 'Neuer Eintrag...' 1
wait_until test -n "$(stored '\item1' Name)" || fail "no favorite in item1"
expect_stored '\item1' Name 'Klasse 7b'
expect_stored '\item1' Punkte 75
close_with_escape
echo "ok: a favorite added shows up as item1"

# Wrong-typed and garbage values: the defaults, and text again at the close.
"$wine" reg add "$key" /v Punkte /t REG_DWORD /d 33 /f >/dev/null
"$wine" reg add "$key" /v PlusMinus /t REG_BINARY /d 00ff /f >/dev/null
"$wine" reg add "$key" /v Muster /t REG_MULTI_SZ /d 1 /f >/dev/null
"$wine" reg add "$key" /v Notentyp /d abc /f >/dev/null
"$wine" reg add "$key" /v Druckgroesse /d 'x,y' /f >/dev/null
"$wine" reg add "$key" /v RW /t REG_QWORD /d 5 /f >/dev/null
start
wait_until drawn "$shots/damaged-store.png" || fail "the window on the damaged store has nothing drawn"
close_with_escape
for value in Punkte=60 PlusMinus=1 Muster=0 Notentyp=0 Druckgroesse=1 'RW=4+ '; do
    expect_stored '' "${value%%=*}" "${value#*=}"
done
echo "ok: a store with wrong-typed and garbage values starts with the defaults and is repaired at the close"

# Uninstall, silently: the uninstaller runs from a copy and returns at once.
"$wine" "$installed/Uninstall.exe" /S || fail "the uninstaller exited with $?"
uninstalled() { [ ! -e "$installed/zensurex.exe" ] && [ ! -e "$start_menu_entry" ]; }
wait_until uninstalled || fail "the uninstaller left the program or its Start menu entry"
wait_until test ! -e "$installed" || fail "the uninstaller left $(find "$installed" | head -5)"
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the entry under installed apps is still there"
for class in .arbeit Zensurex.Arbeit; do
    ! "$wine" reg query "$classes\$class" >/dev/null 2>&1 || fail "$class is still registered"
done
expect_stored '' Punkte 60
echo "ok: the silent uninstaller removed the program, its Start menu entry and the test files' registration, and left the settings"
