// The yes/no question: the box it builds, what counts as Yes, and the
// window behind it staying usable while the question waits.
#include "message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace zensurex;

// The first test answers through an installed answerer, the second leaves it out and works on the
// box that really waits on the screen. A leftover answerer from the first would spoil the second.
class tst_MessageBox : public QObject {
    Q_OBJECT

private slots:
    void askYesNo_data();
    void askYesNo();
    void questionLeavesTheWindowUsable_data();
    void questionLeavesTheWindowUsable();
};

void tst_MessageBox::askYesNo_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    // NoButton must come out as false as well, so a check for "not No" would fail here where a
    // check for Yes passes.
    QTest::newRow("closed without a choice") << int(QMessageBox::NoButton) << false;
}

void tst_MessageBox::askYesNo()
{
    QFETCH(int, button);
    QFETCH(bool, yes);
    QString asked;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool staysOnTop = false;
    bool hasOwner = true;
    SetMessageBoxAnswerer([&](QMessageBox &box) {
        asked = box.windowTitle() + u'|' + box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        staysOnTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        hasOwner = box.parentWidget() != nullptr;
        return static_cast<QMessageBox::StandardButton>(button);
    });
    const bool answer = AskYesNo(QStringLiteral("Berechnen"), QStringLiteral("Frage?"));
    // Taken out before the first check, because a failing QCOMPARE returns at once and would leave
    // an answerer that refers to dead locals.
    SetMessageBoxAnswerer({});
    QCOMPARE(answer, yes);
    QCOMPARE(asked, QStringLiteral("Berechnen|Frage?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(staysOnTop);
    QVERIFY(!hasOwner);
}

void tst_MessageBox::questionLeavesTheWindowUsable_data()
{
    QTest::addColumn<std::function<void(QMessageBox &)>>("answer");
    QTest::addColumn<bool>("yes");
    // Wrapped in std::function so that the value has exactly the column's type; a bare lambda has
    // a type of its own.
    QTest::newRow("Ja") << std::function([](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); })
                        << true;
    QTest::newRow("Nein") << std::function([](QMessageBox &box) { box.button(QMessageBox::No)->click(); })
                          << false;
    QTest::newRow("closed") << std::function([](QMessageBox &box) { box.close(); }) << false;
}

// The question as the user meets it, without an answerer: while it waits,
// a click on the window behind it still arrives.
void tst_MessageBox::questionLeavesTheWindowUsable()
{
    QFETCH(std::function<void(QMessageBox &)>, answer);
    QFETCH(bool, yes);

    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Berechnen"));
    (new QVBoxLayout(&window))->addWidget(button);
    int clicks = 0;
    connect(button, &QPushButton::clicked, &window, [&] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bool shown = false;
    QTimer answerer;
    // Runs inside the event loop that AskYesNo keeps going while it waits. Until the box is among
    // the top level widgets a timeout does nothing, and the next one looks again.
    connect(&answerer, &QTimer::timeout, this, [&] {
        QMessageBox *box = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            box = box ? box : qobject_cast<QMessageBox *>(widget);
        if (!box)
            return;
        // Stopped before the click, since mouseClick processes events and a further timeout would
        // enter this function again and click twice.
        answerer.stop();
        shown = box->isVisible();
        // Sent to the window's handle and not to the button, so that it passes the input dispatch
        // in which a modal box would hold it back.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&window, button->rect().center()));
        answer(*box);
    });
    answerer.start(0);

    QCOMPARE(AskYesNo(QStringLiteral("Berechnen"), QStringLiteral("Frage?")), yes);
    QVERIFY(shown);
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(tst_MessageBox)
#include "tst_message_box.moc"
