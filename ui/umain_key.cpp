// TfrmZensurex and the engine: the settings a key is made from, and the
// key, the report and the user table shown as the engine computed them.
#include "umain.h"

#include "calculation.h"
#include "decimal_separator.h"
#include "engine_error.h"
#include "message_box.h"
#include "user_table.h"

namespace zensurex {
namespace {

void ShowMessages(const std::vector<std::string> &messages)
{
    for (const std::string &text : messages)
        ShowInformation(QString::fromStdString(text));
}

// Rows of a grid below its header: one empty row at least; cells the rows
// do not fill stay empty.
void ShowRows(TStringGrid &grid, const UserTable &rows, int cols)
{
    // Three rows give a row count of 4: row 0 is the header, and rows[0] lands in grid row 1.
    grid.setColCount(cols);
    grid.setRowCount(1 + static_cast<int>(rows.size()));
    for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
        const RowCells &cells = rows[row - 1];
        grid.setCell(0, row, QString::fromStdString(cells.label));
        grid.setCell(1, row, QString::fromStdString(cells.from));
        grid.setCell(2, row, QString::fromStdString(cells.to));
        // With cols 4 this empties column 3, so no text of an earlier result stays beside the new
        // rows; with cols 3 it does not run.
        for (int col = 3; col < cols; ++col)
            grid.setCell(col, row, QString());
    }
}

} // namespace

// Gathers the fields into one value, so that the calculation and the prefill work from the same
// reading of the window.
KeySettings TfrmZensurex::ReadKeySettings() const
{
    KeySettings settings;
    settings.maxPoints = edtMaxPoints->value();
    settings.distribution = DistributionFromIndex(rdbCalcType->itemIndex());
    settings.scheme = SchemeFromIndex(rdbMarkType->itemIndex());
    settings.intermediateGrades = cbxMiddleSteps->isChecked();
    settings.plusMinusGrades = cbxAdditionalSteps->isChecked();
    settings.onePlus = cbxAdditionalSteps_1plus->isChecked();
    settings.sixPlus = cbxAdditionalSteps_6plus->isChecked();
    // The bonus and minimum points are taken over only while their boxes are checked; otherwise
    // the settings keep their initial values, whatever the fields show.
    if (cbxMaxValue->isChecked())
        settings.bonusPoints = edtMaxValue->value();
    if (cbxMinValue->isChecked())
        settings.minimumPoints = edtMinValue->value();
    // Two separate texts: the one kept in MiddleGradeText and the one now in the edit field.
    // Calculate can replace either without the other.
    settings.gradeAtHalf = MiddleGradeText.toStdString();
    settings.gradeAtHalfShown = edtMiddle->currentText().toStdString();
    settings.decimalSeparator = LocaleDecimalSeparator();
    return settings;
}

// The way back from ShowRows: starts below the header and takes columns 0 to 2. Blank rows are
// passed on too, and a fourth column is not read.
UserTable TfrmZensurex::GridRows(const TStringGrid &grid)
{
    UserTable rows;
    for (int row = 1; row < grid.rowCount(); ++row)
        rows.push_back({grid.cell(0, row).toStdString(), grid.cell(1, row).toStdString(),
                        grid.cell(2, row).toStdString()});
    return rows;
}

// When the checks fail, LastCalculation, the result table and the report all stay as they were, so
// they still belong together.
void TfrmZensurex::Calculate()
{
    const KeySettings settings = ReadKeySettings();
    const KeyResult result = CalculateKey(settings, GridRows(*tblUserDefined));
    if (result.passedChecks) {
        ShowPage(pcMain, 1);
        LastCalculation = KeyCalculation{settings.maxPoints, settings.scheme,
                                         rdbMarkType->items().value(rdbMarkType->itemIndex())};
    }
    ShowMessages(result.messages);
    if (result.passedChecks) {
        ShowRows(*tblResult, TableRows(result.ranges), 4);
        txtPrint->clearLines();
        for (const std::string &line : result.report)
            txtPrint->appendLine(QString::fromStdString(line));
    }
    if (result.gradeAtHalf)
        MiddleGradeText = QString::fromStdString(*result.gradeAtHalf);
    if (result.gradeAtHalfShown)
        edtMiddle->setEditText(QString::fromStdString(*result.gradeAtHalfShown));
    // Thrown last, so that the messages, the table and the grade texts are already in place when
    // the error leaves.
    if (result.error)
        throw EngineError(*result.error);
}

void TfrmZensurex::PrefillUserTable()
{
    // The qualifier is needed: the member of the same name hides the engine's function.
    const UserTablePrefill prefill = zensurex::PrefillUserTable(ReadKeySettings());
    ShowMessages(prefill.messages);
    ShowRows(*tblUserDefined, TableRows(prefill.ranges), 3);
    if (prefill.error)
        throw EngineError(*prefill.error);
}

void TfrmZensurex::ResetResultTable()
{
    ShowRows(*tblResult, TableRows({}), 4);
}

// Reads the key back from the cells of the result table. Maximum and scheme come from
// LastCalculation, so fields edited since do not mix into it.
std::optional<GradeKey> TfrmZensurex::CalculatedKey() const
{
    if (!LastCalculation)
        return std::nullopt;
    return ReadGradeKey(GridRows(*tblResult), LastCalculation->maxPoints, LastCalculation->scheme,
                        LocaleDecimalSeparator());
}

} // namespace zensurex
