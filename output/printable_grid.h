// What the printout reads from a grid of text cells. The window's result
// table implements it; the printout knows nothing else of the window.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace zensurex {

struct GridFont {
    QFont face;         // family, style, pitch; its size is not used
    QColor color;       // text colour
    int points = 0;     // size in whole points
};

class PrintableGrid {
public:
    virtual ~PrintableGrid() = default;

    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    // Screen pixels.
    virtual int ColWidth(int col) const = 0;
    virtual int RowHeight(int row) const = 0;
    virtual QString Cell(int col, int row) const = 0;
    virtual GridFont Font() const = 0;
    // Colours as drawn now, system colours already resolved.
    virtual QColor Color() const = 0;
    virtual QColor FixedColor() const = 0;
    // 0 draws no lines between the cells.
    virtual int GridLineWidth() const = 0;
};

} // namespace zensurex
