#include "class_list_model.h"

#include "decimal_separator.h"
#include "utf8_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zensurex {
namespace {

const QString GapToolTip = QStringLiteral(
    "Lücke im Schlüssel: kein Bereich der Punkteverteilung enthält diese Punktzahl. "
    "Die Note ist die des Bereichs, dessen Untergrenze erreicht wurde.");

QString ProblemToolTip(ScoreStatus status, const QString &maximum)
{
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

bool ClassListModel::Row::isEmpty() const
{
    return name.trimmed().isEmpty() && points.trimmed().isEmpty() &&
           std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.trimmed().isEmpty(); });
}

// One step of the list's history: what the list does not hold now of the
// rows from `first` on, or of the whole list with its tasks. Redo and undo
// alike swap it with what the list holds.
class ClassListModel::Change : public QUndoCommand {
public:
    // `rows` in place of `count` rows from `first` on.
    Change(ClassListModel &list, int first, int count, std::vector<Row> rows)
        : list_(list), first_(first), count_(count), rows_(std::move(rows))
    {
    }
    // The whole list with these tasks.
    Change(ClassListModel &list, std::vector<Task> tasks, std::vector<Row> rows)
        : list_(list), rows_(std::move(rows)), tasks_(std::move(tasks))
    {
    }
    void redo() override { swap(); }
    void undo() override { swap(); }

private:
    void swap()
    {
        if (tasks_) {
            list_.beginResetModel();
            std::swap(list_.tasks_, *tasks_);
            std::swap(list_.rows_, rows_);
            list_.endResetModel();
            list_.keepOneEmptyRowAtEnd();
            return;
        }
        const int count = static_cast<int>(rows_.size());
        rows_ = list_.replaceRows(first_, count_, std::move(rows_));
        count_ = count;
    }

    ClassListModel &list_;
    int first_ = 0;
    int count_ = 0;   // the rows the list holds for this step
    std::vector<Row> rows_;
    std::optional<std::vector<Task>> tasks_;
};

ClassListModel::ClassListModel(QObject *parent) : QAbstractTableModel(parent)
{
    // Enough for a class typed in, without keeping every paste of a long day.
    history_.setUndoLimit(100);
}

std::vector<ClassListRow> ClassListModel::filledRows() const
{
    std::vector<ClassListRow> rows;
    for (const Row &row : rows_) {
        if (row.isEmpty())
            continue;
        ClassListRow &filled = rows.emplace_back(ClassListRow{
            row.name.trimmed().toStdString(), row.points.trimmed().toStdString(), row.grade.toStdString(), {}});
        for (const QString &cell : row.cells)
            filled.tasks.push_back(cell.trimmed().toStdString());
    }
    return rows;
}

void ClassListModel::setClassList(const ClassList &list)
{
    std::vector<Task> tasks = list.tasks;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        tasks[i].column = i;
    std::vector<Row> rows(list.students.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Student &student = list.students[i];
        Row &row = rows[i];
        row.name = QStringOfUtf8(student.name);
        row.points = QStringOfUtf8(student.points);
        for (const std::string &cell : student.cells)
            row.cells.push_back(QStringOfUtf8(cell));
        row.cells.resize(tasks.size());
        if (!tasks.empty())
            rescore(row, tasks);
    }
    history_.push(new Change(*this, std::move(tasks), std::move(rows)));
}

bool ClassListModel::writesNames(const PastedBlock &block) const
{
    // Without tasks a second column is the points: a first one left empty is the names'.
    const auto emptyFirst = [](const std::vector<std::string> &record) { return record.front().empty(); };
    const auto twoFields = [](const std::vector<std::string> &record) { return record.size() > 1; };
    return block.names || (tasks_.empty() && std::all_of(block.records.begin(), block.records.end(), emptyFirst) &&
                           std::any_of(block.records.begin(), block.records.end(), twoFields));
}

QList<ReplacedName> ClassListModel::replacedNames(int firstRow, const PastedBlock &block) const
{
    QList<ReplacedName> replaced;
    if (!writesNames(block))
        return replaced;
    firstRow = std::clamp(firstRow, 0, rowCount());
    for (std::size_t i = 0; i < block.records.size() && firstRow + i < rows_.size(); ++i) {
        const QString name = rows_[firstRow + i].name.trimmed();
        const QString by = QStringOfUtf8(block.records[i].front()).trimmed();
        if (!name.isEmpty() && !by.isEmpty() && name != by)
            replaced.push_back({name, by});
    }
    return replaced;
}

