/*
 * Keeps a class list as a Qt table model in which list_.students, scores_ and shown_ run in
 * parallel, one entry per row. setClassList(), paste(), clearCells(), setTasks() and setData()
 * work on copies: they build the new rows, score them and push a Change. QUndoStack::push() calls
 * redo() at once, so the push itself alters the list, through replaceRows() or swapList(). Grades
 * come from outside through showGrades(), which also trims the empty end of the list. Trimming and
 * insertRows() are not steps of the history, so replaceRows() allows for a list whose length has
 * changed since the step was made.
 */
#include "class_list_model.h"

#include "decimal_separator.h"
#include "text_lines.h"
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
    // Takes ScoreStatus::Unreadable and whatever else is not named above, so a status added later
    // shows this text until it gets a case of its own.
    default:
        return QStringLiteral("Nicht als Punkte lesbar: die Note fehlt, bis die Zelle berichtigt ist.");
    }
}

// Text of nothing but whitespace counts as blank here, whereas clearCells() and paste() test for
// truly empty strings.
bool IsBlank(const std::string &text)
{
    return TrimWhitespace(text).empty();
}

} // namespace

// One step of the list's history: what the list does not hold now of the
// rows from `first` on, or of the whole list with its tasks. Redo and undo
// alike swap it with what the list holds.
class ClassListModel::Change : public QUndoCommand {
public:
    // `students` in place of `count` rows from `first` on.
    Change(ClassListModel &list, int first, int count, std::vector<Student> students)
        : list_(list), first_(first), count_(count), students_(std::move(students))
    {
    }
    // The whole list with these tasks.
    Change(ClassListModel &list, std::vector<Task> tasks, std::vector<Student> students)
        : list_(list), students_(std::move(students)), tasks_(std::move(tasks))
    {
    }
    void redo() override { swap(); }
    void undo() override { swap(); }

private:
    // Its own inverse: after each call the step holds what the list held before, so redo and undo
    // need no separate data. This relies on QUndoStack calling them strictly in turn, on the list
    // state the other one left.
    void swap()
    {
        // Tasks are present only in a whole-list step. Row steps leave the tasks alone, so their
        // cells fit the task columns the list has at that point of the history.
        if (tasks_) {
            list_.swapList(*tasks_, students_);
            return;
        }
        // Counted before students_ is moved away: it is the number of rows the list will hold for
        // this step. A paste of 3 rows over 1 starts with count_ 1 and 3 students; after redo
        // count_ is 3 and students_ holds the 1 old row, so undo puts 1 row in place of 3.
        const int count = static_cast<int>(students_.size());
        students_ = list_.replaceRows(first_, count_, std::move(students_));
        count_ = count;
    }

    // A reference to the model that owns the history, so the steps do not outlive the list they
    // change.
    ClassListModel &list_;
    int first_ = 0;
    int count_ = 0;   // the rows the list holds for this step
    std::vector<Student> students_;
    std::optional<std::vector<Task>> tasks_;
};

ClassListModel::ClassListModel(QObject *parent) : QAbstractTableModel(parent)
{
    // Enough for a class typed in, without keeping every paste of a long day.
    history_.setUndoLimit(100);
}

// Works on a copy and brings it into the form the rest of the model relies on: each task's column
// equals its index, and each student has exactly one cell per task. Points given along with tasks
// are overwritten by the sum; without tasks they stay as given.
void ClassListModel::setClassList(const ClassList &list)
{
    std::vector<Task> tasks = list.tasks;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        tasks[i].column = i;
    std::vector<Student> students = list.students;
    for (Student &student : students) {
        // Pads missing cells with empty text and cuts surplus ones, since data() and
        // editableText() index cells by task without checking.
        student.cells.resize(tasks.size());
        if (!tasks.empty())
            rescore(student, tasks);
    }
    history_.push(new Change(*this, std::move(tasks), std::move(students)));
}

std::vector<ClassListRow> ClassListModel::filledRows() const
{
    // One grade for each row, empty rows included, so that the index of a grade is the index of
    // its row in list_.
    std::vector<std::string> grades;
    grades.reserve(shown_.size());
    for (const Shown &shown : shown_)
        grades.push_back(shown.grade);
    return ClassListRows(list_, grades);
}

