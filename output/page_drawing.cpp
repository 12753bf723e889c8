/*
 * Lays out lines of text, a heading and tables in device dots on a PrintCanvas. PageBounds turns
 * the device's measures into the area inside the margins, and the drawing functions cut their text
 * to that area through Text. The canvas carries font and brush over from call to call, so the font
 * has to be set before a text is measured or drawn. No document is begun or ended here; that is up
 * to the caller.
 */
#include "page_drawing.h"

#include "print_grid.h"

#include <algorithm>

namespace zensurex {

// At 300 dpi, the 36 points of the page margin give 36 × 300 / 72 = 150 dots.
int Dots(int points, int dpi) { return ScaleToDevice(points, dpi, 1.0); }

QFont TextFont(bool bold)
{
    QFont font;
    font.setBold(bold);
    return font;
}

void Text(PrintCanvas &canvas, const DotRect &bounds, const DotRect &box, int x, const QString &text)
{
    if (box.top < bounds.top || box.bottom > bounds.bottom)
        return;
    // With a solid brush TextRect would fill the box and paint over a cell's shade or backdrop.
    canvas.SetBrushClear();
    canvas.TextRect({std::max(box.left, bounds.left), box.top, std::min(box.right, bounds.right),
                     box.bottom},
                    x, box.top, text);
}

DotRect PageBounds(const DeviceCaps &caps)
{
    // Counted from the edge of the printable area; the device's offset from the paper's edge is
    // not taken off.
    const int marginX = Dots(PageMarginPoints, caps.dpiX);
    const int marginY = Dots(PageMarginPoints, caps.dpiY);
    return {marginX, marginY, caps.pageWidth - marginX, caps.pageHeight - marginY};
}

int DrawHeading(const QString &heading, int points, const QDate &date, const DotRect &bounds, PrintCanvas &canvas)
{
    canvas.SetFont(TextFont(true), InkColor, points);
    const int y = bounds.top;
    const int headingLine = canvas.TextHeight(heading);
    Text(canvas, bounds, {bounds.left, y, bounds.right, y + headingLine}, bounds.left, heading);
    if (date.isValid()) {
        canvas.SetFont(TextFont(false), InkColor, PageTextPoints);
        const QString day = date.toString(QStringLiteral("dd.MM.yyyy"));
        const int dateLine = canvas.TextHeight(day);
        // On the heading's line, at the right edge.
        Text(canvas, bounds, {bounds.left, y, bounds.right, y + dateLine}, bounds.right - canvas.TextWidth(day), day);
    }
    // The heading's line alone counts; the date's height does not move what follows.
    return y + headingLine;
}

int DrawPageTable(const std::vector<QStringList> &rows, int top, const DeviceCaps &caps, const DotRect &bounds,
                  PrintCanvas &canvas, const PageTableLook &look)
{
    if (rows.empty())
        return top;
    const int marginX = Dots(CellMarginPoints, caps.dpiX);
    const int marginY = Dots(CellMarginPoints, caps.dpiY);
    // The header is decided first, so look.bold is asked about the other rows only.
    const auto bold = [&look](std::size_t row) { return row == 0 || look.bold(row); };
    std::vector<int> widths;
    // Sets widths afresh for a font size and returns their sum. The header's cell count fixes the
    // columns; surplus cells of longer rows are ignored.
    const auto measure = [&](int size) {
        widths.assign(static_cast<std::size_t>(rows.front().size()), 0);
        for (std::size_t col = 0; col < widths.size() && col < look.minWidths.size(); ++col)
            widths[col] = look.minWidths[col];
        for (std::size_t row = 0; row < rows.size(); ++row) {
            canvas.SetFont(TextFont(bold(row)), InkColor, size);
            for (qsizetype col = 0; col < rows[row].size() && col < qsizetype(widths.size()); ++col)
                widths[col] = std::max(widths[col], canvas.TextWidth(rows[row][col]) + 2 * marginX);
        }
        int total = 0;
        for (const int width : widths)
            total += width;
        return total;
    };
    int points = PageTextPoints;
    // The width is measured before the size is compared, so widths always belong to the final
    // points, even when the smallest size is still too wide.
    while (measure(points) > bounds.right - bounds.left && points > look.smallestPoints && look.smallestPoints > 0)
        --points;
    // A long first column gives way, cut off in its cell, so that the numbers stay on the paper.
    int others = 0;
    for (std::size_t col = 1; col < widths.size(); ++col)
        others += widths[col];
    // With 1000 dots between the bounds and 800 for the others, a first column of 300 shrinks to
    // 200. It keeps at least its two margins, even if the table then runs past the right edge.
    widths[0] = std::max(std::min(widths[0], bounds.right - bounds.left - others), 2 * marginX);

    const int line = canvas.TextHeight(rows.front().value(0, QStringLiteral("Ag")));
    const int rowHeight = line + 2 * marginY;
    const auto drawRow = [&](std::size_t row, int y) {
        canvas.SetFont(TextFont(bold(row)), InkColor, points);
        const int textTop = y + marginY;
        int left = bounds.left;
        for (qsizetype col = 0; col < qsizetype(widths.size()); ++col) {
            const int right = left + widths[col];
            canvas.SetPenColor(InkColor);
            canvas.SetPenSolid();
            canvas.SetBrushColor(row == 0 ? HeaderColor : CellColor);
            canvas.Rectangle({left, y, right, y + rowHeight});
            if (look.backdrop)
                look.backdrop(row, col, {left, y, right, y + rowHeight});
            // A row shorter than the header gets empty cells here.
            const QString text = rows[row].value(col);
            const int x = row == 0 || col == 0 ? left + marginX : right - marginX - canvas.TextWidth(text);
            Text(canvas, bounds, {left + marginX, textTop, right - marginX, textTop + line}, x, text);
            left = right;
        }
    };

    int y = top;
    drawRow(0, y);
    y += rowHeight;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        // The bottom is exclusive, so a row ending exactly on it still fits.
        if (y + rowHeight > bounds.bottom) {
            canvas.NewPage();
            y = bounds.top;
            drawRow(0, y);
            y += rowHeight;
        }
        drawRow(row, y);
        y += rowHeight;
    }
    return y;
}

} // namespace zensurex
