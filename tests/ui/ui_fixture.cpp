#include "ui_fixture.h"

#include "program.h"
#include "uabout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

namespace zensurex {

void UiFixture::startSuite()
{
    QVERIFY(config_.isValid());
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
        boxes << shown;
        if (answers_.isEmpty()) {
            unexpected << QStringLiteral("box: ") + shown.text;
            return box.standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        }
        return answers_.takeFirst();
    });

    // A modal dialog that no test closes would block the run for good.
    connect(&modalGuard_, &QTimer::timeout, this, [this] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            unexpected << QStringLiteral("dialog: ") + modal->windowTitle();
            modal->close();
        }
    });
    modalGuard_.start(200);
}

void UiFixture::startTest()
{
    boxes.clear();
    unexpected.clear();
    answers_.clear();
    CreateForms();
    frmZensurex->show();
    QApplication::setActiveWindow(frmZensurex);
    QVERIFY(QTest::qWaitForWindowActive(frmZensurex));
}

void UiFixture::finishTest()
{
    DestroyForms();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
    QVERIFY2(answers_.isEmpty(), "an expected box was not shown");
}

} // namespace zensurex
