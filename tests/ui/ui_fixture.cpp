/*
 * Runs window tests without anyone at the screen: hooks answer boxes and dialogs, and a timer
 * catches the modal dialogs the hooks don't reach. startSuite installs the box hooks once,
 * startTest empties the queues and records and builds fresh forms, and finishTest turns whatever
 * is left over into failures. The hooks and the timer share the answer queues and the list of
 * unexpected dialogs, so a test must queue its answers before it triggers the box.
 */
#include "ui_fixture.h"

#include <QFileDialog>
#include <QLineEdit>

#include "about_dialog.h"
#include "program.h"
#include "settings_sandbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

#include <utility>

namespace zensurex {

void UiFixture::startSuite()
{
    QVERIFY(config_.isValid());
    // Set before InitialiseApplication and before any form exists, so that a settings path looked
    // up from then on lies in the temporary folder.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    InitialiseApplication(*qApp);

    SetMessageBoxAnswerer([this](QMessageBox &box) {
        ShownBox shown;
        shown.caption = box.windowTitle();
        shown.text = box.text();
        shown.icon = box.icon();
        for (QAbstractButton *button : box.buttons())
            shown.buttons << button->text();
        shown.staysOnTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        shown.hasOwner = box.parentWidget() != nullptr;
        // Recorded before an answer is chosen, so tolerated and unexpected boxes appear in the
        // list too.
        boxes << shown;
        if (answers_.isEmpty()) {
            if (!tolerateBoxes_)
                unexpected << QStringLiteral("box: ") + shown.text;
            return box.standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        }
        return answers_.takeFirst();
    });

    SetInputBoxAnswerer([this](QInputDialog &box) {
        ShownInputBox shown{box.windowTitle(), box.labelText(), box.textValue(), {}};
        for (const QAbstractButton *button : box.findChildren<QAbstractButton *>())
            shown.buttons << button->text();
        inputBoxes << shown;
        if (inputAnswers_.isEmpty()) {
            unexpected << QStringLiteral("input box: ") + box.labelText();
            return QDialog::Rejected;
        }
        // A queued nullopt cancels, while a queued empty string is accepted as empty text.
        const std::optional<QString> answer = inputAnswers_.takeFirst();
        if (!answer)
            return QDialog::Rejected;
        box.setTextValue(*answer);
        return QDialog::Accepted;
    });

    // A modal dialog that no test closes would block the run for good. The
    // timer fires inside the dialog's event loop, but never again while
    // its own call still runs.
    connect(&modalGuard_, &QTimer::timeout, this, [this] {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Taken out before the call, so one expectation serves one dialog and inspect may itself
        // call expectDialog for the next. The QPointer turns null if inspect deletes the dialog.
        if (const auto inspect = std::exchange(inspectDialog_, nullptr)) {
            inspect(*modal);
            if (!modal || !modal->isVisible())
                return;
        }
        unexpected << QStringLiteral("dialog: ") + modal->windowTitle();
        modal->close();
    });
    modalGuard_.start(200);
}

void UiFixture::startTest()
{
    // The files folder is not emptied here, so what one test writes there is still present in the
    // next.
    boxes.clear();
    inputBoxes.clear();
    unexpected.clear();
    answers_.clear();
    tolerateBoxes_ = false;
    inputAnswers_.clear();
    inspectDialog_ = nullptr;
    QVERIFY(files.isValid());
    // Each test starts as on its first run.
    settingsFolder_ = config_.filePath(QString::number(++tests_));
    UseEmptySettingsStore(settingsFolder_);
    createForms();
}

void UiFixture::createForms()
{
    forms_.emplace();
    form().show();
    QApplication::setActiveWindow(&form());
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void UiFixture::startAgain()
{
    // The settings folder and the test counter stay as they are, so the new forms meet what the
    // old ones stored.
    forms_.reset();
    createForms();
}

QString UiFixture::storePath() const
{
    return settingsFolder_ + QStringLiteral("/Veltrano/Zensurex.conf");
}

QString UiFixture::storeText() const
{
    return StoreText(settingsFolder_);
}

QString UiFixture::storedValue(const QString &name) const
{
    return StoredValue(settingsFolder_, name);
}

void UiFixture::answerFileDialogs(const QString &fileName, QString *offered,
                                  std::function<int(QDialog &dialog)> other)
{
    // offered is kept as a bare pointer, so its variable must live until finishTest removes this
    // answerer.
    SetDialogAnswerer([this, fileName, offered, other](QDialog &dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(&dialog);
        if (!fileDialog && other)
            return other(dialog);
        if (!fileDialog) {
            unexpected << QStringLiteral("dialog: ") + dialog.windowTitle();
            return int(QDialog::Rejected);
        }
        // Filled in before the cancel check, so a test can read the proposed name even when it
        // cancels.
        if (offered)
            *offered = fileDialog->selectedFiles().value(0);
        // As typed: selectFile would take a missing folder as a relative one.
        auto *name = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (fileName.isEmpty() || !name)
            return int(QDialog::Rejected);
        name->setText(fileName);
        return int(QDialog::Accepted);
    });
}

void UiFixture::finishTest()
{
    // Clearing up comes before the checks because a failing QVERIFY2 returns at once. Boxes raised
    // while the forms are destroyed still count as unexpected.
    SetDialogAnswerer({});
    forms_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
    QVERIFY2(answers_.isEmpty(), "an expected box was not shown");
    QVERIFY2(inputAnswers_.isEmpty(), "an expected input box was not shown");
    QVERIFY2(!inspectDialog_, "an expected dialog was not shown");
}

} // namespace zensurex
