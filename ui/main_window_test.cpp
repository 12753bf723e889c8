// MainWindow and the test file: the key as saved, shown again without a
// calculation, and whether today's calculation would give it.
#include "main_window.h"

#include "calculation.h"
#include "decimal_separator.h"
#include "grade_table_model.h"
#include "result_page.h"
#include "user_table.h"

namespace zensurex {

std::vector<GradeRowText> MainWindow::ResultRows() const
{
    if (!LastCalculation)
        return {};
    return result_->tblResult->gradeModel().gradeRows();   // made with the calculation
}

std::vector<std::string> MainWindow::ReportLines() const
{
    std::vector<std::string> lines;
    if (!result_)
        return lines;
    for (const QString &line : result_->txtPrint->lines())
        lines.push_back(line.toStdString());
    return lines;
}

void MainWindow::ShowStoredKey(const std::vector<GradeRowText> &rows, const std::vector<std::string> &report)
{
    ResultPage &page = Result();
    page.labKeyNotice->hide();
    page.txtPrint->clearLines();
    for (const std::string &line : report)
        page.txtPrint->appendLine(QString::fromStdString(line));
    page.labNotenspiegelLink->setVisible(!rows.empty());
    if (rows.empty()) {
        LastCalculation.reset();
        ResetResultTable();
        return;
    }
    // As a calculation leaves it: the Notenspiegel grades by these rows.
    LastCalculation = ReadKeySettings();
    page.tblResult->setColCount(4);
    page.tblResult->gradeModel().setGradeRows(rows);
    ShowPage(pcMain, 1);
}

bool MainWindow::StoredKeyDiffersFromCalculation() const
{
    if (!LastCalculation)
        return false;
    const KeyResult result = CalculateKey(*LastCalculation, tblUserDefined->gradeModel().gradeRows(), OwnPercents());
    return !result.passedChecks || TableRows(result.ranges) != ResultRows();
}

void MainWindow::ShowKeyNotice(const QString &text)
{
    Result().labKeyNotice->setText(text);
    Result().labKeyNotice->show();
}

} // namespace zensurex
