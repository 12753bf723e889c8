#!/usr/bin/env bash
# The real program on its own X server (Xvfb with openbox) and a private
# CUPS daemon whose default queue is cups-pdf, driven by xdotool: after F5
# the report goes to the X clipboard from the menu and by Ctrl+C in the
# points field, the table's picture from the menu; after each print size is
# chosen from the menu, Ctrl+P prints one page with the table where the
# geometry puts it, an edited cell included, and confirms; without a default
# queue Ctrl+P shows the error and queues nothing. The pages, their
# renderings and pictures of the boxes stay in the given folder for review;
# the times measured are printed as "figure:" lines.
# Usage: print_and_copy.sh PROGRAM INK_BOX PRINT_PROBE PAGE_FOLDER
set -euo pipefail

program=$1
ink_box=$2
probe=$3
pages=$4

source "$(dirname "${BASH_SOURCE[0]}")/../output/private_cups.sh"
cups_require pdfinfo Xvfb xdpyinfo xprop openbox xdotool xclip import convert timeout
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
trap 'cups_stop $?; cleanup' EXIT
mkdir -p "$pages"
cups_start
dpi_line=$(QT_QPA_PLATFORM=offscreen "$probe" caps) || fail "the default queue is not usable: $dpi_line"
read -r _ dpi_x dpi_y _ off_x off_y <<<"$dpi_line"

LC_ALL=de_DE.UTF-8 "$program" </dev/null >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

ms() { echo $(($(date +%s%N) / 1000000)); }
clipboard() { timeout 10 xclip -o -selection clipboard -t "${1:-UTF8_STRING}"; }
# The clipboard offers the format TARGET: the program has handled the copy.
offered() { clipboard TARGETS 2>/dev/null | grep -x "$1" >/dev/null; }
# Saves a picture of the open message box as NAME.png beside the pages,
# closes it with Return and sets box_red to the number of its red pixels,
# the colour of the error box's stop icon. Its text cannot be read from
# outside; the window tests compare the texts.
shoot_and_close_box() {
    local box
    box=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$win" | head -1)
    xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q _DIALOG || fail "no box but a window of type $(xprop -id "$box" _NET_WM_WINDOW_TYPE)"
    [ "$(xdotool getwindowname "$box")" = Zensurex ] || fail "the box's caption: $(xdotool getwindowname "$box")"
    import -window "$box" "$pages/$1.png"
    activate "$box" Return
    windows_become 1 || fail "Return did not close the box"
    box_red=$(convert "$pages/$1.png" -fx 'r > 0.6 && g < 0.4 && b < 0.4' -format '%[fx:round(mean * w * h)]' info:)
}

# 60 points, whatever the field showed.
calculate_60_points
settled_picture "$win" "$pages/after-f5.png" || fail "the window did not settle after F5"

