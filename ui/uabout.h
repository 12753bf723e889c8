// TfrmAbout, the About dialog: program name, version, author credit and
// logo, with buttons that carry the maker's e-mail and website addresses
// in their hints. Created hidden at start, shown modally on request.
#pragma once

#include "ui_uabout.h"

#include <QDialog>

namespace zensurex {

class TfrmAbout : public QDialog, public Ui::TfrmAbout {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    void SetAboutTexts(const QString &name, const QString &version, const QString &website, const QString &email);

    void btnCloseClick();
    void btnEmailClick();
    void btnWebsiteClick();

protected:
    void showEvent(QShowEvent *event) override;
};

// The About dialog, from program start to program end.
extern TfrmAbout *frmAbout;

// Reads the logo through Qt's JPEG plugin; a null image when that fails.
QImage LoadLogo();

} // namespace zensurex
