/*
 * Builds the program's message, question and input boxes and runs each either on screen or through
 * a function set in its place. Three function-local statics hold these answerers: one for message
 * boxes and yes/no questions, one for input boxes and one for other dialogs. Each box is built to
 * the end first; only then is its answerer tested, and an empty one lets the box appear.
 * ShowInformation and ShowErrorBox go through ShowMessageBox and so share its answerer.
 */
#include "message_box.h"

#include "appinfo.h"
#include "engine_error.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QLineEdit>

namespace zensurex {
namespace {

MessageBoxAnswerer &Answerer()
{
    // Built at the first call, so it can be used however early that comes; the reference lets the
    // setter replace it in place.
    static MessageBoxAnswerer answerer;
    return answerer;
}

InputBoxAnswerer &InputAnswerer()
{
    static InputBoxAnswerer answerer;
    return answerer;
}

void SetCaptionAndText(QMessageBox &box, const QString &caption, const QString &text)
{
    box.setWindowTitle(caption);
    box.setText(text);
    // Qt would otherwise guess the format, and a text such as "<b>x</b>" would lose its tags and
    // show as bold.
    box.setTextFormat(Qt::PlainText);
}

// The question leaves the main window usable: no owner, no modality, and
// a local loop that also ends when the application quits.
QMessageBox::StandardButton WaitForQuestion(QMessageBox &box)
{
    QEventLoop loop;
    // Connected before the box is shown, so that no answer can come before the loop listens for
    // it.
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();
    loop.exec();
    // If the loop ended because the application quits, no button was clicked; standardButton then
    // gives NoButton, which AskYesNo turns into false.
    return box.standardButton(box.clickedButton());
}

} // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

QMessageBox::StandardButton ShowMessageBox(BoxStyle style, const QString &caption, const QString &text)
{
    QMessageBox box;
    SetCaptionAndText(box, caption, text);
    switch (style) {
    case BoxStyle::Information:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxStyle::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxStyle::SaveChanges:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The default and escape buttons are looked up among the buttons present, so both calls
        // must follow setStandardButtons.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case BoxStyle::PdfInstead:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
        // button() returns null until setStandardButtons has created the button, so the new label
        // has to come after it.
        box.button(QMessageBox::Save)->setText(QStringLiteral("Als PDF speichern…"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case BoxStyle::Recover:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Discard);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Wiederherstellen"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("&Verwerfen"));
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    // exec() returns the chosen standard button as an int, hence the cast.
    return Answerer() ? Answerer()(box) : static_cast<QMessageBox::StandardButton>(box.exec());
}

bool AskYesNo(const QString &caption, const QString &question)
{
    QMessageBox box;
    SetCaptionAndText(box, caption, question);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setWindowModality(Qt::NonModal);   // before the flag, which it would clear
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const QMessageBox::StandardButton button = Answerer() ? Answerer()(box) : WaitForQuestion(box);
    return button == QMessageBox::Yes;
}

void SetInputBoxAnswerer(InputBoxAnswerer answerer)
{
    InputAnswerer() = std::move(answerer);
}

std::optional<QString> ShowInputBox(const QString &caption, const QString &prompt, const QString &defaultText)
{
    QInputDialog box;
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    // Room for a name of about forty characters, and for the caption.
    if (auto *field = box.findChild<QLineEdit *>())
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(40, u'x')));
    const int result = InputAnswerer() ? InputAnswerer()(box) : box.exec();
    if (result != QDialog::Accepted)
        return std::nullopt;
    // OK on an emptied field gives an optional holding an empty string, which callers can tell
    // from the nullopt of a cancelled box.
    return box.textValue();
}

namespace {

DialogAnswerer &TheDialogAnswerer()
{
    static DialogAnswerer answerer;
    return answerer;
}

} // namespace

int ShowDialog(QDialog &dialog)
{
    return TheDialogAnswerer() ? TheDialogAnswerer()(dialog) : dialog.exec();
}

void SetDialogAnswerer(DialogAnswerer answerer)
{
    TheDialogAnswerer() = std::move(answerer);
}

void ShowInformation(const QString &text)
{
    ShowMessageBox(BoxStyle::Information, QString::fromUtf8(appinfo::Name), text);
}

void ShowErrorBox(const std::string &message)
{
    ShowMessageBox(BoxStyle::Error, QString::fromUtf8(appinfo::Name), QString::fromStdString(ErrorBoxText(message)));
}

} // namespace zensurex
