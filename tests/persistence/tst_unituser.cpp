// The yes/no question's mapping of message box results to modal results.
#include "unituser.h"

#include "message_box.h"

#include <QTest>

using namespace zensurex;

class tst_UnitUser : public QObject {
    Q_OBJECT

private slots:
    void modalResult_data();
    void modalResult();
    void askYesNo_data();
    void askYesNo();
};

// Codes 1, 2, 3, 6 and 7 pass through unchanged. Retry (4), Ignore (5), the unknown 11 and zero
// have no result of their own and come out as 2, the same as Cancel.
void tst_UnitUser::modalResult_data()
{
    QTest::addColumn<int>("messageResult");
    QTest::addColumn<int>("modalResult");
    QTest::newRow("OK") << 1 << 1;
    QTest::newRow("Cancel") << 2 << 2;
    QTest::newRow("Abort") << 3 << 3;
    QTest::newRow("Retry") << 4 << 2;
    QTest::newRow("Ignore") << 5 << 2;
    QTest::newRow("Yes") << 6 << 6;
    QTest::newRow("No") << 7 << 7;
    QTest::newRow("unknown code") << 11 << 2;
    QTest::newRow("zero") << 0 << 2;
}

void tst_UnitUser::modalResult()
{
    QFETCH(int, messageResult);
    QFETCH(int, modalResult);
    QCOMPARE(MessageResultToModalResult(messageResult), modalResult);
}

void tst_UnitUser::askYesNo_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    // A box closed without a choice counts as a no.
    QTest::newRow("closed without a choice") << int(QMessageBox::NoButton) << false;
}

void tst_UnitUser::askYesNo()
{
    QFETCH(int, button);
    QFETCH(bool, yes);
    QString asked;
    // Answers in place of a user, so no box waits for a click: it notes title and text and returns
    // the row's button.
    SetMessageBoxAnswerer([&](QMessageBox &box) {
        asked = box.windowTitle() + u'|' + box.text();
        return static_cast<QMessageBox::StandardButton>(button);
    });
    QCOMPARE(AskYesNo(QStringLiteral("Berechnen"), QStringLiteral("Frage?")), yes);
    // Also shows that a box was asked at all, as the string would otherwise still be empty.
    QCOMPARE(asked, QStringLiteral("Berechnen|Frage?"));
    SetMessageBoxAnswerer({});
}

// Message boxes are widgets and need a full application object, not just a core one.
QTEST_MAIN(tst_UnitUser)
#include "tst_unituser.moc"
