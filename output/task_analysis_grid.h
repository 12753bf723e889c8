// The task analysis as a grid of text cells for "Kopieren (Tabelle)": the
// captions, a row per task and the whole test, then "Hinweis" and the
// notice when there is one, the cells as TaskAnalysisLines writes them.
#pragma once

#include "printable_grid.h"
#include "task_scores.h"

#include <QStringList>

#include <vector>

namespace zensurex {

class TaskAnalysisGrid final : public PrintableGrid {
public:
    explicit TaskAnalysisGrid(const TaskAnalysis &analysis);

    int ColCount() const override;
    int RowCount() const override;
    // The task names stay text: "1.3" is no date.
    int FixedCols() const override { return 1; }
    int FixedRows() const override { return 1; }
    int ColWidth(int) const override { return 0; }
    int RowHeight(int) const override { return 0; }
    QString Cell(int col, int row) const override;
    GridFont Font() const override { return {}; }
    QColor Color() const override { return Qt::white; }
    QColor FixedColor() const override { return Qt::white; }
    int GridLineWidth() const override { return 0; }

private:
    std::vector<QStringList> rows_;
};

} // namespace zensurex
