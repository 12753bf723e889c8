// What the printed pages share: paper colours, lengths in points, a line of
// text cut at the page's edges, and a table that goes on over pages below a
// repeated header row.
#pragma once

#include "print_canvas.h"

#include <QDate>
#include <QFont>
#include <QStringList>

#include <functional>
#include <vector>

namespace zensurex {

// Paper colours: the page goes onto white paper whatever the screen shows.
inline const QColor InkColor(Qt::black);
inline const QColor HeaderColor(0xdd, 0xdd, 0xdd);
inline const QColor CellColor(Qt::white);

inline constexpr int PageTextPoints = 11;
inline constexpr int PageMarginPoints = 36;
inline constexpr int CellMarginPoints = 3;

int Dots(int points, int dpi);
QFont TextFont(bool bold);

// One line of text from x within box, cut off at the edges of bounds; a
// line that does not fit the bounds' height is left out, not cut in half.
void Text(PrintCanvas &canvas, const DotRect &bounds, const DotRect &box, int x, const QString &text);

// The page's area inside its margins.
DotRect PageBounds(const DeviceCaps &caps);
// The heading in bold at the given size with the day at the right edge
// (none when not valid), from the bounds' top; returns the line's bottom.
int DrawHeading(const QString &heading, int points, const QDate &date, const DotRect &bounds, PrintCanvas &canvas);

struct PageTableLook {
    // Rows in bold (the header always is).
    std::function<bool(std::size_t row)> bold = [](std::size_t) { return false; };
    // Columns at least this wide, in dots; the first column gives way to the others.
    std::vector<int> minWidths;
    // A table wider than the page is drawn in a smaller font, down to
    // this size, before its first column gives way; 0 keeps the size.
    int smallestPoints = 0;
    // Drawn inside a cell after its outline, before its text.
    std::function<void(std::size_t row, qsizetype col, const DotRect &cell)> backdrop;
};

// rows, the header first, as a table from top at the bounds' left; outlined
// cells, the header shaded; text in the first column and the header from
// the left, the rest lined up on the right. A full page goes on on the next
// below the header again. Returns the table's bottom on its last page.
int DrawPageTable(const std::vector<QStringList> &rows, int top, const DeviceCaps &caps, const DotRect &bounds,
                  PrintCanvas &canvas, const PageTableLook &look);

} // namespace zensurex
