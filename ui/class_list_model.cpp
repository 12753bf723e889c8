#include "class_list_model.h"

#include <algorithm>

namespace zensurex {
namespace {

const QString GapToolTip = QStringLiteral(
    "Lücke im Schlüssel: kein Bereich der Punkteverteilung enthält diese Punktzahl. "
    "Die Note ist die des Bereichs, dessen Untergrenze erreicht wurde.");

} // namespace

ClassListModel::ClassListModel(QObject *parent) : QAbstractTableModel(parent) {}

QList<ClassListRow> ClassListModel::filledRows() const
{
    QList<ClassListRow> rows;
    for (const Row &row : rows_) {
        if (!row.isEmpty())
            rows << ClassListRow{row.name.trimmed(), row.points.trimmed(), row.grade};
    }
    return rows;
}

void ClassListModel::setLines(const std::vector<ScoreLine> &lines)
{
    beginResetModel();
    rows_.assign(lines.size(), Row{});
    for (std::size_t i = 0; i < lines.size(); ++i)
        rows_[i] = {QString::fromStdString(lines[i].name), QString::fromStdString(lines[i].points), {}, false};
    endResetModel();
    keepOneEmptyRowAtEnd();
}

void ClassListModel::paste(int firstRow, const std::vector<ScoreLine> &lines)
{
    if (lines.empty())
        return;
    firstRow = std::clamp(firstRow, 0, rowCount());
    const int end = firstRow + static_cast<int>(lines.size());
    if (end > rowCount()) {
        beginInsertRows({}, rowCount(), end - 1);
        rows_.resize(static_cast<std::size_t>(end));
        endInsertRows();
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Row &row = rows_[static_cast<std::size_t>(firstRow) + i];
        if (!lines[i].name.empty())
            row.name = QString::fromStdString(lines[i].name);
        row.points = QString::fromStdString(lines[i].points);
    }
    emit dataChanged(index(firstRow, NameCol), index(end - 1, PointsCol));
}

bool ClassListModel::clearCells(const QModelIndexList &cells)
{
    bool cleared = false;
    for (const QModelIndex &cell : cells) {
        if (!cell.isValid() || cell.row() >= rowCount() || cell.column() == GradeCol)
            continue;
        Row &row = rows_[static_cast<std::size_t>(cell.row())];
        QString &text = cell.column() == NameCol ? row.name : row.points;
        if (text.isEmpty())
            continue;
        text.clear();
        cleared = true;
        emit dataChanged(cell, cell);
    }
    return cleared;
}

ClassResults ClassListModel::grade(const GradeKey *key)
{
    keepOneEmptyRowAtEnd();
    std::vector<ScoreLine> scores;
    std::vector<std::size_t> rowOfScore;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].isEmpty())
            continue;
        rowOfScore.push_back(i);
        scores.push_back({rows_[i].name.trimmed().toStdString(), rows_[i].points.trimmed().toStdString()});
    }
    const ClassResults results = key ? EvaluateClass(*key, scores) : ClassResults{};
    for (Row &row : rows_) {
        row.grade.clear();
        row.inGap = false;
    }
    if (key) {
        for (std::size_t score = 0; score < scores.size(); ++score) {
            Row &row = rows_[rowOfScore[score]];
            row.grade = QString::fromStdString(GradeText(*key, results.grades[score]));
            row.inGap = results.grades[score].inGap;
        }
    }
    emit dataChanged(index(0, GradeCol), index(rowCount() - 1, GradeCol));
    return results;
}

void ClassListModel::setGapColours(const QBrush &background, const QBrush &text)
{
    gapBackground_ = background;
    gapText_ = text;
}

void ClassListModel::keepOneEmptyRowAtEnd()
{
    int rows = rowCount();
    while (rows >= 2 && rows_[rows - 1].isEmpty() && rows_[rows - 2].isEmpty())
        --rows;
    if (rows < rowCount()) {
        beginRemoveRows({}, rows, rowCount() - 1);
        rows_.resize(static_cast<std::size_t>(rows));
        endRemoveRows();
    }
    if (rows_.empty() || !rows_.back().isEmpty()) {
        beginInsertRows({}, rowCount(), rowCount());
        rows_.emplace_back();
        endInsertRows();
    }
}

int ClassListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ClassListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.column() == NameCol ? row.name : index.column() == PointsCol ? row.points : row.grade;
    case Qt::ToolTipRole:
        return index.column() == GradeCol && row.inGap ? QVariant(GapToolTip) : QVariant();
    case Qt::BackgroundRole:
        return index.column() == GradeCol && row.inGap ? QVariant(gapBackground_) : QVariant();
    case Qt::ForegroundRole:
        return index.column() == GradeCol && row.inGap ? QVariant(gapText_) : QVariant();
    default:
        return {};
    }
}

bool ClassListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() == GradeCol || index.row() >= rowCount())
        return false;
    Row &row = rows_[static_cast<std::size_t>(index.row())];
    QString &text = index.column() == NameCol ? row.name : row.points;
    if (text == value.toString())
        return true;
    text = value.toString();
    emit dataChanged(index, index);
    emit edited();
    return true;
}

QVariant ClassListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case NameCol:
        return QStringLiteral("Name");
    case PointsCol:
        return QStringLiteral("Punkte");
    case GradeCol:
        return QStringLiteral("Note");
    default:
        return {};
    }
}

Qt::ItemFlags ClassListModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == GradeCol ? flags : flags | Qt::ItemIsEditable;
}

} // namespace zensurex
