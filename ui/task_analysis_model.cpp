/*
 * Serves a task analysis to Qt's table views from cell texts prepared in advance. setAnalysis()
 * has TaskAnalysisGrid write all texts into cells_, captions first, so model row r is cells_[r +
 * 1] but analysis_->rows[r]. Row and column counts also come from cells_, which therefore must
 * never be empty; the number behind the rate's bar comes from analysis_.
 */
#include "task_analysis_model.h"

#include "task_analysis_grid.h"

#include <QFont>

namespace zensurex {

TaskAnalysisModel::TaskAnalysisModel(QObject *parent) : QAbstractTableModel(parent)
{
    // Puts the caption row in place at once, as columnCount() and headerData() read cells_.front()
    // without a check.
    setAnalysis(std::nullopt);
}

void TaskAnalysisModel::setAnalysis(const std::optional<TaskAnalysis> &analysis)
{
    beginResetModel();
    analysis_ = analysis;
    // The captions stand in the header even while the table is empty.
    const TaskAnalysisGrid grid(analysis.value_or(TaskAnalysis{}));
    const std::size_t rows = analysis ? analysis->rows.size() : 0;
    // Five analysis rows make six lists; without an analysis the captions alone remain, and
    // rowCount() gives 0.
    cells_.assign(rows + 1, {});
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col)
            cells_[row] << grid.Cell(col, static_cast<int>(row));
    }
    endResetModel();
}

int TaskAnalysisModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(cells_.size()) - 1;
}

int TaskAnalysisModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cells_.front().size());
}

QVariant TaskAnalysisModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // The check above also covers a missing analysis: rowCount() is then 0 and this line is not
    // reached.
    const TaskRow &row = analysis_->rows[static_cast<std::size_t>(index.row())];
    const QString &text = cells_[static_cast<std::size_t>(index.row()) + 1][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::AccessibleTextRole:
        // A screen reader says what the cell is; "-" alone says nothing.
        return cells_.front()[index.column()] + QStringLiteral(": ")
               + (text == QStringLiteral("-") ? QStringLiteral("keine bewertete Arbeit") : text);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (index.column() == NameCol ? Qt::AlignLeft : Qt::AlignRight));
    case Qt::FontRole:
        if (index.row() + 1 == rowCount()) {   // the whole test
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case RateTenthsRole:
        // Without a rate the QVariant is invalid, which makes RateBarDelegate paint an ordinary
        // cell with no bar.
        return index.column() == RateCol && row.rateTenths ? QVariant(*row.rateTenths) : QVariant();
    default:
        return {};
    }
}

QVariant TaskAnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class answers for the vertical header, other roles and sections out of range, so
    // the index below is always valid.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return cells_.front()[section];
}

} // namespace zensurex
