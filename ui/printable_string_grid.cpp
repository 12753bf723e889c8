/*
 * Answers questions about a grid's size, texts, fonts and colours by passing each one on to a
 * TStringGrid at the moment it is asked. Nothing is stored here besides the grid, so two calls
 * give matching answers only while the grid itself stays unchanged.
 */
#include "printable_string_grid.h"

#include "design_fonts.h"
#include "string_grid.h"

namespace zensurex {

PrintableStringGrid::PrintableStringGrid(TStringGrid &grid) : grid_(grid)
{
    // Comes before the first read, so that text still in an open cell editor is part of what
    // Cell() returns.
    grid.commitOpenEditor();
}

int PrintableStringGrid::ColCount() const { return grid_.colCount(); }
int PrintableStringGrid::RowCount() const { return grid_.rowCount(); }
int PrintableStringGrid::FixedCols() const { return grid_.fixedCols(); }
int PrintableStringGrid::FixedRows() const { return grid_.fixedRows(); }
int PrintableStringGrid::ColWidth(int col) const { return grid_.gridColWidth(col); }
int PrintableStringGrid::RowHeight(int row) const { return grid_.gridRowHeight(row); }
QString PrintableStringGrid::Cell(int col, int row) const { return grid_.cell(col, row); }

GridFont PrintableStringGrid::Font() const
{
    return {grid_.font(), grid_.palette().color(QPalette::WindowText), FontPointSize(grid_.font())};
}

QColor PrintableStringGrid::Color() const { return grid_.color(); }
QColor PrintableStringGrid::FixedColor() const { return grid_.fixedColor(); }
int PrintableStringGrid::GridLineWidth() const { return grid_.gridLineWidth(); }

} // namespace zensurex
