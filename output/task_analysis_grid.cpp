/*
 * Copies the task analysis into rows of text once, at construction, so the grid no longer needs
 * the analysis afterwards.
 */
#include "task_analysis_grid.h"

namespace zensurex {

namespace {

QStringList Cells(const std::vector<std::string> &fields)
{
    QStringList cells;
    for (const std::string &field : fields)
        cells << QString::fromStdString(field);
    return cells;
}

} // namespace

TaskAnalysisGrid::TaskAnalysisGrid(const TaskAnalysis &analysis)
{
    rows_.push_back(Cells(TaskAnalysisCaptions()));
    for (const TaskRow &row : analysis.rows)
        rows_.push_back(Cells(TaskRowFields(row)));
    if (analysis.notice)
        rows_.push_back({QStringLiteral("Hinweis"), QString::fromStdString(*analysis.notice)});
}

// The captions are always the first row, so there is one to count; the notice has just two cells.
int TaskAnalysisGrid::ColCount() const { return static_cast<int>(rows_.front().size()); }

int TaskAnalysisGrid::RowCount() const { return static_cast<int>(rows_.size()); }

// A column missing from a short row reads as empty, while a row out of range throws.
QString TaskAnalysisGrid::Cell(int col, int row) const { return rows_.at(row).value(col); }

} // namespace zensurex
