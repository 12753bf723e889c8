// The fixture of every window test: the offscreen platform, a private
// settings folder, the forms created afresh for each test, and a guard
// against boxes. Every message box goes through ShowMessageBox, which the
// fixture answers from the queue a test fills; a box nobody expected fails
// the test instead of hanging it, and so does a modal dialog left open.
#pragma once

#include "message_box.h"
#include "umain.h"

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

namespace zensurex {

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
    QList<ShownBox> boxes;            // every box shown during the test
    QStringList unexpected;           // boxes and dialogs nobody expected

    TfrmZensurex &form() { return *frmZensurex; }

private:
    QTemporaryDir config_;
    QList<QMessageBox::StandardButton> answers_;
    QTimer modalGuard_;
};

} // namespace zensurex