# "&Bearbeiten", "&Kopieren (Text)" through the menu bar's keyboard mode:
# the text stays offered after the menu has closed.
xdotool key alt
xdotool key b
windows_become 2 || fail "Alt, then B opened no menu"
xdotool key k
windows_become 1 || fail "the menu did not close"
wait_until offered UTF8_STRING || fail "Kopieren (Text) put no text on the clipboard"
clipboard | od -An -c >"$work/report.od"
clipboard >"$work/report"
# CR LF after every line, the last included; a blank line, the heading, a
# blank line, then one line per grade from the maximum down to 0.
grep -q $'\r$' "$work/report" || fail "no CR LF in the copied text"
[ "$(tail -c 2 "$work/report" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the last line has no CR LF"
tr -d '\r' <"$work/report" >"$work/report.lines"
grades=$(($(wc -l <"$work/report.lines") - 3))
[ "$(sed -n 1p "$work/report.lines")" = "" ] && [ "$(sed -n 3p "$work/report.lines")" = "" ] &&
    grep -q 'Notenkalkulation' <(sed -n 2p "$work/report.lines") ||
    fail "unexpected heading: $(head -n 3 "$work/report.od")"
[ "$grades" -ge 1 ] || fail "no grade lines"
if sed -n '4,$p' "$work/report.lines" | grep -qvE '^  .{3} +[0-9]+,[0-9] - +[0-9]+,[0-9]$'; then
    fail "a grade line differs: $(cat "$work/report.lines")"
fi
sed -n 4p "$work/report.lines" | grep -q ' 60,0$' || fail "the best grade does not reach 60: $(sed -n 4p "$work/report.lines")"
tail -n 1 "$work/report.lines" | grep -q '^  .\{3\} \+0,0 - ' || fail "the worst grade does not start at 0"
echo "ok: the report of $grades grades on the X clipboard from the menu"

# "Kopieren (&Bild)": the table's picture replaces the text.
xdotool key alt
xdotool key b
windows_become 2 || fail "Alt, then B opened no menu"
xdotool key b
windows_become 1 || fail "the menu did not close"
wait_until offered image/png || fail "no picture offered: $(clipboard TARGETS | tr '\n' ' ')"
clipboard TARGETS >"$work/targets"
if grep -qx UTF8_STRING "$work/targets"; then fail "the text is still offered beside the picture"; fi
clipboard image/png >"$pages/picture.png"
read -r _ pic_w pic_h <<<"$("$ink_box" "$pages/picture.png" | grep '^size ')"
read -r win_w win_h <<<"$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p')"
[ "$pic_w" -gt 400 ] && [ "$pic_w" -lt "$win_w" ] && [ "$pic_h" -gt 200 ] && [ "$pic_h" -lt "$win_h" ] ||
    fail "picture of $pic_w x $pic_h in a window of $win_w x $win_h"
echo "ok: a picture of $pic_w x $pic_h on the X clipboard"

# Ctrl+C in the points field copies the report, not the field's text.
xdotool mousemove --window "$win" 70 82 click 1
xdotool mousemove --window "$win" 70 140 click --repeat 3 1
xdotool key ctrl+c
wait_until offered UTF8_STRING || fail "Ctrl+C in the points field put no text on the clipboard"
clipboard | cmp -s - "$work/report" || fail "Ctrl+C in the points field copied: $(clipboard | head -c 80)"
echo "ok: Ctrl+C in the points field copies the report"

# Chooses a print size in "&Datei", "Drucker &einrichten" through the menu
# bar's keyboard mode.
choose_print_size() { # position of the item, 0 for "Ganze Seite"
    xdotool key alt
    xdotool key d
    windows_become 2 || fail "Alt, then D opened no menu"
    xdotool key e
    windows_become 3 || fail "E opened no print-size menu"
    [ "$1" -eq 0 ] || xdotool key --repeat "$1" --delay 50 Down
    xdotool key Return
    windows_become 1 || fail "the menus did not close"
}

# Prints with Ctrl+P, closes the confirmation and checks the page that arrives.
print_at() { # print size, file name part
    local size=$1 name=$2 start shown arrived
    mark_documents
    start=$(ms)
    xdotool key ctrl+p
    windows_become 2 || fail "Ctrl+P showed no box at $size"
    shown=$(ms)
    shoot_and_close_box "confirmation-$name"
    [ "$box_red" -eq 0 ] || fail "the confirmation carries a red icon ($box_red pixels)"
    wait_for_jobs
    take_new_pdf "$pages/program-$name.pdf"
    arrived=$(ms)
    echo "figure: at $size Ctrl+P to the confirmation $((shown - start)) ms, to the document from cups-pdf $((arrived - start)) ms"
    [ "$(pdfinfo "$pages/program-$name.pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "not one page at $size"
    pdftoppm -q -r "$render_dpi" -png -singlefile "$pages/program-$name.pdf" "$pages/program-$name"
    check_table_box "$pages/program-$name.png" "$size" $((grades + 1)) "$dpi_x" "$dpi_y" "$off_x" "$off_y"
    echo "ok: at $size $((grades + 1)) rows at $table_box px, page $pages/program-$name.png"
}

xdotool mousemove --window "$win" 205 82 click 1
settled_picture "$win" "$pages/result-page.png" || fail "the window did not settle on the result page"
choose_print_size 1
print_at 0.75 75
choose_print_size 2
print_at 0.5 50
choose_print_size 3
print_at 0.33 33
choose_print_size 0

# A remark typed into the first grade's row, its editor still open, prints.
xdotool mousemove --window "$win" 250 131 click --repeat 2 1
xdotool type nachschreiben
print_at 1 full
remark_left=$((table_left + 3 * table_col))
typed=$(cell_mean "$pages/program-full.png" "$remark_left" $((table_top + table_row)) "$table_wide" "$table_row" "$dpi_x" "$dpi_y")
empty=$(cell_mean "$pages/program-full.png" "$remark_left" $((table_top + 2 * table_row)) "$table_wide" "$table_row" "$dpi_x" "$dpi_y")
[ "$typed" -lt 250 ] && [ "$empty" -ge 252 ] || fail "the typed remark did not print (mean grey $typed, empty $empty)"
echo "ok: the remark still being typed printed"

# Without a default queue: the error box, no confirmation, no job.
lpadmin -x ZxPdf
jobs_before=$(lpstat -W all -o | wc -l)
mark_documents
xdotool key ctrl+p
windows_become 2 || fail "Ctrl+P without a default queue showed no box"
shoot_and_close_box error
[ "$box_red" -gt 50 ] || fail "the error box shows no stop icon ($box_red red pixels)"
# Ctrl+I after it: the About dialog shows once the print command has ended,
# and is the only window beside the main one then.
activate "$win" ctrl+i
about_shown() { xdotool search --onlyvisible --name '^Über' >/dev/null 2>&1; }
wait_until about_shown || fail "Ctrl+I after the error box showed no About dialog (a second box in the way?)"
windows_are 2 || fail "a second box followed the error"
xdotool key Escape
windows_become 1 || fail "Escape did not close the About dialog"
[ "$(lpstat -W all -o | wc -l)" -eq "$jobs_before" ] || fail "a job was queued: $(lpstat -W all -o)"
[ -z "$(new_documents)" ] || fail "a document arrived without a default queue"
echo "ok: no default queue gives the error box and queues nothing"

end_with_escape "$win"
echo "print and copy passed; pages in $pages"
