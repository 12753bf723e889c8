// ResultSlipsDialog, "Rückmeldungen": the teacher chooses how many slips
// go on a page and what they show besides the student's points, sees who
// gets none and why, then prints the slips or saves them as one PDF file.
#pragma once

#include "result_slips.h"
#include "ui_result_slips_dialog.h"

#include <QDialog>

namespace zensurex {

class ResultSlipsDialog : public QDialog, public Ui::ResultSlipsDialog {
    Q_OBJECT

public:
    // leftOut students get no slip, for the reason given ("nicht bewertet");
    // pdfFolder is where the file dialog starts; options are the choices shown first.
    ResultSlipsDialog(SlipSheet sheet, int leftOut, const QString &leftOutReason, const QString &pdfFolder,
                      const SlipOptions &options = {}, QWidget *parent = nullptr);

    SlipOptions Options() const;
    // The folder of the last PDF saved here, for the next file dialog.
    QString PdfFolder() const { return pdfFolder_; }

    void Print();
    void SavePdf();

private:
    SlipSheet sheet_;
    QString pdfFolder_;
};

// "12 Schüler erhalten eine Rückmeldung." and, when any are left out,
// "3 Schüler ohne Rückmeldung: nicht bewertet".
QString SlipCountText(int slips);
QString LeftOutText(int leftOut, const QString &reason);

} // namespace zensurex
