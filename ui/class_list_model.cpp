#include "class_list_model.h"

#include "decimal_separator.h"

#include <algorithm>

namespace zensurex {
namespace {

const QString GapToolTip = QStringLiteral(
    "Lücke im Schlüssel: kein Bereich der Punkteverteilung enthält diese Punktzahl. "
    "Die Note ist die des Bereichs, dessen Untergrenze erreicht wurde.");

QString ProblemToolTip(ScoreStatus status, const Task &task, char decimalSeparator)
{
    const QString maximum = QString::fromStdString(task.maximum.Text(decimalSeparator));
    switch (status) {
    case ScoreStatus::Negative:
        return QStringLiteral("Negative Punkte: die Note fehlt, bis die Zelle berichtigt ist.");
    case ScoreStatus::AboveMaximum:
        return QStringLiteral("Über dem Maximum von %1 Punkten: die Note fehlt, bis die Zelle berichtigt ist.")
            .arg(maximum);
    default:
        return QStringLiteral("Nicht als Punkte lesbar: die Note fehlt, bis die Zelle berichtigt ist.");
    }
}

// Trimmed as the list saves them and as plain points are graded, so that a
// cell scores as it reads back from the file.
std::vector<std::string> TrimmedTexts(const std::vector<QString> &cells)
{
    std::vector<std::string> texts;
    texts.reserve(cells.size());
    for (const QString &cell : cells)
        texts.push_back(cell.trimmed().toStdString());
    return texts;
}

} // namespace

QString TaskHeader(const Task &task, char decimalSeparator)
{
    return QStringLiteral("%1 (%2)").arg(QStringOfUtf8(task.name),
                                         QString::fromStdString(task.maximum.Text(decimalSeparator)));
}

QStringList TaskHeaders(const std::vector<Task> &tasks, char decimalSeparator)
{
    QStringList headers;
    for (const Task &task : tasks)
        headers << TaskHeader(task, decimalSeparator);
    return headers;
}

bool ClassListModel::Row::isEmpty() const
{
    return name.trimmed().isEmpty() && points.trimmed().isEmpty() &&
           std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.trimmed().isEmpty(); });
}

ClassListModel::ClassListModel(QObject *parent) : QAbstractTableModel(parent) {}

QList<ClassListRow> ClassListModel::filledRows() const
{
    QList<ClassListRow> rows;
    for (const Row &row : rows_) {
        if (row.isEmpty())
            continue;
        ClassListRow filled{row.name.trimmed(), row.points.trimmed(), row.grade, {}};
        for (const QString &cell : row.cells)
            filled.tasks << cell.trimmed();
        rows << filled;
    }
    return rows;
}

void ClassListModel::setLines(const std::vector<ScoreLine> &lines)
{
    beginResetModel();
    tasks_.clear();
    rows_.assign(lines.size(), Row{});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rows_[i].name = QStringOfUtf8(lines[i].name);
        rows_[i].points = QStringOfUtf8(lines[i].points);
    }
    endResetModel();
    keepOneEmptyRowAtEnd();
}

void ClassListModel::setTaskRecords(const std::vector<Task> &tasks, const QList<QStringList> &records)
{
    beginResetModel();
    tasks_ = tasks;
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        tasks_[i].column = i;
    rows_.assign(static_cast<std::size_t>(records.size()), Row{});
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const QStringList &record = records[static_cast<qsizetype>(i)];
        Row &row = rows_[i];
        row.name = record.value(0);
        row.cells.reserve(tasks.size());
        for (const Task &task : tasks)
            row.cells.push_back(record.value(static_cast<qsizetype>(task.column)));
        rescore(row);
    }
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
        rows_.resize(static_cast<std::size_t>(end), Row{{}, {}, std::vector<QString>(tasks_.size()), {}, {}});
        endInsertRows();
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Row &row = rows_[static_cast<std::size_t>(firstRow) + i];
        if (!lines[i].name.empty())
            row.name = QStringOfUtf8(lines[i].name);
        row.points = QStringOfUtf8(lines[i].points);
    }
    emit dataChanged(index(firstRow, NameCol), index(end - 1, PointsCol));
}

