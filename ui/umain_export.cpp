// The window's print preview, PDF file and spreadsheet copy: the result
// table drawn or copied as the print and copy commands see it.
#include "umain.h"

#include "guarded.h"
#include "message_box.h"
#include "output_platform.h"
#include "pdf_export.h"
#include "print_command.h"
#include "printable_string_grid.h"
#include "preview_actions.h"
#include "printer_canvas.h"
#include "table_copy.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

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

// The last folder used, else the documents folder, else home: the first
// of them that is still there, since the dialog cannot open a missing one.
QString PdfDialogFolder(const QString &lastFolder)
{
    for (const QString &folder :
         {lastFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!folder.isEmpty() && QDir(folder).exists())
            return folder;
    return QDir::homePath();
}

} // namespace

void TfrmZensurex::mniPrintPreviewClick()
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
            DrawResultTable(PrintableStringGrid(*tblResult), PrintSize, canvas);
        });
    });
    if (QAction *setup = PreviewPageSetupAction(dialog))
        setup->setVisible(false);
    // The program's own print path: the default queue, no printer dialog.
    if (QAction *print = PreviewPrintAction(dialog)) {
        print->disconnect(&dialog);
        connect(print, &QAction::triggered, &dialog, [this, &dialog] {
            RunGuarded([&] {
                btnPrintClick();
                dialog.accept();
            });
        });
    }
    ShowDialog(dialog);
}

void TfrmZensurex::mniSavePdfClick()
{
    QFileDialog dialog(this, QStringLiteral("Als PDF speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Speichern"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Datei&typ:"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Speichern &in:"));
    dialog.setDirectory(PdfDialogFolder(PdfFolder));
    dialog.selectFile(QString::fromUtf8(DefaultPdfName));
    if (ShowDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    SaveResultPdf(PrintableStringGrid(*tblResult), PrintSize, fileName);
    PdfFolder = QFileInfo(fileName).absolutePath();
}

void TfrmZensurex::mniCopyTableClick()
{
    CopyTable(PrintableStringGrid(*tblResult), services_.DecimalSeparator(), *OpenSystemClipboard());
}

} // namespace zensurex
