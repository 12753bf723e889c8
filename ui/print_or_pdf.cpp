/*
 * Runs the print callback and turns a missing default printer into an offer to save a PDF.
 */
#include "print_or_pdf.h"

#include "appinfo.h"
#include "engine_error.h"
#include "message_box.h"
#include "print_canvas.h"

namespace zensurex {

void PrintOrOfferPdf(const std::function<void()> &print, const std::function<void()> &savePdf)
{
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    try {
        print();
        return;
    } catch (const NoDefaultPrinterError &error) {
        answer = ShowMessageBox(BoxStyle::PdfInstead, QString::fromUtf8(appinfo::Name),
                                QString::fromStdString(ErrorBoxText(error.what())));
    }
    // Reached only after that error. Since savePdf runs outside the try block, its own errors go
    // to the caller.
    if (answer == QMessageBox::Save)
        savePdf();
}

} // namespace zensurex
