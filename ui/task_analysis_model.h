// The task analysis as a table: per task and for the whole test the
// maximum, the average, the solution rate and how many got full and no
// points, the cells as the copy and the printout write them.
#pragma once

#include "task_scores.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

namespace zensurex {

class TaskAnalysisModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameCol = 0, MaximumCol, MeanCol, RateCol, FullCol, NoneCol };
    // The rate in tenths of a percent (int) for the bar; none without a rate.
    static constexpr int RateTenthsRole = Qt::UserRole + 1;

    explicit TaskAnalysisModel(QObject *parent = nullptr);

    // Replaces the rows; nullopt empties the table.
    void setAnalysis(const std::optional<TaskAnalysis> &analysis);
    const std::optional<TaskAnalysis> &analysis() const { return analysis_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::optional<TaskAnalysis> analysis_;
    std::vector<QStringList> cells_;   // the header row first
};

} // namespace zensurex