// paste() and replacedNames() both ask this, so the names announced as replaced match the column
// that is written. Each record must have at least one field, since front() is read unchecked.
// Without tasks, the records {"", "12"} and {"", "9"} put 12 and 9 into the points and leave the
// names; a single column of empty fields is not taken for names and empties the points.
bool ClassListModel::writesNames(const PastedBlock &block) const
{
    // Without tasks a second column is the points: a first one left empty is the names'.
    const auto emptyFirst = [](const std::vector<std::string> &record) { return record.front().empty(); };
    const auto twoFields = [](const std::vector<std::string> &record) { return record.size() > 1; };
    return block.names || (list_.tasks.empty() && std::all_of(block.records.begin(), block.records.end(), emptyFirst) &&
                           std::any_of(block.records.begin(), block.records.end(), twoFields));
}

// Changes nothing. Rows past the end of the list have no name to lose, so the loop stops there,
// and names that are blank or equal once trimmed are not reported.
QList<ReplacedName> ClassListModel::replacedNames(int firstRow, const PastedBlock &block) const
{
    QList<ReplacedName> replaced;
    if (!writesNames(block))
        return replaced;
    // The same clamp as in paste(), so that both look at the same rows.
    firstRow = std::clamp(firstRow, 0, rowCount());
    for (std::size_t i = 0; i < block.records.size() && firstRow + i < list_.students.size(); ++i) {
        const QString name = QStringOfUtf8(TrimWhitespace(list_.students[firstRow + i].name));
        const QString by = QStringOfUtf8(TrimWhitespace(block.records[i].front()));
        if (!name.isEmpty() && !by.isEmpty() && name != by)
            replaced.push_back({name, by});
    }
    return replaced;
}

void ClassListModel::paste(int firstRow, std::size_t firstTask, const PastedBlock &block)
{
    if (block.records.empty())
        return;
    // A row past the end becomes rowCount(), which appends the block directly after the last row
    // without leaving a hole.
    firstRow = std::clamp(firstRow, 0, rowCount());
    const bool names = writesNames(block);
    const std::vector<Task> &tasks = list_.tasks;
    // Starts from copies of the present rows, so that what the block does not reach, such as an
    // empty name field or tasks left of firstTask, keeps its text.
    std::vector<Student> rows = rowsFrom(firstRow, block.records.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> &record = block.records[i];
        Student &row = rows[i];
        if (names && !record.front().empty())
            row.name = record.front();
        // The first field that holds points: 1 when field 0 went to the name, otherwise 0.
        std::size_t field = names ? 1 : 0;
        if (tasks.empty()) {
            // Fields after the points (a pasted "Note" column) are left.
            if (field < record.size())
                row.points = record[field];
            continue;
        }
        // Field and task advance together until either runs out. With names, firstTask 1 and three
        // tasks, the record {name, "3", "4", "5"} sets cells 1 and 2 to 3 and 4 and leaves the 5.
        for (std::size_t task = firstTask; field < record.size() && task < tasks.size(); ++field, ++task)
            row.cells[task] = record[field];
        rescore(row, tasks);
    }
    // Only rows that exist can be replaced; the others are added. In a list of 5 rows, 3 records
    // from row 3 on replace 2 rows and add 1.
    const int replaced = std::min(rowCount() - firstRow, static_cast<int>(rows.size()));
    history_.push(new Change(*this, firstRow, replaced, std::move(rows)));
}

// Becomes a single step over the smallest run of rows that covers the selection. With cells chosen
// in rows 2 and 5 the step holds rows 2 to 5, and rows 3 and 4 go back unchanged.
bool ClassListModel::clearCells(const QModelIndexList &cells)
{
    // Start values that no valid cell leaves in place: if none is found, last stays below first
    // and the function ends without a step.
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
    std::vector<Student> rows = rowsFrom(first, static_cast<std::size_t>(last - first + 1));
    bool cleared = false;
    for (const QModelIndex &cell : cells) {
        if (!cell.isValid() || cell.row() >= rowCount())
            continue;
        Student &row = rows[static_cast<std::size_t>(cell.row() - first)];
        std::string *text = editableText(row, cell.column());
        // Null for the grade and, with tasks, for the points, which are a sum. Cells already empty
        // do not count as cleared, so a selection without text adds no step to the history.
        if (!text || text->empty())
            continue;
        text->clear();
        if (!list_.tasks.empty())
            rescore(row, list_.tasks);
        cleared = true;
    }
    if (cleared)
        history_.push(new Change(*this, first, last - first + 1, std::move(rows)));
    return cleared;
}

