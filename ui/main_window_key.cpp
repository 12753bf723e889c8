// MainWindow and the engine: the settings a key is made from, and the
// key, the report and the user table shown as the engine computed them.
#include "main_window.h"

#include "calculation.h"
#include "class_results.h"
#include "decimal_separator.h"
#include "engine_error.h"
#include "grade_table_model.h"
#include "guarded.h"
#include "message_box.h"
#include "result_page.h"
#include "user_table.h"

namespace zensurex {
namespace {

void ShowMessages(const std::vector<std::string> &messages)
{
    for (const std::string &text : messages)
        ShowInformation(QString::fromStdString(text));
}

// The grid's rows below its header as given, one empty row at least.
void ShowRows(GradeTableView &grid, const UserTable &rows, int cols)
{
    grid.setColCount(cols);
    grid.gradeModel().setGradeRows(rows);
}

} // namespace

KeySettings MainWindow::ReadKeySettings() const
{
    KeySettings settings;
    settings.maxPoints = edtMaxPoints->value();
    settings.distribution = DistributionFromIndex(rdbCalcType->itemIndex());
    settings.scheme = SchemeFromIndex(rdbMarkType->itemIndex());
    settings.intermediateGrades = cbxMiddleSteps->isChecked();
    settings.plusMinusGrades = cbxAdditionalSteps->isChecked();
    settings.onePlus = cbxAdditionalSteps_1plus->isChecked();
    settings.sixPlus = cbxAdditionalSteps_6plus->isChecked();
    // While the box is unticked the number in edtMaxValue is ignored and bonusPoints stays as
    // KeySettings starts it; minimumPoints follows cbxMinValue in the same way.
    if (cbxMaxValue->isChecked())
        settings.bonusPoints = edtMaxValue->value();
    if (cbxMinValue->isChecked())
        settings.minimumPoints = edtMinValue->value();
    // The grade last kept in MiddleGradeText and the text now standing in edtMiddle can differ, so
    // the engine gets both, and Calculate writes each back to its own place.
    settings.gradeAtHalf = MiddleGradeText.toStdString();
    settings.gradeAtHalfShown = edtMiddle->currentText().toStdString();
    settings.decimalSeparator = LocaleDecimalSeparator();
    settings.percentTemplate = PercentTemplateFromIndex(cmbPercentTemplate->currentIndex());
    settings.roundNearest = cbxRoundNearest->isChecked();
    return settings;
}

// Settings that fail their checks leave the table, the report and LastCalculation of the earlier
// key alone, so that CurrentKey does not pair old rows with new settings.
void MainWindow::Calculate()
{
    const KeySettings settings = ReadKeySettings();
    tblPercentKey->commitOpenEditor();   // F5 while typing a percentage takes it
    const KeyResult result = CalculateKey(settings, tblUserDefined->gradeModel().gradeRows(), OwnPercents());
    if (result.passedChecks) {
        // Comes before the messages, so that the result page is already in front when they appear.
        // PageChanged stays silent here and cannot offer a calculation in the middle of this one.
        ShowPage(pcMain, 1);
        LastCalculation = settings;
    }
    ShowMessages(result.messages);
    if (result.passedChecks) {
        ResultPage &page = Result();
        page.labKeyNotice->hide();
        page.labNotenspiegelLink->show();
        ShowRows(*page.tblResult, TableRows(result.ranges), 4);
        page.txtPrint->clearLines();
        for (const std::string &line : result.report)
            page.txtPrint->appendLine(QString::fromStdString(line));
    }
    if (result.gradeAtHalf)
        MiddleGradeText = QString::fromStdString(*result.gradeAtHalf);
    if (result.gradeAtHalfShown)
        edtMiddle->setEditText(QString::fromStdString(*result.gradeAtHalfShown));
    // Raised last: the messages, the table and the grade fields are already up to date when the
    // error leaves this command.
    if (result.error)
        throw EngineError(*result.error);
}

void MainWindow::PrefillUserTable()
{
    const UserTablePrefill prefill = zensurex::PrefillUserTable(ReadKeySettings());
    ShowMessages(prefill.messages);
    ShowRows(*tblUserDefined, TableRows(prefill.ranges), 3);
    if (prefill.error)
        throw EngineError(*prefill.error);
}

void MainWindow::ResetResultTable()
{
    ShowRows(*Result().tblResult, TableRows({}), 4);
}

// The rows come from the grid, edits included, but maximum and scheme from LastCalculation, as the
// controls may have moved on: after a calculation with 60 points, typing 80 into edtMaxPoints
// still gives a key for 60.
std::optional<CalculatedKey> MainWindow::CurrentKey() const
{
    if (!LastCalculation)
        return std::nullopt;
    return CalculatedKey{ReadGradeKey(ResultRows(), LastCalculation->maxPoints,
                                      LastCalculation->scheme, LocaleDecimalSeparator()),
                         *LastCalculation};
}

void MainWindow::ScheduleKeyAnnouncement()
{
    // An edit arrives cell by cell: announce once, after the burst.
    RunOnceQueued(this, keyAnnouncementScheduled_, [this] {
        // Read when the queued call runs, not when it was scheduled, so the key holds the last
        // edit of the burst.
        if (const std::optional<CalculatedKey> key = CurrentKey())
            emit keyChanged(*key);
    });
}

} // namespace zensurex
