// The task analysis on screen: the model's cells and roles, the rate's bar
// with its number in light and dark palettes, the notice, and emptying.
#include "task_analysis_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace zensurex;

namespace {

// Builds one row for a task worth 10 points from its rate in tenths of a percent. The maximum is
// fixed, so rate and mean come from the same integer: 625 gives "62,5" as rate and "6,25" as mean,
// and the two can't contradict each other.
TaskRow Row(std::string name, std::optional<int> tenths, int full = 0, int none = 0)
{
    // Without a rate the mean and the tenths stay unset too, while the counts are still passed on.
    if (!tenths)
        return {std::move(name), "10,0", std::nullopt, std::nullopt, std::nullopt, full, none};
    // QString::number writes a decimal point whatever the locale, so the comma is put in by hand.
    const QString rate = QString::number(*tenths / 10.0, 'f', 1).replace(u'.', u',');
    const QString mean = QString::number(*tenths / 100.0, 'f', 2).replace(u'.', u',');
    return {std::move(name), "10,0", mean.toStdString(), rate.toStdString(), tenths, full, none};
}

// Makes the tasks A1, A2 and so on, then a closing row "Gesamt". That row repeats the last rate
// instead of averaging, so {625, 0, 1000} gives four rows and row 3 shows 100,0 %.
TaskAnalysis Analysis(const std::vector<std::optional<int>> &tenths)
{
    TaskAnalysis analysis;
    // The two counts are i and i + 1, so they differ in each task's row and swapped columns would
    // be noticed.
    for (std::size_t i = 0; i < tenths.size(); ++i)
        analysis.rows.push_back(Row("A" + std::to_string(i + 1), tenths[i], int(i), int(i) + 1));
    // back() on an empty vector is undefined, hence the check; an empty list leaves just this row,
    // without a rate.
    analysis.rows.push_back(Row("Gesamt", tenths.empty() ? std::nullopt : tenths.back()));
    return analysis;
}

// Reads a row across the columns in the model's order. A cell without data for the role yields an
// empty text, so the list keeps one entry per column.
QStringList RowTexts(const QAbstractItemModel &model, int row, int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int col = 0; col < model.columnCount(); ++col)
        texts << model.index(row, col).data(role).toString();
    return texts;
}

// Bar, base and text need clearly different colours here, because rateOnItsBar tells them apart by
// comparing pixels exactly.
QPalette DarkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x28));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, QColor(0x10, 0x10, 0x10));
    return palette;
}

QPalette LightPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

class tst_TaskAnalysis : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its rows by the suffix _data, so the two names must change
    // together.
    void modelRows_data();
    void modelRows();
    void rateOnItsBar_data();
    void rateOnItsBar();
    void noticeAndEmptying();
};

void tst_TaskAnalysis::modelRows_data()
{
    QTest::addColumn<TaskAnalysis>("analysis");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    // A QVariant rather than an int, so that a row can expect no value at all, which is not the
    // same as a rate of 0.
    QTest::addColumn<QVariant>("tenths");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("accessibleRate");

    const TaskAnalysis graded = Analysis({625, 0, 1000});
    QTest::newRow("a task") << graded << 0 << QStringList{"A1", "10,0", "6,25", "62,5 %", "0", "1"} << QVariant(625)
                            << false << QStringLiteral("Lösungsquote: 62,5 %");
    QTest::newRow("no points at all") << graded << 1 << QStringList{"A2", "10,0", "0,00", "0,0 %", "1", "2"}
                                      << QVariant(0) << false << QStringLiteral("Lösungsquote: 0,0 %");
    QTest::newRow("the whole test last, bold") << graded << 3
                                               << QStringList{"Gesamt", "10,0", "10,00", "100,0 %", "0", "0"}
                                               << QVariant(1000) << true << QStringLiteral("Lösungsquote: 100,0 %");
    QTest::newRow("none graded: \"-\" and no bar")
        << Analysis({std::nullopt}) << 0 << QStringList{"A1", "10,0", "-", "-", "0", "1"} << QVariant() << false
        << QStringLiteral("Lösungsquote: keine bewertete Arbeit");
}

void tst_TaskAnalysis::modelRows()
{
    QFETCH(TaskAnalysis, analysis);
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    QFETCH(QVariant, tenths);
    QFETCH(bool, bold);
    QFETCH(QString, accessibleRate);

    TaskAnalysisModel model;
    model.setAnalysis(analysis);
    QCOMPARE(model.rowCount(), int(analysis.rows.size()));
    QStringList captions;
    for (int col = 0; col < model.columnCount(); ++col)
        captions << model.headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(captions, (QStringList{"Aufgabe", "Maximum", "Durchschnitt", "Lösungsquote", "Volle Punkte",
                                    "Null Punkte"}));
    QCOMPARE(RowTexts(model, row), texts);
    QCOMPARE(model.index(row, TaskAnalysisModel::RateCol).data(TaskAnalysisModel::RateTenthsRole), tenths);
    // The bar's value belongs to the rate's cell alone.
    QVERIFY(!model.index(row, TaskAnalysisModel::MeanCol).data(TaskAnalysisModel::RateTenthsRole).isValid());
    // Without a font from the model, value<QFont>() gives a default font, so ordinary tasks need
    // not set one.
    QCOMPARE(model.index(row, TaskAnalysisModel::NameCol).data(Qt::FontRole).value<QFont>().bold(), bold);
    QCOMPARE(model.index(row, TaskAnalysisModel::RateCol).data(Qt::AccessibleTextRole).toString(), accessibleRate);
}

