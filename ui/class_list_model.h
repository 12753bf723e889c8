// The class list of the Notenspiegel: the ClassList value, a student per
// row, shown with the grade the key gives. With tasks, a column per task
// stands between name and points, and the points are the sum of the task
// cells. One empty row stays at the end to type into. Every change of the
// names, points, task cells and tasks is a step of the list's history, to
// be undone and redone.
#pragma once

#include "class_grading.h"
#include "class_list.h"
#include "class_list_csv.h"
#include "class_results.h"
#include "pasted_block.h"
#include "task_scores.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QUndoStack>
#include <QIcon>

#include <optional>
#include <vector>

namespace zensurex {

// A task as the task dialog hands it back: where its points come from.
struct TaskEdit {
    std::string name;
    ExactDecimal maximum;
    std::optional<std::size_t> from;   // the task it was before, none for a new one
};

// What a result slip needs of one graded student.
struct TaskPointsText {
    QString task;
    QString points;    // with as few decimals as needed, "0" for an empty cell
    QString maximum;
};
struct StudentTaskResult {
    QString name;
    std::vector<TaskPointsText> tasks;
    QString total;
    QString grade;
    ExactDecimal points;   // the total, exact, for its share of the maximum
};

// A name that a paste would put in place of another one.
struct ReplacedName {
    QString name;
    QString by;
};

class ClassListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The columns without tasks; with them, pointsColumn() and gradeColumn().
    enum Column { NameCol = 0, PointsCol = 1, GradeCol = 2 };

    ClassListModel(QObject *parent = nullptr);

    // A student per row, as typed: the rows left empty are empty students
    // (IsEmptyStudent), the last row among them.
    const ClassList &classList() const { return list_; }
    // Replaces the list and its tasks, one step of the history.
    void setClassList(const ClassList &list);
    // The rows that are not empty as the file holds them, with their grades.
    std::vector<ClassListRow> filledRows() const;
    // Writes the block from the row on, a record a row: its first field to
    // the name when the block's first column is names (an empty one leaves
    // the name standing), the next to the points or, with tasks, each to a
    // task from firstTask on; fields with no column to go to are left.
    void paste(int firstRow, std::size_t firstTask, const PastedBlock &block);
    // The names the same paste would replace by others, in list order.
    QList<ReplacedName> replacedNames(int firstRow, const PastedBlock &block) const;
    // Empties the names and points among the cells; false when none held text.
    bool clearCells(const QModelIndexList &cells);

    const std::vector<Task> &tasks() const { return list_.tasks; }
    // Takes the tasks in their new order; the points of a task move with
    // it, those of a task left out are dropped.
    void setTasks(const std::vector<TaskEdit> &tasks);
    // Each change by the functions above and each typed cell is a step;
    // undone, the list holds again exactly what it held before. The rows
    // are graded again by the next showGrades().
    QUndoStack &history() { return history_; }
    bool taskHoldsPoints(std::size_t task) const;
    // Some row's points field holds text; with tasks it is the tasks' sum.
    bool anyPointsTyped() const;
    int pointsColumn() const { return static_cast<int>(list_.tasks.size()) + 1; }
    int gradeColumn() const { return static_cast<int>(list_.tasks.size()) + 2; }
    // The column of the task, or none for the name, points and grade.
    std::optional<std::size_t> taskOfColumn(int column) const;

    // ScoreStudents(classList()), kept up to date for GradeClassList.
    const std::vector<TaskScore> &scores() const { return scores_; }
    // Shows the grades GradeClassList gave classList() by a key of
    // maxPoints, or empties them without one, and keeps one empty row at the end.
    void showGrades(const std::optional<GradedClass> &graded, int maxPoints);
    // The graded students in list order.
    std::vector<StudentTaskResult> studentResults(char decimalSeparator) const;
    // How a grade in a gap is marked besides "(Lücke)" and the tool tip.
    void setGapColours(const QBrush &background, const QBrush &text);
    // How a cell the student cannot be graded by (a task's or the points) is
    // marked besides its tool tip: its colours, and a sign that needs none.
    void setProblemMarks(const QBrush &background, const QBrush &text, const QIcon &sign);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Empty rows, for the cursor to move into below the last one.
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;

signals:
    // The user changed a name or points in a cell (not a paste, a file or a grade).
    void edited();

private:
    class Change;
    // What the last showGrades() gave a row.
    struct Shown {
        std::string grade;
        bool inGap = false;
        ScoreStatus status = ScoreStatus::NoKey;   // NoKey without a key
    };
    // Why a cell keeps its student ungraded, and the maximum it was checked against.
    struct CellProblem {
        ScoreStatus status;
        QString maximum;
    };
    void keepOneEmptyRowAtEnd();
    // Whether the block's first column goes to the names here.
    bool writesNames(const PastedBlock &block) const;
    // Copies of the students from `first` on, as many as asked, new empty ones past the end.
    std::vector<Student> rowsFrom(int first, std::size_t count) const;
    // Puts the students in place of `count` rows from `first` on and
    // returns those it took; the grades shown stay until the next showGrades().
    std::vector<Student> replaceRows(int first, int count, std::vector<Student> students);
    // Swaps the whole list with these tasks and students.
    void swapList(std::vector<Task> &tasks, std::vector<Student> &students);
    Student emptyRow() const;
    TaskScore scoreOf(const Student &student) const;
    // Sets a student's points to the sum of its task cells.
    static void rescore(Student &student, const std::vector<Task> &tasks);
    std::string *editableText(Student &student, int column);
    std::optional<CellProblem> problemOf(std::size_t row, int column) const;

    ClassList list_{{}, {}, std::vector<Student>(1)};   // each task's column is its index in Student::cells
    std::vector<TaskScore> scores_{1};                   // one per row, for the cells' marks and the grading
    std::vector<Shown> shown_{1};                        // one per row
    int maxPoints_ = 0;   // the key's of the last showGrades()
    QBrush gapBackground_;
    QBrush gapText_;
    QBrush problemBackground_;
    QBrush problemText_;
    QUndoStack history_;
    QIcon problemSign_;
};

} // namespace zensurex