void ClassListModel::pasteTaskBlock(int firstRow, std::size_t firstTask,
                                    const std::vector<std::vector<std::string>> &records, bool withNames)
{
    if (records.empty() || firstTask >= tasks_.size())
        return;
    firstRow = std::clamp(firstRow, 0, rowCount());
    const int end = firstRow + static_cast<int>(records.size());
    if (end > rowCount()) {
        beginInsertRows({}, rowCount(), end - 1);
        rows_.resize(static_cast<std::size_t>(end), Row{{}, {}, std::vector<QString>(tasks_.size()), {}, {}});
        endInsertRows();
    }
    const std::size_t skip = withNames ? 1 : 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string> &record = records[i];
        Row &row = rows_[static_cast<std::size_t>(firstRow) + i];
        if (withNames && !record.empty() && !record.front().empty())
            row.name = QStringOfUtf8(record.front());
        // Points beyond the last task have no column to go to.
        for (std::size_t field = skip; field < record.size() && firstTask + field - skip < tasks_.size(); ++field)
            row.cells[firstTask + field - skip] = QStringOfUtf8(record[field]);
        rescore(row);
    }
    emit dataChanged(index(firstRow, NameCol), index(end - 1, pointsColumn()));
}

bool ClassListModel::clearCells(const QModelIndexList &cells)
{
    bool cleared = false;
    for (const QModelIndex &cell : cells) {
        if (!cell.isValid() || cell.row() >= rowCount())
            continue;
        Row &row = rows_[static_cast<std::size_t>(cell.row())];
        QString *text = editableText(row, cell.column());
        if (!text || text->isEmpty())
            continue;
        text->clear();
        if (!tasks_.empty())
            rescore(row);
        cleared = true;
        emit dataChanged(index(cell.row(), 0), index(cell.row(), pointsColumn()));
    }
    return cleared;
}

void ClassListModel::setTasks(const std::vector<TaskEdit> &tasks)
{
    beginResetModel();
    const std::size_t before = tasks_.size();
    tasks_.clear();
    for (const TaskEdit &edit : tasks)
        tasks_.push_back({edit.name, edit.maximum, tasks_.size()});
    for (Row &row : rows_) {
        std::vector<QString> cells;
        cells.reserve(tasks.size());
        for (const TaskEdit &edit : tasks)
            cells.push_back(edit.from && *edit.from < row.cells.size() ? row.cells[*edit.from] : QString());
        row.cells = std::move(cells);
        // Without tasks the sum stays as the points typed; with them it is made again.
        if (!tasks_.empty())
            rescore(row);
        else if (before > 0)
            row.score = {};
    }
    endResetModel();
    keepOneEmptyRowAtEnd();
}

bool ClassListModel::taskHoldsPoints(std::size_t task) const
{
    return std::any_of(rows_.begin(), rows_.end(), [task](const Row &row) {
        return task < row.cells.size() && !row.cells[task].trimmed().isEmpty();
    });
}

bool ClassListModel::anyPointsTyped() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const Row &row) { return !row.points.trimmed().isEmpty(); });
}

std::optional<std::size_t> ClassListModel::taskOfColumn(int column) const
{
    if (column < 1 || column > static_cast<int>(tasks_.size()))
        return std::nullopt;
    return static_cast<std::size_t>(column - 1);
}

void ClassListModel::rescore(Row &row) const
{
    row.score = ScoreTasks(tasks_, TrimmedTexts(row.cells));
    row.points = QString::fromStdString(PointsText(row.score, LocaleDecimalSeparator()));
}

QString *ClassListModel::editableText(Row &row, int column)
{
    if (column == NameCol)
        return &row.name;
    if (const std::optional<std::size_t> task = taskOfColumn(column))
        return &row.cells[*task];
    return tasks_.empty() && column == PointsCol ? &row.points : nullptr;
}

ClassResults ClassListModel::grade(const GradeKey *key)
{
    keepOneEmptyRowAtEnd();
    std::vector<ScoreLine> scores;
    gradedRows_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].isEmpty())
            continue;
        gradedRows_.push_back(i);
        scores.push_back({rows_[i].name.trimmed().toStdString(), rows_[i].points.trimmed().toStdString()});
    }
    const ClassResults results = key ? EvaluateClass(*key, scores) : ClassResults{};
    std::vector<ShownGrade> before;
    before.reserve(rows_.size());
    for (Row &row : rows_) {
        before.push_back({std::move(row.grade), row.inGap, row.graded});
        row.grade.clear();
        row.inGap = false;
        row.graded = false;
    }
    if (key) {
        for (std::size_t score = 0; score < scores.size(); ++score) {
            Row &row = rows_[gradedRows_[score]];
            const ScoreGrade &grade = results.grades[score];
            row.grade = QStringOfUtf8(tasks_.empty() ? GradeText(*key, grade)
                                                     : TaskGradeText(*key, grade, tasks_, row.score));
            row.inGap = grade.inGap;
            row.graded = grade.status == ScoreStatus::Graded;
        }
    }
    // Only the grades that changed: a view repaints all it is told of.
    const int rows = static_cast<int>(rows_.size());
    for (int first = 0; first < rows; ++first) {
        int end = first;
        while (end < rows && before[end] != ShownGrade{rows_[end].grade, rows_[end].inGap, rows_[end].graded})
            ++end;
        if (end > first)
            emit dataChanged(index(first, gradeColumn()), index(end - 1, gradeColumn()));
        first = end;
    }
    return results;
}

