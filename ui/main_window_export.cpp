// The window's print preview, PDF file and spreadsheet copy: the result
// table drawn or copied as the print and copy commands see it.
#include "main_window.h"

#include "decimal_separator.h"
#include "file_dialogs.h"
#include "guarded.h"
#include "message_box.h"
#include "output_platform.h"
#include "pdf_export.h"
#include "print_command.h"
#include "printable_grade_table.h"
#include "preview_actions.h"
#include "printer_canvas.h"
#include "result_page.h"
#include "table_copy.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

#include <memory>

namespace zensurex {

namespace {

// The default queue as it prints; without one, the PDF page.
std::unique_ptr<QPrinter> PreviewPrinter(const QPrinterInfo &info)
{
    if (info.isNull())
        return NewPdfPrinter(QString());
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(false);
    return printer;
}

} // namespace

void MainWindow::ShowPrintPreview()
{
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    const bool hasDefault = !queue.isNull();
    const auto printer = PreviewPrinter(queue);
    QPrintPreviewDialog dialog(printer.get(), this);
    dialog.setWindowTitle(hasDefault ? QStringLiteral("Druckvorschau")
                                     : QStringLiteral("Druckvorschau – kein Standard-Drucker gewählt"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        RunGuarded([&] {
            PrinterCanvas canvas(*target);
            DrawResultTable(PrintableGradeTable(*Result().tblResult), PrintSize, canvas);
        });
    });
    if (QAction *setup = PreviewPageSetupAction(dialog))
        setup->setVisible(false);
    // The program's own print path: the default queue, no printer dialog.
    if (QAction *print = PreviewPrintAction(dialog)) {
        print->disconnect(&dialog);
        connect(print, &QAction::triggered, &dialog, [this, &dialog] {
            RunGuarded([&] {
                Print();
                dialog.accept();
            });
        });
    }
    ShowDialog(dialog);
}

void MainWindow::SavePdf()
{
    const std::optional<QString> fileName =
        AskSaveFileName(this, PdfDialogText, PdfFolder, QString::fromUtf8(DefaultPdfName));
    if (!fileName)
        return;
    SaveResultPdf(PrintableGradeTable(*Result().tblResult), PrintSize, *fileName);
    PdfFolder = QFileInfo(*fileName).absolutePath();
}

void MainWindow::CopyTable()
{
    zensurex::CopyTable(PrintableGradeTable(*Result().tblResult), LocaleDecimalSeparator(), *OpenSystemClipboard());
}

} // namespace zensurex
