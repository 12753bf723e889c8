// MainWindow and the test file: the key as saved, shown again without a
// calculation, and whether today's calculation would give it.
#include "main_window.h"

#include "calculation.h"
#include "decimal_separator.h"
#include "grade_table_model.h"
#include "user_table.h"

namespace zensurex {

std::vector<GradeRowText> MainWindow::ResultRows() const
{
    if (!LastCalculation)
        return {};
    return tblResult->gradeModel().gradeRows();
}

std::vector<std::string> MainWindow::ReportLines() const
{
    std::vector<std::string> lines;
    for (const QString &line : txtPrint->lines())
        lines.push_back(line.toStdString());
    return lines;
}

void MainWindow::ShowStoredKey(const std::vector<GradeRowText> &rows, const std::vector<std::string> &report)
{
    labKeyNotice->hide();
    txtPrint->clearLines();
    for (const std::string &line : report)
        txtPrint->appendLine(QString::fromStdString(line));
    labNotenspiegelLink->setVisible(!rows.empty());
    if (rows.empty()) {
        LastCalculation.reset();
        ResetResultTable();
        return;
    }
    // As a calculation leaves it: the Notenspiegel grades by these rows.
    LastCalculation = ReadKeySettings();
    tblResult->setColCount(4);
    tblResult->gradeModel().setGradeRows(rows);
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
    labKeyNotice->setText(text);
    labKeyNotice->show();
}

} // namespace zensurex
