/*
 * Offers the choices for the result slips and produces them as a printout or a PDF. The
 * constructor sets the widgets from the given options and both outputs read them back through
 * Options(), so the widgets alone hold the current choice. Neither Print() nor SavePdf() closes
 * the dialog, so the same sheet can be put out again with other choices.
 */
#include "result_slips_dialog.h"

#include "file_dialogs.h"
#include "guarded.h"
#include "message_box.h"
#include "output_platform.h"
#include "print_or_pdf.h"

#include <QFileInfo>

namespace zensurex {

QString SlipCountText(int slips)
{
    // Only 1 takes the singular; 0 reads "0 Schüler erhalten eine Rückmeldung."
    if (slips == 1)
        return QStringLiteral("1 Schüler erhält eine Rückmeldung.");
    return QStringLiteral("%1 Schüler erhalten eine Rückmeldung.").arg(slips);
}

QString LeftOutText(int leftOut, const QString &reason)
{
    // Both texts go into one arg() call, which fills the places in a single pass: a "%1" inside
    // reason stays as it is.
    return QStringLiteral("%1 Schüler ohne Rückmeldung: %2").arg(QString::number(leftOut), reason);
}

ResultSlipsDialog::ResultSlipsDialog(SlipSheet sheet, int leftOut, const QString &leftOutReason,
                                     const QString &pdfFolder, const SlipOptions &options, QWidget *parent)
    : QDialog(parent), sheet_(std::move(sheet)), pdfFolder_(pdfFolder)
{
    setupUi(this);
    (options.perPage == SlipsPerPage::One    ? rbnOne
     : options.perPage == SlipsPerPage::Four ? rbnFour
                                             : rbnTwo)
        ->setChecked(true);
    cbxShowClass->setChecked(options.showClass);
    cbxShowPercent->setChecked(options.showPercent);
    cbxCommentLine->setChecked(options.commentLine);
    cbxSignatureLine->setChecked(options.signatureLine);
    labCount->setText(SlipCountText(int(sheet_.slips.size())));
    labLeftOut->setText(LeftOutText(leftOut, leftOutReason));
    // Hidden at 0, where the line would name a reason that applies to nobody.
    labLeftOut->setVisible(leftOut > 0);
    // Without a slip there is nothing to print, not even an empty page.
    const bool any = !sheet_.slips.empty();
    btnPrint->setEnabled(any);
    btnPdf->setEnabled(any);
    Wire(btnPrint, &QPushButton::clicked, this, &ResultSlipsDialog::Print);
    Wire(btnPdf, &QPushButton::clicked, this, &ResultSlipsDialog::SavePdf);
}

SlipOptions ResultSlipsDialog::Options() const
{
    // Two is the fallback when neither of the others is checked, matching the constructor's choice
    // for perPage.
    const SlipsPerPage perPage = rbnOne->isChecked()    ? SlipsPerPage::One
                                 : rbnFour->isChecked() ? SlipsPerPage::Four
                                                        : SlipsPerPage::Two;
    return {perPage, cbxShowClass->isChecked(), cbxShowPercent->isChecked(), cbxCommentLine->isChecked(),
            cbxSignatureLine->isChecked()};
}

void ResultSlipsDialog::Print()
{
    PrintOrOfferPdf(
        [this] {
            // The options are read when the print runs, so they are the ones on screen at that
            // time.
            PrintResultSlips(sheet_, Options(), *OpenDefaultPrinter(),
                             [](const std::string &text) { ShowInformation(QString::fromStdString(text)); });
        },
        [this] { SavePdf(); });
}

void ResultSlipsDialog::SavePdf()
{
    const std::optional<QString> fileName =
        AskSaveFileName(this, PdfDialogText, pdfFolder_, QString::fromUtf8(DefaultResultSlipsPdfName));
    // No name was chosen: nothing is written and the folder stays as it was.
    if (!fileName)
        return;
    SaveResultSlipsPdf(sheet_, Options(), *fileName);
    // Comes after the save, so that an exception there leaves the earlier folder as the next
    // starting point.
    pdfFolder_ = QFileInfo(*fileName).absolutePath();
}

} // namespace zensurex