void ClassListModel::paste(int firstRow, std::size_t firstTask, const PastedBlock &block)
{
    if (block.records.empty())
        return;
    firstRow = std::clamp(firstRow, 0, rowCount());
    const bool names = writesNames(block);
    std::vector<Row> rows = rowsFrom(firstRow, block.records.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> &record = block.records[i];
        Row &row = rows[i];
        if (names && !record.front().empty())
            row.name = QStringOfUtf8(record.front());
        std::size_t field = names ? 1 : 0;
        if (tasks_.empty()) {
            // Fields after the points (a pasted "Note" column) are left.
            if (field < record.size())
                row.points = QStringOfUtf8(record[field]);
            continue;
        }
        for (std::size_t task = firstTask; field < record.size() && task < tasks_.size(); ++field, ++task)
            row.cells[task] = QStringOfUtf8(record[field]);
        rescore(row, tasks_);
    }
    const int replaced = std::min(rowCount() - firstRow, static_cast<int>(rows.size()));
    history_.push(new Change(*this, firstRow, replaced, std::move(rows)));
}

bool ClassListModel::clearCells(const QModelIndexList &cells)
{
    int first = rowCount();
    int last = -1;
    for (const QModelIndex &cell : cells) {
        if (cell.isValid() && cell.row() < rowCount()) {
            first = std::min(first, cell.row());
            last = std::max(last, cell.row());
        }
    }
    if (last < first)
        return false;
    std::vector<Row> rows = rowsFrom(first, static_cast<std::size_t>(last - first + 1));
    bool cleared = false;
    for (const QModelIndex &cell : cells) {
        if (!cell.isValid() || cell.row() >= rowCount())
            continue;
        Row &row = rows[static_cast<std::size_t>(cell.row() - first)];
        QString *text = editableText(row, cell.column());
        if (!text || text->isEmpty())
            continue;
        text->clear();
        if (!tasks_.empty())
            rescore(row, tasks_);
        cleared = true;
    }
    if (cleared)
        history_.push(new Change(*this, first, last - first + 1, std::move(rows)));
    return cleared;
}

