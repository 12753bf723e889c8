// The window's print and copy commands and its print-size items.
#include "main_window.h"

#include "copy_commands.h"
#include "message_box.h"
#include "output_platform.h"
#include "print_command.h"
#include "print_size.h"
#include "printable_grade_table.h"
#include "result_page.h"

namespace zensurex {

std::array<QAction *, PrintSizeItems.size()> MainWindow::PrintSizeActions() const
{
    return {mniPrintFullPage, mniPrintBig, mniPrintMiddle, mniPrintSmall};
}

void MainWindow::SetPrintSize(double value)
{
    PrintSize = value;
    const auto marks = PrintSizeMarks(value);
    const auto actions = PrintSizeActions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        actions[i]->setChecked(marks[i]);
        actions[i]->setText(QString::fromUtf8(PrintSizeItems[i].caption));
    }
}

void MainWindow::Print()
{
    PrintResultTable(PrintableGradeTable(*Result().tblResult), PrintSize, *OpenDefaultPrinter(),
                     [](const std::string &text) { ShowInformation(QString::fromStdString(text)); });
}

void MainWindow::CopyReport()
{
    CopyReportText(Result().txtPrint->lines(), *OpenSystemClipboard());
}

void MainWindow::CopyPicture()
{
    // Qt sizes only the page in front; a result page never shown yet would
    // give a picture of a few pixels. A hidden widget hears of its new size
    // only when shown, so the page's own layout is given it here.
    ResultPage &page = Result();
    if (!tabResult->isVisible()) {
        tabResult->setGeometry(pcMain->currentWidget()->geometry());
        tabResult->layout()->activate();
        page.layout()->setGeometry(page.rect());
    }
    CopyWidgetPicture(*page.tblResult, *OpenSystemClipboard());
}

} // namespace zensurex
