#include "printable_grade_table.h"

#include "design_colors.h"
#include "design_fonts.h"
#include "grade_table_view.h"

namespace zensurex {

PrintableStringGrid::PrintableStringGrid(TStringGrid &grid) : grid_(grid), paper_(PaperPalette(grid))
{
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
    return {grid_.font(), paper_.color(QPalette::WindowText), FontPointSize(grid_.font())};
}

QColor PrintableStringGrid::Color() const { return TStringGrid::color(paper_); }
QColor PrintableStringGrid::FixedColor() const { return TStringGrid::fixedColor(paper_); }
int PrintableStringGrid::GridLineWidth() const { return grid_.gridLineWidth(); }

} // namespace zensurex