// Each new column fetches its cells through edit.from, the index of the task in the old order.
// Cells {"1", "2", "3"} with from values 2, none and 0 become {"3", "", "1"}; the old task 1 is
// dropped but comes back with undo, because the step keeps the old rows and tasks.
void ClassListModel::setTasks(const std::vector<TaskEdit> &tasks)
{
    std::vector<Task> columns;
    // columns.size() is read before the element is added, so it is the index of the new task, as
    // Task::column has to be.
    for (const TaskEdit &edit : tasks)
        columns.push_back({edit.name, edit.maximum, columns.size()});
    std::vector<Student> rows = list_.students;
    for (Student &row : rows) {
        std::vector<std::string> cells;
        cells.reserve(tasks.size());
        // A new task, or an index beyond the row's cells, gives an empty cell.
        for (const TaskEdit &edit : tasks)
            cells.push_back(edit.from && *edit.from < row.cells.size() ? row.cells[*edit.from] : std::string());
        // Replaced only once all cells are copied, because the loop above still reads the old
        // order from row.cells.
        row.cells = std::move(cells);
        // Without tasks the sum stays as the points typed; with them it is made again.
        if (!columns.empty())
            rescore(row, columns);
    }
    history_.push(new Change(*this, std::move(columns), std::move(rows)));
}

// Blank cells do not count, and a task index beyond a row's cells gives false rather than an
// access out of range.
bool ClassListModel::taskHoldsPoints(std::size_t task) const
{
    return std::any_of(list_.students.begin(), list_.students.end(), [task](const Student &row) {
        return task < row.cells.size() && !IsBlank(row.cells[task]);
    });
}

bool ClassListModel::anyPointsTyped() const
{
    return std::any_of(list_.students.begin(), list_.students.end(),
                       [](const Student &row) { return !IsBlank(row.points); });
}

// Tasks start at column 1, after the name. With 2 tasks, columns 1 and 2 give tasks 0 and 1, while
// 3 (points) and 4 (grade) give none. Without tasks every column gives none.
std::optional<std::size_t> ClassListModel::taskOfColumn(int column) const
{
    if (column < 1 || column > static_cast<int>(list_.tasks.size()))
        return std::nullopt;
    return static_cast<std::size_t>(column - 1);
}

// Takes the tasks as an argument instead of reading list_.tasks, because setClassList() and
// setTasks() score rows for tasks that enter the list only with the push that follows. Call it
// only with tasks: without them the points are typed text that this would overwrite.
void ClassListModel::rescore(Student &student, const std::vector<Task> &tasks)
{
    student.points = StudentPoints(tasks, student.cells, LocaleDecimalSeparator());
}

// Scores against the tasks now in the list, so the student's cells must already match them.
// Without tasks it gives an empty score, which keeps scores_ at one entry per row.
TaskScore ClassListModel::scoreOf(const Student &student) const
{
    return list_.tasks.empty() ? TaskScore{} : ScoreStudent(list_.tasks, student.cells);
}

// Points into the student passed in, which the callers take from a copy of the rows, so writing
// through it does not touch the list. The pointer holds only until that copy is moved into a
// Change.
std::string *ClassListModel::editableText(Student &student, int column)
{
    if (column == NameCol)
        return &student.name;
    // Asked before PointsCol, because with tasks column 1 is the first task and not the points.
    if (const std::optional<std::size_t> task = taskOfColumn(column))
        return &student.cells[*task];
    return list_.tasks.empty() && column == PointsCol ? &student.points : nullptr;
}

