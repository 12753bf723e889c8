// Which print-size item a value marks: exact comparisons only.
#include <QtTest>

#include "print_size.h"

using namespace zensurex;

class tst_PrintSize : public QObject {
    Q_OBJECT

private slots:
    void captions();
    void marks_data();
    void marks();
};

// The order matters as well as the wording: the marks below are identified by their index in this
// list.
void tst_PrintSize::captions()
{
    QStringList captions;
    for (const PrintSizeItem &item : PrintSizeItems)
        captions << QString::fromUtf8(item.caption);
    QCOMPARE(captions, (QStringList{"Ganze Seite", "75%", "50%", "33%"}));
}

void tst_PrintSize::marks_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("marked");  // index of the marked item, -1 for none
    QTest::newRow("Ganze Seite") << 1.0 << 0;
    QTest::newRow("75%") << 0.75 << 1;
    QTest::newRow("50%") << 0.5 << 2;
    QTest::newRow("33%") << 0.33 << 3;
    // A value that went through text must give the same double as the literal, or a stored choice
    // would lose its mark.
    QTest::newRow("33% read back from text") << QByteArray("0.33").toDouble() << 3;
    QTest::newRow("stored 0.6") << 0.6 << -1;
    // The smallest possible step above 0.33 already marks nothing, which rules out a comparison
    // with a tolerance.
    QTest::newRow("next double after 0.33") << std::nextafter(0.33, 1.0) << -1;
    QTest::newRow("0.333") << 0.333 << -1;
    QTest::newRow("0, unreadable settings") << 0.0 << -1;
}

void tst_PrintSize::marks()
{
    QFETCH(double, value);
    QFETCH(int, marked);
    const auto marks = PrintSizeMarks(value);
    // Each mark is compared, so a second mark fails too. With -1 no index matches and all of them
    // must be off.
    for (int i = 0; i < int(marks.size()); ++i)
        QCOMPARE(marks[i], i == marked);
}

// Only numbers and texts are compared, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_PrintSize)
#include "tst_print_size.moc"
