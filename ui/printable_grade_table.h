// A GradeTableView as the printout reads it: the cells as the user sees them
// now (edited texts, dragged widths), the grid's font in whole points and
// its colours as drawn on paper, light whatever the screen's theme.
#pragma once

#include "printable_grid.h"

#include <QPalette>

namespace zensurex {

class GradeTableView;

class PrintableGradeTable final : public PrintableGrid {
public:
    // Commits a cell editor that is still open, so that its text prints.
    explicit PrintableGradeTable(GradeTableView &grid);

    int ColCount() const override;
    int RowCount() const override;
    int FixedCols() const override;
    int FixedRows() const override;
    int ColWidth(int col) const override;
    int RowHeight(int row) const override;
    QString Cell(int col, int row) const override;
    GridFont Font() const override;
    QColor Color() const override;
    QColor FixedColor() const override;
    int GridLineWidth() const override;

private:
    const GradeTableView &grid_;
    const QPalette paper_;
};

} // namespace zensurex
