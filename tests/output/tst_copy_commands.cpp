// The copy commands: the report joined with CR LF, the table's picture at
// its outer size, both on the system clipboard.
#include <QClipboard>
#include <QMimeData>
#include <QTableWidget>
#include <QtTest>

#include "copy_commands.h"

using namespace zensurex;

namespace {

// Stands in for the system clipboard. The text half of SetTable lands in the same list as SetText
// and its second argument is dropped, so texts shows the calls in order but not which of the two
// was made.
class RecordingClipboard final : public Clipboard {
public:
    void SetText(const QString &value) override { texts << value; }
    void SetImage(const QImage &value) override { images << value; }
    void SetTable(const QString &text, const QString &) override { texts << text; }

    QStringList texts;
    QList<QImage> images;
};

// Shaped like the result table: four columns, a header row and a frame.
std::unique_ptr<QTableWidget> ResultTable()
{
    auto table = std::make_unique<QTableWidget>(3, 4);
    table->setHorizontalHeaderLabels({"Note", "Von", "Bis", "Anmerkungen"});
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("  57,5")));
    // For a widget without a window this is the outer size, frame included, which
    // pictureHasTheOuterSize compares with.
    table->resize(440, 170);
    return table;
}

} // namespace

class tst_CopyCommands : public QObject {
    Q_OBJECT

private slots:
    void joinsLinesWithCrLf_data();
    void joinsLinesWithCrLf();
    void textReachesTheSystemClipboard();
    void pictureHasTheOuterSize();
    void pictureShowsTheTableAsDrawnNow();
};

void tst_CopyCommands::joinsLinesWithCrLf_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    // A CR LF follows each line instead of standing between lines, so no lines give an empty text
    // and one empty line gives a single CR LF.
    QTest::newRow("no calculation yet") << QStringList{} << QString();
    QTest::newRow("one empty line") << QStringList{""} << QStringLiteral("\r\n");
    QTest::newRow("report")
        << QStringList{"", "  Notenkalkulation mit Note 4+  bei 50%...", "", "  1+      57,5 -   60,0"}
        << QStringLiteral("\r\n  Notenkalkulation mit Note 4+  bei 50%...\r\n\r\n  1+      57,5 -   60,0\r\n");
}

void tst_CopyCommands::joinsLinesWithCrLf()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    RecordingClipboard clipboard;
    CopyReportText(lines, clipboard);
    // Comparing the whole list also proves that the text was set exactly once.
    QCOMPARE(clipboard.texts, QStringList{text});
    QVERIFY(clipboard.images.isEmpty());
}

void tst_CopyCommands::textReachesTheSystemClipboard()
{
    SystemClipboard clipboard;
    // The picture goes first so that the text has something to replace. The temporary table lives
    // until this statement ends.
    CopyWidgetPicture(*ResultTable(), clipboard);
    const QString report = QStringLiteral("  Benutzerdefinierte Verteilung – Prüfung");
    CopyReportText({report}, clipboard);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), report + QStringLiteral("\r\n"));
    // The text replaced the earlier picture.
    QVERIFY(!data->hasImage());
}

void tst_CopyCommands::pictureHasTheOuterSize()
{
    auto table = ResultTable();
    SystemClipboard clipboard;
    CopyWidgetPicture(*table, clipboard);
    const QImage picture = QGuiApplication::clipboard()->image();
    QCOMPARE(picture.size(), QSize(440, 170));
    // Without a frame the outer and inner sizes would be equal, and the size check above would
    // prove nothing.
    QVERIFY(table->frameWidth() > 0);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
}

void tst_CopyCommands::pictureShowsTheTableAsDrawnNow()
{
    auto table = ResultTable();
    const QImage before = WidgetPicture(*table);
    table->item(0, 1)->setText(QStringLiteral("  99,0"));
    // QImage compares pixels, so changing one cell's text is enough to tell the two pictures
    // apart.
    QVERIFY(WidgetPicture(*table) != before);
}

QTEST_MAIN(tst_CopyCommands)
#include "tst_copy_commands.moc"
