// The window's print and copy commands and its print-size items.
#include "main_window.h"

#include "copy_commands.h"
#include "message_box.h"
#include "output_platform.h"
#include "print_command.h"
#include "print_size.h"
#include "printable_grade_table.h"

#include <array>

namespace zensurex {

namespace {

// In the order of PrintSizeItems.
std::array<QAction *, PrintSizeItems.size()> PrintSizeActions(MainWindow &form)
{
    return {form.mniPrintFullPage, form.mniPrintBig, form.mniPrintMiddle, form.mniPrintSmall};
}

} // namespace

void MainWindow::SetPrintSize(double value)
{
    PrintSize = value;
    const auto marks = PrintSizeMarks(value);
    const auto actions = PrintSizeActions(*this);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        actions[i]->setChecked(marks[i]);
        actions[i]->setText(QString::fromUtf8(PrintSizeItems[i].caption));
    }
}

void MainWindow::mniPrintFullPageClick()
{
    SetPrintSize(PrintSizeItems[0].value);
}

void MainWindow::mniPrintBigClick()
{
    SetPrintSize(PrintSizeItems[1].value);
}

void MainWindow::mniPrintMiddleClick()
{
    SetPrintSize(PrintSizeItems[2].value);
}

void MainWindow::mniPrintSmallClick()
{
    SetPrintSize(PrintSizeItems[3].value);
}

void MainWindow::btnPrintClick()
{
    PrintResultTable(PrintableGradeTable(*tblResult), PrintSize, *OpenDefaultPrinter(),
                     [](const std::string &text) { ShowInformation(QString::fromStdString(text)); });
}

void MainWindow::mniCopyClick()
{
    CopyReportText(txtPrint->lines(), *OpenSystemClipboard());
}

void MainWindow::mniCopyPictureClick()
{
    // Qt sizes only the page in front; a result page never shown yet would
    // give a picture of a few pixels.
    if (!tabResult->isVisible()) {
        tabResult->setGeometry(pcMain->currentWidget()->geometry());
        tabResult->layout()->activate();
    }
    CopyWidgetPicture(*tblResult, *OpenSystemClipboard());
}

} // namespace zensurex
