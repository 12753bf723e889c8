// The class list of the Notenspiegel: name and points as the teacher typed
// or pasted them, and the grade the key gives. With tasks, a column per
// task stands between name and points, and the points are the sum of the
// task cells. One empty row stays at the end to type into. Every change of
// the names, points, task cells and tasks is a step of the list's history,
// to be undone and redone.
#pragma once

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

    // The rows that hold a name or points, trimmed, with their grades.
    std::vector<ClassListRow> filledRows() const;
    // Replaces the list and its tasks, one step of the history.
    void setClassList(const ClassList &list);
    // Writes the block from the row on, a record a row: its first field to
    // the name when the block's first column is names (an empty one leaves
    // the name standing), the next to the points or, with tasks, each to a
    // task from firstTask on; fields with no column to go to are left.
    void paste(int firstRow, std::size_t firstTask, const PastedBlock &block);
    // The names the same paste would replace by others, in list order.
    QList<ReplacedName> replacedNames(int firstRow, const PastedBlock &block) const;
    // Empties the names and points among the cells; false when none held text.
    bool clearCells(const QModelIndexList &cells);

    const std::vector<Task> &tasks() const { return tasks_; }
    // Takes the tasks in their new order; the points of a task move with
    // it, those of a task left out are dropped.
    void setTasks(const std::vector<TaskEdit> &tasks);
    // Each change by the functions above and each typed cell is a step;
    // undone, the list holds again exactly what it held before. The rows
    // are graded again by the next grade().
    QUndoStack &history() { return history_; }
    bool taskHoldsPoints(std::size_t task) const;
    // Some row's points field holds text; with tasks it is the tasks' sum.
    bool anyPointsTyped() const;
    int pointsColumn() const { return static_cast<int>(tasks_.size()) + 1; }
    int gradeColumn() const { return static_cast<int>(tasks_.size()) + 2; }
    // The column of the task, or none for the name, points and grade.
    std::optional<std::size_t> taskOfColumn(int column) const;

    // Grades every filled row by the key, or empties the grades without
    // one (null), and keeps one empty row at the end. Returns the class's results.
    ClassResults grade(const GradeKey *key);
    // The tasks' analysis over the rows the last grade() graded by the key.
    TaskAnalysis analyse(const GradeKey &key, const ClassResults &results) const;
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
    struct Row {
        QString name;
        QString points;                // with tasks, PointsText of the score
        std::vector<QString> cells;    // one per task, as typed
        TaskScore score;
        QString grade;
        bool inGap = false;
        ScoreStatus status = ScoreStatus::NoKey;   // of the last grade(); NoKey without a key
        bool isEmpty() const;
    };
    // What the grade column, and the points' mark, show of a row.
    struct ShownGrade {
        QString grade;
        bool inGap = false;
        ScoreStatus status = ScoreStatus::NoKey;
        bool operator==(const ShownGrade &) const = default;
    };
    // Why a cell keeps its student ungraded, and the maximum it was checked against.
    struct CellProblem {
        ScoreStatus status;
        QString maximum;
    };
    void keepOneEmptyRowAtEnd();
    // Whether the block's first column goes to the names here.
    bool writesNames(const PastedBlock &block) const;
    // Copies of the rows from `first` on, as many as asked, new empty ones past the end.
    std::vector<Row> rowsFrom(int first, std::size_t count) const;
    // Puts the rows in place of `count` rows from `first` on and returns
    // those it took; the grades shown stay until the next grade().
    std::vector<Row> replaceRows(int first, int count, std::vector<Row> rows);
    Row emptyRow() const;
    // Scores the row's task cells again and sets its points to their sum.
    static void rescore(Row &row, const std::vector<Task> &tasks);
    QString *editableText(Row &row, int column);
    std::optional<CellProblem> problemOf(const Row &row, int column) const;

    std::vector<Task> tasks_;   // each task's column is its index in Row::cells
    std::vector<Row> rows_{1};
    std::vector<std::size_t> gradedRows_;   // the rows of the last grade(), in score order
    int maxPoints_ = 0;                     // the key's of the last grade()
    QBrush gapBackground_;
    QBrush gapText_;
    QBrush problemBackground_;
    QBrush problemText_;
    QUndoStack history_;
    QIcon problemSign_;
};

} // namespace zensurex