// The row numbers in graded->students index shown_ directly, so the grades must belong to the list
// as it stands, without changes in between. Rows that graded does not name end up with no grade
// and the status NoKey.
void ClassListModel::showGrades(const std::optional<GradedClass> &graded, int maxPoints)
{
    // Has to come before the copy below: it can change the number of rows, and before and shown_
    // are compared row by row.
    keepOneEmptyRowAtEnd();
    maxPoints_ = maxPoints;
    std::vector<Shown> before = shown_;
    for (Shown &shown : shown_) {
        shown.grade.clear();
        shown.inGap = false;
        shown.status = ScoreStatus::NoKey;
    }
    if (graded) {
        for (std::size_t i = 0; i < graded->students.size(); ++i) {
            Shown &shown = shown_[graded->students[i]];
            const ScoreGrade &grade = graded->results.grades[i];
            shown.grade = graded->grades[i];
            shown.inGap = grade.inGap;
            shown.status = grade.status;
        }
    }
    // Only the grades that changed: a view repaints all it is told of.
    const auto same = [](const Shown &a, const Shown &b) {
        return a.grade == b.grade && a.inGap == b.inGap && a.status == b.status;
    };
    // Gathers neighbouring changed rows into one signal. If rows 1, 2 and 4 changed, it reports 1
    // to 2 and then 4 alone. The points column is included because without tasks its problem mark
    // follows the status.
    const int rows = rowCount();
    for (int first = 0; first < rows; ++first) {
        int end = first;
        while (end < rows && !same(before[end], shown_[end]))
            ++end;
        if (end > first)
            emit dataChanged(index(first, pointsColumn()), index(end - 1, gradeColumn()));
        // The row at end is either unchanged or past the last one, so the loop's own increment may
        // skip it.
        first = end;
    }
}

