// The tasks of a test: name and maximum each, in the order the grid shows
// them. Each row remembers the task it came from, so that the window moves
// the points with a renamed or reordered task and drops a removed one's.
#pragma once

#include "class_list_model.h"
#include "ui_task_dialog.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

namespace zensurex {

class TaskDialog : public QDialog, public Ui::TaskDialog {
    Q_OBJECT

public:
    // holdsPoints tells whether a task of the list holds a student's points.
    TaskDialog(QWidget *parent, const std::vector<Task> &tasks, std::optional<int> keyMaximum,
               std::function<bool(std::size_t)> holdsPoints);

    // The tasks as accepted.
    const std::vector<TaskEdit> &Tasks() const { return accepted_; }

    void AddTask();
    // Asks first when the task holds points.
    void RemoveTask();
    void MoveTask(int by);
    // Refuses with a message naming the first task whose name or maximum cannot stand.
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowSum();

    std::optional<int> keyMaximum_;   // none before the first calculation
    std::function<bool(std::size_t)> holdsPoints_;
    std::vector<TaskEdit> accepted_;
};

} // namespace zensurex