void tst_TaskAnalysis::rateOnItsBar_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<int>("tenths");
    // Two palettes by three rates make six rows: no bar, a partial one and a full one.
    for (const auto &[name, palette] : {std::pair{"light", LightPalette()}, std::pair{"dark", DarkPalette()}}) {
        for (int tenths : {0, 625, 1000})
            QTest::addRow("%s, %d tenths", name, tenths) << palette << tenths;
    }
}

// The bar stands beside the number, never over it; its length follows the
// rate over the room it has, and the number differs from what lies beneath
// it in light and dark palettes.
void tst_TaskAnalysis::rateOnItsBar()
{
    QFETCH(QPalette, palette);
    QFETCH(int, tenths);
    TaskAnalysisView view;
    view.setPalette(palette);
    view.resize(700, 300);
    view.setAnalysis(Analysis({tenths}));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    auto *table = view.findChild<QTableView *>();
    QVERIFY(table);
    // A selected or current cell may be painted in the highlight colour, which is the bar's colour
    // here, and its background would then be counted as bar.
    table->clearSelection();
    table->setCurrentIndex({});
    // visualRect answers in the viewport's coordinates, so the viewport is grabbed, not the table
    // with its headers. After the copy, x = 0 is the cell's left edge.
    const QRect cell = table->visualRect(table->model()->index(0, TaskAnalysisModel::RateCol));
    const QImage image = table->viewport()->grab().toImage().copy(cell);
    const QColor bar = palette.color(QPalette::Highlight);
    const QColor base = palette.color(QPalette::Base);

    // Columns with a pixel of the bar, and with one of the number (neither bar nor background).
    const QRect area = QRect(QPoint(0, 0), cell.size()).adjusted(1, 1, -1, -1);
    // The start values stand for "nothing found": the left edge lies beyond the area and the right
    // ones before it, so the first matching pixel replaces them.
    int barLeft = area.right() + 1;
    int barRight = -1;
    int textRight = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == bar) {
                barLeft = std::min(barLeft, x);
                barRight = std::max(barRight, x);
            } else if (pixel != base) {
                textRight = std::max(textRight, x);
            }
        }
    }
    QVERIFY2(textRight >= 0, "no number drawn");
    // At a rate of 0 no pixel may have the bar's colour. The checks below need a bar, as barLeft
    // still holds its start value here.
    if (tenths == 0) {
        QCOMPARE(barRight, -1);
        return;
    }
    QVERIFY2(textRight < barLeft, qPrintable(QStringLiteral("number to %1, bar from %2").arg(textRight).arg(barLeft)));
    // The bar's room runs from its start to the cell's margin of 4 pixels.
    const int room = cell.width() - 4 - barLeft;
    // Both edges are pixels of the bar, hence the 1.
    const int length = barRight - barLeft + 1;
    // One pixel of rounding is allowed: with a room of 200, a rate of 625 expects 125 and accepts
    // 124 to 126. A missing bar fails here as well, since its length comes out negative.
    QVERIFY2(std::abs(length - room * tenths / 1000) <= 1,
             qPrintable(QStringLiteral("%1 of %2").arg(length).arg(room)));
}

// Takes one view through three states, as what an earlier analysis left behind would only show on
// a reused view.
void tst_TaskAnalysis::noticeAndEmptying()
{
    TaskAnalysisView view;
    TaskAnalysis analysis = Analysis({500, 700});
    analysis.notice = "Die Aufgaben ergeben 20,0 von 60 Punkten.";
    view.setAnalysis(analysis);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *notice = view.findChild<QLabel *>();
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Die Aufgaben ergeben 20,0 von 60 Punkten."));
    QCOMPARE(view.model().rowCount(), 3);

    // No analysis at all must clear the rows, "Gesamt" included, and hide the notice.
    view.setAnalysis(std::nullopt);
    QCOMPARE(view.model().rowCount(), 0);
    QVERIFY(!notice->isVisible());
    // The captions stay to say what will stand there.
    QCOMPARE(view.model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Aufgabe"));

    // This analysis has no notice, so the first one's must not come back with the new rows, which
    // are A1 and "Gesamt".
    view.setAnalysis(Analysis({300}));
    QCOMPARE(view.model().rowCount(), 2);
    QVERIFY(!notice->isVisible());
}

// Creates the application object before the tests run; the widgets can't be built without it.
QTEST_MAIN(tst_TaskAnalysis)
#include "tst_task_analysis.moc"
