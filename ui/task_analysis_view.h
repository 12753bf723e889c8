// The task analysis on screen: the notice above a table of the tasks and
// the whole test, each rate on a bar of its length with the number on it.
#pragma once

#include "task_analysis_model.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TaskAnalysisView;
}

namespace zensurex {

class TaskAnalysisView : public QWidget {
    Q_OBJECT

public:
    explicit TaskAnalysisView(QWidget *parent = nullptr);
    ~TaskAnalysisView() override;

    // Shows the analysis; nullopt empties the table and hides the notice.
    void setAnalysis(const std::optional<TaskAnalysis> &analysis);
    const TaskAnalysisModel &model() const { return model_; }

private:
    std::unique_ptr<Ui::TaskAnalysisView> ui_;
    TaskAnalysisModel model_;
};

} // namespace zensurex
