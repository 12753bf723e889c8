/*
 * Presents a live grade table to the printing code through the PrintableGrid interface. Sizes and
 * cells are read from the grid at each call, so the grid must outlive this object, while the paper
 * palette is taken once at construction.
 */
#include "printable_grade_table.h"

#include "design_colors.h"
#include "design_fonts.h"
#include "grade_table_view.h"

namespace zensurex {

PrintableGradeTable::PrintableGradeTable(GradeTableView &grid) : grid_(grid), paper_(PaperPalette(grid))
{
    // Done at construction, before a caller can read a cell through this object.
    grid.commitOpenEditor();
}

int PrintableGradeTable::ColCount() const { return grid_.colCount(); }
int PrintableGradeTable::RowCount() const { return grid_.rowCount(); }
int PrintableGradeTable::FixedCols() const { return grid_.fixedCols(); }
int PrintableGradeTable::FixedRows() const { return grid_.fixedRows(); }
int PrintableGradeTable::ColWidth(int col) const { return grid_.gridColWidth(col); }
int PrintableGradeTable::RowHeight(int row) const { return grid_.gridRowHeight(row); }
QString PrintableGradeTable::Cell(int col, int row) const { return grid_.cell(col, row); }

GridFont PrintableGradeTable::Font() const
{
    // The text colour comes from the paper palette, not from the grid's own.
    return {grid_.font(), paper_.color(QPalette::WindowText), FontPointSize(grid_.font())};
}

QColor PrintableGradeTable::Color() const { return GradeTableView::color(paper_); }
QColor PrintableGradeTable::FixedColor() const { return GradeTableView::fixedColor(paper_); }
int PrintableGradeTable::GridLineWidth() const { return grid_.gridLineWidth(); }

} // namespace zensurex
