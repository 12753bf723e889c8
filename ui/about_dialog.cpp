/*
 * Builds the About dialog on first request and connects its buttons. SetAboutTexts stores the
 * e-mail and website addresses as tool tips, and WriteEmail and OpenWebsite read them back from
 * there, so the texts have to be set before the buttons have an address to use.
 */
#include "about_dialog.h"

#include "designed_form.h"
#include "guarded.h"
#include "link_commands.h"

#include <QImageReader>

namespace zensurex {

AboutDialog *aboutDialog = nullptr;

AboutDialog &SharedAboutDialog()
{
    if (!aboutDialog)
        aboutDialog = new AboutDialog;
    return *aboutDialog;
}

QImage LoadLogo()
{
    QImageReader reader(QStringLiteral(":/logo.jpg"), "jpeg");
    return reader.read();
}

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    BuildDesignedForm(*this, [this] { setupUi(this); });
    // Fixes the size the built form has, so it has to follow BuildDesignedForm.
    setFixedSize(size());
    Wire(btnClose, &QPushButton::clicked, this, &AboutDialog::reject);
    Wire(btnEmail, &QToolButton::clicked, this, &AboutDialog::WriteEmail);
    Wire(btnWebsite, &QToolButton::clicked, this, &AboutDialog::OpenWebsite);
}

void AboutDialog::SetAboutTexts(const QString &name, const QString &version, const QString &website, const QString &email)
{
    labName->setText(name);
    labName->adjustSize();
    labVersion->setText(QStringLiteral("Version ") + version);
    labVersion->adjustSize();
    btnEmail->setToolTip(email);
    btnWebsite->setToolTip(website);
}

void AboutDialog::WriteEmail()
{
    WriteAboutEmail(SystemLinkPlatform(), btnEmail->toolTip());
}

void AboutDialog::OpenWebsite()
{
    OpenAboutWebsite(SystemLinkPlatform(), btnWebsite->toolTip());
}

// The logo is read when the dialog is first shown, not at program start.
void AboutDialog::showEvent(QShowEvent *event)
{
    // A failed load leaves the pixmap null, so the next show tries again.
    if (imgLogo->pixmap().isNull())
        imgLogo->setPixmap(QPixmap::fromImage(LoadLogo()));
    QDialog::showEvent(event);
}

} // namespace zensurex