// Joins the three parallel vectors by row. The grade is the one from the last showGrades(), while
// the task points come from scores_, so after an edit it should be called only once the class is
// graded again.
std::vector<StudentTaskResult> ClassListModel::studentResults(char decimalSeparator) const
{
    std::vector<StudentTaskResult> students;
    for (std::size_t row = 0; row < list_.students.size(); ++row) {
        const Shown &shown = shown_[row];
        if (shown.status != ScoreStatus::Graded)
            continue;
        const Student &graded = list_.students[row];
        StudentTaskResult &student = students.emplace_back();
        student.name = QStringOfUtf8(TrimWhitespace(graded.name));
        for (std::size_t task = 0; task < list_.tasks.size(); ++task) {
            student.tasks.push_back({QStringOfUtf8(list_.tasks[task].name),
                                     QString::fromStdString(scores_[row].points[task].Text(decimalSeparator)),
                                     QString::fromStdString(list_.tasks[task].maximum.Text(decimalSeparator))});
        }
        student.total = QStringOfUtf8(TrimWhitespace(graded.points));
        student.grade = QStringOfUtf8(shown.grade);
        student.points = scores_[row].total;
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

// Works directly on the list, outside the history, so it adds no step. From a filled row followed
// by three empty ones it removes two. Each end row is inserted or removed in all three vectors
// between the begin and end calls, as views may read the model as soon as the end call signals.
void ClassListModel::keepOneEmptyRowAtEnd()
{
    const std::vector<Student> &students = list_.students;
    int rows = rowCount();
    while (rows >= 2 && IsEmptyStudent(students[rows - 1]) && IsEmptyStudent(students[rows - 2]))
        --rows;
    if (rows < rowCount()) {
        beginRemoveRows({}, rows, rowCount() - 1);
        list_.students.resize(static_cast<std::size_t>(rows));
        scores_.resize(static_cast<std::size_t>(rows));
        shown_.resize(static_cast<std::size_t>(rows));
        endRemoveRows();
    }
    // Also true for a list without any rows, such as an empty ClassList just loaded, so there is a
    // row to type into.
    if (students.empty() || !IsEmptyStudent(students.back())) {
        beginInsertRows({}, rowCount(), rowCount());
        list_.students.push_back(emptyRow());
        scores_.push_back(scoreOf(list_.students.back()));
        shown_.emplace_back();
        endInsertRows();
    }
}

// Gives the row a cell for each task, so that code indexing cells by task may use it at once.
Student ClassListModel::emptyRow() const
{
    Student row;
    row.cells.resize(list_.tasks.size());
    return row;
}

// Returns exactly count rows, whatever the list holds. In a list of 5 rows, asking for 3 from row
// 4 gives row 4 and two empty ones. The list itself does not grow until the rows are pushed.
std::vector<Student> ClassListModel::rowsFrom(int first, std::size_t count) const
{
    const auto begin = list_.students.begin() + std::min(first, rowCount());
    std::vector<Student> rows(begin, begin + std::min<std::ptrdiff_t>(list_.students.end() - begin, count));
    rows.resize(count, emptyRow());
    return rows;
}

// Works in three parts: rows in both old and new are exchanged in place, then surplus new rows are
// inserted, or surplus old rows removed. For 3 students over 1 row from row 4 on, row 4 is
// exchanged and rows 5 and 6 are inserted. What it returns goes back into the Change for the
// opposite direction.
std::vector<Student> ClassListModel::replaceRows(int first, int count, std::vector<Student> students)
{
    // Empty rows that showGrades() took from the end come back first.
    if (first > rowCount()) {
        beginInsertRows({}, rowCount(), first - 1);
        list_.students.resize(static_cast<std::size_t>(first), emptyRow());
        scores_.resize(static_cast<std::size_t>(first), scoreOf(emptyRow()));
        shown_.resize(static_cast<std::size_t>(first));
        endInsertRows();
    }
    // Trimming may have removed some of the rows the step counted; only those still present can be
    // taken.
    count = std::min(count, rowCount() - first);
    const int added = static_cast<int>(students.size());
    const int kept = std::min(count, added);
    std::vector<Student> taken;
    taken.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < kept; ++i) {
        const std::size_t row = static_cast<std::size_t>(first + i);
        Student &put = students[static_cast<std::size_t>(i)];
        // The grade shown stays; the cells' marks follow the cells.
        scores_[row] = scoreOf(put);
        taken.push_back(std::exchange(list_.students[row], std::move(put)));
    }
    // Ends at the points column, since the grades of these rows are left as they are.
    if (kept > 0)
        emit dataChanged(index(first, NameCol), index(first + kept - 1, pointsColumn()));
    // Computes the iterator anew on each call, because inserting and erasing invalidate earlier
    // ones.
    const auto at = [this, first](int offset) { return list_.students.begin() + first + offset; };
    if (added > count) {
        beginInsertRows({}, first + count, first + added - 1);
        // Scored before the students are moved into the list, since a moved-from student has no
        // cells left to score.
        std::vector<TaskScore> scores;
        for (auto student = students.begin() + kept; student != students.end(); ++student)
            scores.push_back(scoreOf(*student));
        list_.students.insert(at(count), std::make_move_iterator(students.begin() + kept),
                              std::make_move_iterator(students.end()));
        scores_.insert(scores_.begin() + first + count, std::make_move_iterator(scores.begin()),
                       std::make_move_iterator(scores.end()));
        shown_.insert(shown_.begin() + first + count, static_cast<std::size_t>(added - count), Shown{});
        endInsertRows();
    } else if (count > added) {
        beginRemoveRows({}, first + added, first + count - 1);
        // The rows are moved out before the erase, so that undo can bring them back.
        taken.insert(taken.end(), std::make_move_iterator(at(added)), std::make_move_iterator(at(count)));
        list_.students.erase(at(added), at(count));
        scores_.erase(scores_.begin() + first + added, scores_.begin() + first + count);
        shown_.erase(shown_.begin() + first + added, shown_.begin() + first + count);
        endRemoveRows();
    }
    return taken;
}

// Leaves the former tasks and students in the arguments, which belong to the Change, ready for the
// next swap. The grades are dropped, so the grade column stays empty until the next showGrades().
void ClassListModel::swapList(std::vector<Task> &tasks, std::vector<Student> &students)
{
    beginResetModel();
    std::swap(list_.tasks, tasks);
    std::swap(list_.students, students);
    // Needs the new tasks and students together, hence after both swaps.
    scores_ = ScoreStudents(list_);
    shown_.assign(list_.students.size(), Shown{});
    endResetModel();
    // Follows endResetModel() because it announces its own row changes, which must not be nested
    // in a reset.
    keepOneEmptyRowAtEnd();
}

// Zero below a valid parent, as Qt expects of a table whose cells have no children.
int ClassListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(list_.students.size());
}

int ClassListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gradeColumn() + 1;
}

