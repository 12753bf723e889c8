// Every message box of the program goes through ShowMessageBox or
// AskYesNo, and every input box through ShowInputBox, so that tests can
// answer boxes instead of facing them. The information box, the error box
// and the yes/no question are defined here and nowhere else.
#pragma once

#include <QInputDialog>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace zensurex {

enum class BoxStyle {
    Information,   // caption, no icon, OK
    Error,         // caption, stop icon, OK
    SaveChanges,   // caption, question icon, Yes, No and Cancel, modal; closed without a choice it cancels
    PdfInstead,    // caption, stop icon, Save as "Als PDF speichern…" and Cancel; closed without a choice it cancels
    Recover,       // caption, question icon, Yes as "Wiederherstellen" and Discard as "Verwerfen"; closed without a choice it cancels
};

// Shows the modal box, waits for it and returns the button chosen.
QMessageBox::StandardButton ShowMessageBox(BoxStyle style, const QString &caption, const QString &text);

// Asks with Yes and No in a box without owner, with the question icon,
// that stays on top; the main window stays usable while it waits. True
// exactly when the user chose Yes: closed without a choice (the program
// ending) counts as No.
bool AskYesNo(const QString &caption, const QString &question);

// Tests: answers each box, fully built but not shown, instead of the user.
// An empty function shows boxes again.
using MessageBoxAnswerer = std::function<QMessageBox::StandardButton(QMessageBox &box)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// The modal input box: caption, prompt and an edit field prefilled with
// the default text. The text after OK; nullopt when the user cancelled.
std::optional<QString> ShowInputBox(const QString &caption, const QString &prompt, const QString &defaultText);

// Tests: answers each input box, fully built but not shown, by setting its
// text and returning Accepted (OK) or Rejected (cancel). An empty function
// shows input boxes again.
using InputBoxAnswerer = std::function<QDialog::DialogCode(QInputDialog &box)>;
void SetInputBoxAnswerer(InputBoxAnswerer answerer);

// Every other modal dialog of the program (the file dialog, the print
// preview) runs through ShowDialog; the dialog's result code.
int ShowDialog(QDialog &dialog);

// Tests: does what the user would with the dialog, fully built but not
// shown, and returns its result code. An empty function shows dialogs again.
using DialogAnswerer = std::function<int(QDialog &dialog)>;
void SetDialogAnswerer(DialogAnswerer answerer);

// The information box: one of the program's own sentences.
void ShowInformation(const QString &text);

// The error box: the text of an error raised inside an event.
void ShowErrorBox(const std::string &message);

} // namespace zensurex