TaskAnalysis ClassListModel::analyse(const GradeKey &key, const ClassResults &results) const
{
    std::vector<TaskScore> scores;
    scores.reserve(gradedRows_.size());
    for (std::size_t row : gradedRows_)
        scores.push_back(rows_[row].score);
    return AnalyseTasks(key, tasks_, scores, results);
}

std::vector<StudentTaskResult> ClassListModel::studentResults(char decimalSeparator) const
{
    std::vector<StudentTaskResult> students;
    for (const Row &row : rows_) {
        if (!row.graded)
            continue;
        StudentTaskResult &student = students.emplace_back();
        student.name = row.name.trimmed();
        for (std::size_t task = 0; task < tasks_.size(); ++task) {
            student.tasks.push_back({QStringOfUtf8(tasks_[task].name),
                                     QString::fromStdString(row.score.points[task].Text(decimalSeparator)),
                                     QString::fromStdString(tasks_[task].maximum.Text(decimalSeparator))});
        }
        student.total = row.points.trimmed();
        student.grade = row.grade;
        student.points = row.score.total;
    }
    return students;
}

void ClassListModel::setGapColours(const QBrush &background, const QBrush &text)
{
    gapBackground_ = background;
    gapText_ = text;
}

void ClassListModel::setProblemColours(const QBrush &background, const QBrush &text)
{
    problemBackground_ = background;
    problemText_ = text;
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
        rows_.emplace_back().cells.resize(tasks_.size());
        endInsertRows();
    }
}

int ClassListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gradeColumn() + 1;
}

QVariant ClassListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = rows_[static_cast<std::size_t>(index.row())];
    const std::optional<std::size_t> task = taskOfColumn(index.column());
    const bool gap = index.column() == gradeColumn() && row.inGap;
    const bool problem = task && row.score.problem && row.score.problem->task == *task;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (task)
            return row.cells[*task];
        return index.column() == NameCol ? row.name : index.column() == pointsColumn() ? row.points : row.grade;
    case Qt::ToolTipRole:
        if (problem)
            return ProblemToolTip(row.score.problem->status, tasks_[*task], LocaleDecimalSeparator());
        return gap ? QVariant(GapToolTip) : QVariant();
    case Qt::BackgroundRole:
        return problem ? QVariant(problemBackground_) : gap ? QVariant(gapBackground_) : QVariant();
    case Qt::ForegroundRole:
        return problem ? QVariant(problemText_) : gap ? QVariant(gapText_) : QVariant();
    default:
        return {};
    }
}

bool ClassListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    Row &row = rows_[static_cast<std::size_t>(index.row())];
    QString *text = editableText(row, index.column());
    if (!text)
        return false;
    if (*text == value.toString())
        return true;
    *text = value.toString();
    // Only this row is scored again; the class is graded once per burst of edits.
    if (taskOfColumn(index.column())) {
        rescore(row);
        emit dataChanged(index, this->index(index.row(), pointsColumn()));
    } else {
        emit dataChanged(index, index);
    }
    emit edited();
    return true;
}

QVariant ClassListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == NameCol)
        return QStringLiteral("Name");
    if (const std::optional<std::size_t> task = taskOfColumn(section))
        return TaskHeader(tasks_[*task], LocaleDecimalSeparator());
    if (section == pointsColumn())
        return QStringLiteral("Punkte");
    if (section == gradeColumn())
        return QStringLiteral("Note");
    return {};
}

Qt::ItemFlags ClassListModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool editable = index.column() == NameCol || taskOfColumn(index.column()) ||
                          (tasks_.empty() && index.column() == PointsCol);
    return editable ? flags | Qt::ItemIsEditable : flags;
}

} // namespace zensurex
