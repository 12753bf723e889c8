// AboutDialog, the About dialog: program name, version, author credit and
// logo, with buttons that carry the maker's e-mail and website addresses
// in their hints. Created hidden when it is first asked for, kept to the
// end, shown modally on request.
#pragma once

#include "ui_about_dialog.h"

#include <QDialog>

namespace zensurex {

class AboutDialog : public QDialog, public Ui::AboutDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    void SetAboutTexts(const QString &name, const QString &version, const QString &website, const QString &email);

    // The buttons open the address their tool tip shows.
    void WriteEmail();
    void OpenWebsite();

protected:
    void showEvent(QShowEvent *event) override;
};

// The About dialog once it was asked for, until program end; null before.
extern AboutDialog *aboutDialog;

// aboutDialog, created the first time; nothing on screen at start needs it.
AboutDialog &SharedAboutDialog();

// Reads the logo through Qt's JPEG plugin; a null image when that fails.
QImage LoadLogo();

} // namespace zensurex
