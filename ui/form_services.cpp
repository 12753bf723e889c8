/*
 * Lets the engine read and write the main window without knowing its controls. Calls go straight
 * to the form and no copy is kept here; texts cross as UTF-8 between std::string and QString. Grid
 * calls pick their table through grid() and use whole-grid coordinates, with row 0 and column 0
 * included.
 */
#include "form_services.h"

#include "message_box.h"
#include "umain.h"

#include <QLocale>

namespace zensurex {

void FormServices::ShowMessage(const std::string &text)
{
    ShowInformation(QString::fromStdString(text));
}

void FormServices::ShowResultPage()
{
    form_.ShowPage(form_.pcMain, 1);
    form_.KeyCalculated();
}

GradingSettings FormServices::ReadSettings() const
{
    // A copy of the controls at this moment; later changes need a new call. The bonus and minimum
    // values are read even when their boxes are off, so they count only together with bonusOn and
    // minimumOn. calcType and markType are positions in their radio groups.
    GradingSettings settings;
    settings.maxPoints = form_.edtMaxPoints->value();
    settings.calcType = form_.rdbCalcType->itemIndex();
    settings.markType = form_.rdbMarkType->itemIndex();
    settings.middleSteps = form_.cbxMiddleSteps->isChecked();
    settings.additionalSteps = form_.cbxAdditionalSteps->isChecked();
    settings.onePlus = form_.cbxAdditionalSteps_1plus->isChecked();
    settings.sixPlus = form_.cbxAdditionalSteps_6plus->isChecked();
    settings.bonusOn = form_.cbxMaxValue->isChecked();
    settings.bonusValue = form_.edtMaxValue->value();
    settings.minimumOn = form_.cbxMinValue->isChecked();
    settings.minimumValue = form_.edtMinValue->value();
    return settings;
}

std::string FormServices::MiddleGradeText() const
{
    return form_.MiddleGradeText.toStdString();
}

void FormServices::SetMiddleGradeText(const std::string &text)
{
    // Changes only the stored text; the combo box has its own setter.
    form_.MiddleGradeText = QString::fromStdString(text);
}

std::string FormServices::MiddleComboText() const
{
    return form_.edtMiddle->currentText().toStdString();
}

void FormServices::SetMiddleComboText(const std::string &text)
{
    form_.edtMiddle->setEditText(QString::fromStdString(text));
}

TStringGrid &FormServices::grid(Grid grid) const
{
    // Any value other than Result means tblUserDefined.
    return grid == Grid::Result ? *form_.tblResult : *form_.tblUserDefined;
}

int FormServices::RowCount(Grid grid) const
{
    return this->grid(grid).rowCount();
}

void FormServices::SetRowCount(Grid grid, int rows)
{
    // TStringGrid keeps at least one row, so 0 leaves the fixed row.
    this->grid(grid).setRowCount(rows);
}

int FormServices::ColCount(Grid grid) const
{
    return this->grid(grid).colCount();
}

void FormServices::SetColCount(Grid grid, int cols)
{
    this->grid(grid).setColCount(cols);
}

std::string FormServices::Cell(Grid grid, int col, int row) const
{
    return this->grid(grid).cell(col, row).toStdString();
}

void FormServices::SetCell(Grid grid, int col, int row, const std::string &text)
{
    this->grid(grid).setCell(col, row, QString::fromStdString(text));
}

void FormServices::ClearReport()
{
    form_.txtPrint->clearLines();
}

void FormServices::AppendReportLine(const std::string &line)
{
    form_.txtPrint->appendLine(QString::fromStdString(line));
}

char FormServices::DecimalSeparator() const
{
    return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

} // namespace zensurex
