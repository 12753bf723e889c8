// MainWindow and the percentage key: the template's choice, the scale a
// printed key fixes, and the own percentages, kept while a printed key's
// are shown in their place.
#include "main_window.h"

#include "grade_table_model.h"

#include <QSignalBlocker>

namespace zensurex {
namespace {

std::vector<std::string> ColumnTexts(const GradeTableView &grid, int col)
{
    std::vector<std::string> texts;
    // Row 0 is the header: a grid of 7 rows gives 6 texts.
    for (int row = 1; row < grid.rowCount(); ++row)
        texts.push_back(grid.cell(col, row).toStdString());
    return texts;
}

// Missing percentages become empty cells: 6 labels with 4 percentages make 7 rows, the header
// included, with column 1 blank in rows 5 and 6.
void ShowRows(GradeTableView &grid, const std::vector<std::string> &labels, const PercentTable &percents,
              bool editable)
{
    grid.gradeModel().setEditable(editable);
    grid.setRowCount(static_cast<int>(labels.size()) + 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.setCell(0, row, QString::fromStdString(labels[i]));
        grid.setCell(1, row, i < percents.size() ? QString::fromStdString(percents[i]) : QString());
    }
}

struct LabelledPercents {
    std::vector<std::string> labels;
    PercentTable percents;
};

LabelledPercents Split(const std::vector<PercentRow> &rows)
{
    LabelledPercents split;
    for (const PercentRow &row : rows) {
        split.labels.push_back(row.label.str());
        split.percents.push_back(row.percent);
    }
    return split;
}

} // namespace

// While the own key is shown, the cells are current and ownPercents_ may lag behind them; under a
// printed key the cells hold its percentages, and ownPercents_ keeps the teacher's.
PercentTable MainWindow::OwnPercents() const
{
    return shownTemplate_ == PercentTemplate::Own ? ColumnTexts(*tblPercentKey, 1) : ownPercents_;
}

void MainWindow::SetOwnPercents(const PercentTable &percents)
{
    // Brings ownLabels_ to the scale now set, which the length check below relies on. That check
    // compares the number of entries, not the labels.
    ShowPercentTable(ReadKeySettings());
    if (percents.size() != ownLabels_.size())
        return;   // kept for another scale
    ownPercents_ = percents;
    if (shownTemplate_ == PercentTemplate::Own)
        ShowRows(*tblPercentKey, ownLabels_, ownPercents_, true);
}

void MainWindow::ShowPercentTable(const KeySettings &settings)
{
    // shownTemplate_ still names what the last call put into the grid, so this has to run before
    // it is reassigned; otherwise a printed key's percentages could be taken for the teacher's, or
    // typed ones lost.
    if (shownTemplate_ == PercentTemplate::Own)
        ownPercents_ = ColumnTexts(*tblPercentKey, 1);   // as the user left them
    // The labels are worked out as for the own key even when a printed one is chosen, so that a
    // change of scale is noticed in both cases.
    KeySettings own = settings;
    own.percentTemplate = PercentTemplate::Own;
    LabelledPercents equalSteps = Split(PercentRows(own));
    // Another scale: the own table starts again from equal steps.
    if (equalSteps.labels != ownLabels_) {
        ownLabels_ = std::move(equalSteps.labels);
        ownPercents_ = std::move(equalSteps.percents);
    }
    shownTemplate_ = settings.percentTemplate;
    if (shownTemplate_ == PercentTemplate::Own) {
        ShowRows(*tblPercentKey, ownLabels_, ownPercents_, true);
        return;
    }
    const LabelledPercents printed = Split(PercentRows(settings));
    ShowRows(*tblPercentKey, printed.labels, printed.percents, false);
}

// Does nothing unless the percentage key is chosen with a printed template; otherwise the scale
// controls keep what the user set.
void MainWindow::ShowTemplateScale()
{
    const KeySettings settings = ReadKeySettings();
    if (settings.distribution != Distribution::PercentKey || settings.percentTemplate == PercentTemplate::Own)
        return;
    const KeySettings fixed = WithTemplateScale(settings);
    // The caller answers once for the whole scale.
    const QSignalBlocker blockScheme(rdbMarkType);
    const QSignalBlocker blockIntermediate(cbxMiddleSteps);
    const QSignalBlocker blockPlusMinus(cbxAdditionalSteps);
    const QSignalBlocker blockOnePlus(cbxAdditionalSteps_1plus);
    const QSignalBlocker blockSixPlus(cbxAdditionalSteps_6plus);
    rdbMarkType->setItemIndex(static_cast<int>(fixed.scheme));
    cbxMiddleSteps->setChecked(fixed.intermediateGrades);
    cbxAdditionalSteps->setChecked(fixed.plusMinusGrades);
    cbxAdditionalSteps_1plus->setChecked(fixed.onePlus);
    cbxAdditionalSteps_6plus->setChecked(fixed.sixPlus);
}

} // namespace zensurex
