// The class list of the Notenspiegel: name and points as the teacher typed
// or pasted them, and the grade the key gives. With tasks, a column per
// task stands between name and points, and the points are the sum of the
// task cells. One empty row stays at the end to type into.
#pragma once

#include "class_list_csv.h"
#include "class_results.h"
#include "task_scores.h"

#include <QAbstractTableModel>
#include <QBrush>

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

// "A1 (10)": the task's header in the grid and in the CSV file.
QString TaskHeader(const Task &task, char decimalSeparator);
QStringList TaskHeaders(const std::vector<Task> &tasks, char decimalSeparator);

class ClassListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The columns without tasks; with them, pointsColumn() and gradeColumn().
    enum Column { NameCol = 0, PointsCol = 1, GradeCol = 2 };

    ClassListModel(QObject *parent = nullptr);

    // The rows that hold a name or points, trimmed, with their grades.
    QList<ClassListRow> filledRows() const;
    // Replaces the list.
    void setLines(const std::vector<ScoreLine> &lines);
    // Replaces the list by a file's records below its header: the name
    // first, each task's points in the task's column.
    void setTaskRecords(const std::vector<Task> &tasks, const QList<QStringList> &records);
    // Writes the lines from the row on; a line without a name leaves the
    // row's name standing.
    void paste(int firstRow, const std::vector<ScoreLine> &lines);
    // Writes the block of task points from the row and the task on, a name
    // first in each record when withNames.
    void pasteTaskBlock(int firstRow, std::size_t firstTask, const std::vector<std::vector<std::string>> &records,
                        bool withNames);
    // Empties the names and points among the cells; false when none held text.
    bool clearCells(const QModelIndexList &cells);

    const std::vector<Task> &tasks() const { return tasks_; }
    // Takes the tasks in their new order; the points of a task move with
    // it, those of a task left out are dropped.
    void setTasks(const std::vector<TaskEdit> &tasks);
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
    // How a task cell the student cannot be graded by is marked besides its tool tip.
    void setProblemColours(const QBrush &background, const QBrush &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The user changed a name or points in a cell (not a paste, a file or a grade).
    void edited();

private:
    struct Row {
        QString name;
        QString points;                // with tasks, PointsText of the score
        std::vector<QString> cells;    // one per task, as typed
        TaskScore score;
        QString grade;
        bool inGap = false;
        bool graded = false;
        bool isEmpty() const;
    };
    // What the grade column shows of a row.
    struct ShownGrade {
        QString grade;
        bool inGap = false;
        bool graded = false;
        bool operator==(const ShownGrade &) const = default;
    };
    void keepOneEmptyRowAtEnd();
    // Scores the row's task cells again and sets its points to their sum.
    void rescore(Row &row) const;
    QString *editableText(Row &row, int column);

    std::vector<Task> tasks_;   // each task's column is its index in Row::cells
    std::vector<Row> rows_{1};
    std::vector<std::size_t> gradedRows_;   // the rows of the last grade(), in score order
    QBrush gapBackground_;
    QBrush gapText_;
    QBrush problemBackground_;
    QBrush problemText_;
};

} // namespace zensurex
