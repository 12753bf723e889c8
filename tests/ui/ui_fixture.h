// The fixture of every window test: the offscreen platform, an empty
// settings folder and the forms created afresh for each test, and a guard
// against boxes. Every message box goes through ShowMessageBox or
// AskYesNo and every input box through ShowInputBox, which the fixture
// answers from the queues a test fills; a box nobody expected fails the test instead of
// hanging it, and so does a modal dialog left open. A test that opens a
// modal dialog itself inspects it from inside the dialog's event loop.
#pragma once

#include "message_box.h"
#include "main_window.h"
#include "program.h"

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <optional>

namespace zensurex {

struct ShownInputBox {
    QString caption;
    QString prompt;
    QString defaultText;
    QStringList buttons;
    friend bool operator==(const ShownInputBox &, const ShownInputBox &) = default;
};

struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;              // the buttons' captions, in Qt's order
    bool staysOnTop = false;
    bool hasOwner = false;
};

class UiFixture : public QObject {
    Q_OBJECT

protected:
    // Call from initTestCase, init and cleanup of the test class.
    void startSuite();
    void startTest();
    void finishTest();

    // The next box is answered with this button.
    void expectBox(QMessageBox::StandardButton answer) { answers_ << answer; }
    // Until the test ends, a box nobody expected is answered with No or OK
    // instead of failing the test.
    void tolerateBoxes() { tolerateBoxes_ = true; }
    // The next input box is answered with OK and this text, or cancelled.
    void expectInputBox(const std::optional<QString> &answer) { inputAnswers_ << answer; }
    // The next modal dialog goes to `inspect`, called inside the dialog's
    // event loop once the dialog is shown; a dialog it leaves open (after
    // a failed check) is closed and counts as unexpected.
    void expectDialog(std::function<void(QWidget &dialog)> inspect) { inspectDialog_ = std::move(inspect); }
    // Every file dialog until the test ends is answered with fileName as
    // typed into its name field (an empty name cancels); offered, when
    // given, receives the file the dialog proposed first. Any other dialog
    // goes to `other`, which does what the user would and returns the
    // dialog's result; without it, the dialog is unexpected and cancelled.
    void answerFileDialogs(const QString &fileName, QString *offered = nullptr,
                           std::function<int(QDialog &dialog)> other = {});
    QTemporaryDir files;              // a folder for the files a test writes
    QList<ShownBox> boxes;            // every box shown during the test
    QList<ShownInputBox> inputBoxes;  // every input box shown during the test
    QStringList unexpected;           // boxes and dialogs nobody expected

    MainWindow &form() { return forms_->mainWindow(); }
    // The store file of this test's settings folder (Linux).
    QString storePath() const;
    // What the store holds as text (settings_sandbox.h), for checks of what
    // was and was not stored.
    QString storeText() const;
    // A stored value as the next start reads it (settings_sandbox.h).
    QString storedValue(const QString &name) const;
    // Starts the program again on the same settings folder; the window
    // before is destroyed without being closed, so it saves nothing.
    void startAgain();

private:
    void createForms();

    std::optional<Forms> forms_;
    QTemporaryDir config_;
    QString settingsFolder_;
    int tests_ = 0;
    QList<QMessageBox::StandardButton> answers_;
    bool tolerateBoxes_ = false;
    QList<std::optional<QString>> inputAnswers_;
    std::function<void(QWidget &dialog)> inspectDialog_;
    QTimer modalGuard_;
};

} // namespace zensurex