QVariant ClassListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    const Student &student = list_.students[row];
    const Shown &shown = shown_[row];
    const std::optional<std::size_t> task = taskOfColumn(index.column());
    // A gap marks only the grade column and a problem only a task or points column, so no cell has
    // both.
    const bool gap = index.column() == gradeColumn() && shown.inGap;
    const std::optional<CellProblem> problem = problemOf(row, index.column());
    // All four branches are existing strings in the list or in shown_, so the reference binds
    // without a copy. The task is tested first, as in editableText().
    const std::string &text = task                             ? student.cells[*task]
                              : index.column() == NameCol        ? student.name
                              : index.column() == pointsColumn() ? student.points
                                                                 : shown.grade;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QStringOfUtf8(text);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (problem)
            return ProblemToolTip(problem->status, problem->maximum);
        return gap ? QVariant(GapToolTip) : QVariant();
    case Qt::AccessibleTextRole:
        // A screen reader says why, as the sign shows it.
        if (problem)
            return QStringLiteral("%1, %2").arg(QStringOfUtf8(text), QStringOfUtf8(NotGradedText(problem->status)));
        // Without a text of its own for accessibility, Qt falls back to the displayed text.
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

// Edits a copy of the one row and lets the push write it back; replaceRows() then emits
// dataChanged(), so it is not emitted here. Text that is unchanged counts as accepted but makes no
// step and no edited() signal.
bool ClassListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    std::vector<Student> rows = rowsFrom(index.row(), 1);
    std::string *text = editableText(rows.front(), index.column());
    if (!text)
        return false;
    const std::string typed = value.toString().toStdString();
    if (*text == typed)
        return true;
    *text = typed;
    // Only this row is scored again; the class is graded once per burst of edits.
    if (taskOfColumn(index.column()))
        rescore(rows.front(), list_.tasks);
    history_.push(new Change(*this, index.row(), 1, std::move(rows)));
    // After the push, so that a receiver reading classList() finds the new text.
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
        return QStringOfUtf8(TaskHeader(list_.tasks[*task], LocaleDecimalSeparator()));
    if (section == pointsColumn())
        return QStringLiteral("Punkte");
    if (section == gradeColumn())
        return QStringLiteral("Note");
    return {};
}

// Draws on two sources. A task cell is judged by scores_, which follows each edit at once, and a
// row marks at most the one task its score names. Typed points are judged by the status of the
// last showGrades(), so their mark changes only with the next grading.
std::optional<ClassListModel::CellProblem> ClassListModel::problemOf(std::size_t row, int column) const
{
    const Shown &shown = shown_[row];
    if (const std::optional<std::size_t> task = taskOfColumn(column)) {
        const std::optional<TaskProblem> &cell = scores_[row].problem;
        if (!cell || cell->task != *task)
            return std::nullopt;
        return CellProblem{cell->status,
                           QString::fromStdString(list_.tasks[*task].maximum.Text(LocaleDecimalSeparator()))};
    }
    // Typed points are checked by grading; with tasks they are the sum of checked cells.
    const bool badPoints = list_.tasks.empty() && column == PointsCol &&
                           (shown.status == ScoreStatus::Unreadable || shown.status == ScoreStatus::Negative ||
                            shown.status == ScoreStatus::AboveMaximum);
    if (!badPoints)
        return std::nullopt;
    return CellProblem{shown.status, QString::number(maxPoints_)};
}

// Not a step of the history and no edited() signal: the rows hold nothing yet, and the next
// showGrades() removes surplus ones at the end. row may equal rowCount(), which appends.
bool ClassListModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    beginInsertRows({}, row, row + count - 1);
    list_.students.insert(list_.students.begin() + row, static_cast<std::size_t>(count), emptyRow());
    scores_.insert(scores_.begin() + row, static_cast<std::size_t>(count), scoreOf(emptyRow()));
    shown_.insert(shown_.begin() + row, static_cast<std::size_t>(count), Shown{});
    endInsertRows();
    return true;
}

// Allows editing in the same columns for which editableText() returns a string; change the two
// together, or a cell opens an editor whose text setData() refuses.
Qt::ItemFlags ClassListModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool editable = index.column() == NameCol || taskOfColumn(index.column()) ||
                          (list_.tasks.empty() && index.column() == PointsCol);
    return editable ? flags | Qt::ItemIsEditable : flags;
}

} // namespace zensurex