void ClassListModel::setTasks(const std::vector<TaskEdit> &tasks)
{
    std::vector<Task> columns;
    for (const TaskEdit &edit : tasks)
        columns.push_back({edit.name, edit.maximum, columns.size()});
    std::vector<Row> rows = rows_;
    for (Row &row : rows) {
        std::vector<QString> cells;
        cells.reserve(tasks.size());
        for (const TaskEdit &edit : tasks)
            cells.push_back(edit.from && *edit.from < row.cells.size() ? row.cells[*edit.from] : QString());
        row.cells = std::move(cells);
        // Without tasks the sum stays as the points typed; with them it is made again.
        if (!columns.empty())
            rescore(row, columns);
        else if (!tasks_.empty())
            row.score = {};
    }
    history_.push(new Change(*this, std::move(columns), std::move(rows)));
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

void ClassListModel::rescore(Row &row, const std::vector<Task> &tasks)
{
    row.score = ScoreTasks(tasks, TrimmedTexts(row.cells));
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
    maxPoints_ = key ? key->maxPoints : 0;
    std::vector<ShownGrade> before;
    before.reserve(rows_.size());
    for (Row &row : rows_) {
        before.push_back({std::move(row.grade), row.inGap, row.status});
        row.grade.clear();
        row.inGap = false;
        row.status = ScoreStatus::NoKey;
    }
    if (key) {
        for (std::size_t score = 0; score < scores.size(); ++score) {
            Row &row = rows_[gradedRows_[score]];
            const ScoreGrade &grade = results.grades[score];
            row.grade = QStringOfUtf8(tasks_.empty() ? GradeText(*key, grade)
                                                     : TaskGradeText(*key, grade, tasks_, row.score));
            row.inGap = grade.inGap;
            row.status = grade.status;
        }
    }
    // Only the grades that changed: a view repaints all it is told of.
    const int rows = static_cast<int>(rows_.size());
    for (int first = 0; first < rows; ++first) {
        int end = first;
        while (end < rows && before[end] != ShownGrade{rows_[end].grade, rows_[end].inGap, rows_[end].status})
            ++end;
        if (end > first)
            emit dataChanged(index(first, pointsColumn()), index(end - 1, gradeColumn()));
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
        if (row.status != ScoreStatus::Graded)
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

void ClassListModel::setProblemMarks(const QBrush &background, const QBrush &text, const QIcon &sign)
{
    problemBackground_ = background;
    problemText_ = text;
    problemSign_ = sign;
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
        rows_.push_back(emptyRow());
        endInsertRows();
    }
}

ClassListModel::Row ClassListModel::emptyRow() const
{
    Row row;
    row.cells.resize(tasks_.size());
    return row;
}

std::vector<ClassListModel::Row> ClassListModel::rowsFrom(int first, std::size_t count) const
{
    const auto begin = rows_.begin() + std::min(first, rowCount());
    std::vector<Row> rows(begin, begin + std::min<std::ptrdiff_t>(rows_.end() - begin, count));
    rows.resize(count, emptyRow());
    return rows;
}

std::vector<ClassListModel::Row> ClassListModel::replaceRows(int first, int count, std::vector<Row> rows)
{
    // Empty rows that grade() took from the end come back first.
    if (first > rowCount()) {
        beginInsertRows({}, rowCount(), first - 1);
        rows_.resize(static_cast<std::size_t>(first), emptyRow());
        endInsertRows();
    }
    count = std::min(count, rowCount() - first);
    const int added = static_cast<int>(rows.size());
    const int kept = std::min(count, added);
    std::vector<Row> taken;
    taken.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < kept; ++i) {
        Row &row = rows_[static_cast<std::size_t>(first + i)];
        Row &put = rows[static_cast<std::size_t>(i)];
        put.grade = row.grade;
        put.inGap = row.inGap;
        put.status = row.status;
        taken.push_back(std::exchange(row, std::move(put)));
    }
    if (kept > 0)
        emit dataChanged(index(first, NameCol), index(first + kept - 1, pointsColumn()));
    const auto at = [this, first](int offset) { return rows_.begin() + first + offset; };
    if (added > count) {
        beginInsertRows({}, first + count, first + added - 1);
        rows_.insert(at(count), std::make_move_iterator(rows.begin() + kept), std::make_move_iterator(rows.end()));
        endInsertRows();
    } else if (count > added) {
        beginRemoveRows({}, first + added, first + count - 1);
        taken.insert(taken.end(), std::make_move_iterator(at(added)), std::make_move_iterator(at(count)));
        rows_.erase(at(added), at(count));
        endRemoveRows();
    }
    return taken;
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
    const std::optional<CellProblem> problem = problemOf(row, index.column());
    const QString &text = task                             ? row.cells[*task]
                          : index.column() == NameCol        ? row.name
                          : index.column() == pointsColumn() ? row.points
                                                             : row.grade;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (problem)
            return ProblemToolTip(problem->status, problem->maximum);
        return gap ? QVariant(GapToolTip) : QVariant();
    case Qt::AccessibleTextRole:
        // A screen reader says why, as the sign shows it.
        if (problem)
            return QStringLiteral("%1, %2").arg(text, QStringOfUtf8(NotGradedText(problem->status)));
        return {};
    case Qt::DecorationRole:
        return problem ? QVariant(problemSign_) : QVariant();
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
    std::vector<Row> rows = rowsFrom(index.row(), 1);
    QString *text = editableText(rows.front(), index.column());
    if (!text)
        return false;
    if (*text == value.toString())
        return true;
    *text = value.toString();
    // Only this row is scored again; the class is graded once per burst of edits.
    if (taskOfColumn(index.column()))
        rescore(rows.front(), tasks_);
    history_.push(new Change(*this, index.row(), 1, std::move(rows)));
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
        return QStringOfUtf8(TaskHeader(tasks_[*task], LocaleDecimalSeparator()));
    if (section == pointsColumn())
        return QStringLiteral("Punkte");
    if (section == gradeColumn())
        return QStringLiteral("Note");
    return {};
}

std::optional<ClassListModel::CellProblem> ClassListModel::problemOf(const Row &row, int column) const
{
    if (const std::optional<std::size_t> task = taskOfColumn(column)) {
        if (!row.score.problem || row.score.problem->task != *task)
            return std::nullopt;
        return CellProblem{row.score.problem->status,
                           QString::fromStdString(tasks_[*task].maximum.Text(LocaleDecimalSeparator()))};
    }
    // Typed points are checked by grading; with tasks they are the sum of checked cells.
    const bool badPoints = tasks_.empty() && column == PointsCol &&
                           (row.status == ScoreStatus::Unreadable || row.status == ScoreStatus::Negative ||
                            row.status == ScoreStatus::AboveMaximum);
    if (!badPoints)
        return std::nullopt;
    return CellProblem{row.status, QString::number(maxPoints_)};
}

bool ClassListModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    Row empty;
    empty.cells.resize(tasks_.size());
    beginInsertRows({}, row, row + count - 1);
    rows_.insert(rows_.begin() + row, static_cast<std::size_t>(count), empty);
    endInsertRows();
    return true;
}

Qt::ItemFlags ClassListModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool editable = index.column() == NameCol || taskOfColumn(index.column()) ||
                          (tasks_.empty() && index.column() == PointsCol);
    return editable ? flags | Qt::ItemIsEditable : flags;
}

} // namespace zensurex
