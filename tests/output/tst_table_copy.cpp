// The spreadsheet copy: the exact tab-separated text, and an HTML table
// that parses to the same cells with the header and grade labels marked
// as text.
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include "memory_grid.h"
#include "table_copy.h"

using namespace zensurex;

namespace {

// The cells of the first table in an HTML text, row by row.
QList<QStringList> HtmlCells(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<QStringList> rows;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < table->columns(); ++col) {
                const QTextTableCell cell = table->cellAt(row, col);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows << cells;
        }
        break;
    }
    return rows;
}

} // namespace

class tst_TableCopy : public QObject {
    Q_OBJECT

private slots:
    void bothFormats_data();
    void bothFormats();
};

void tst_TableCopy::bothFormats_data()
{
    QTest::addColumn<QList<QStringList>>("cells");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("parsed");

    const QStringList header{"Note", "Von", "Bis", "Anmerkungen"};
    QTest::newRow("numbers trimmed, comma kept")
        << QList<QStringList>{header, {"1  ", "  50,5", "  60,0", ""}, {"1.3", "  47,5", "  50,0", "gut"}}
        << QStringLiteral("Note\tVon\tBis\tAnmerkungen\n1\t50,5\t60,0\t\n1.3\t47,5\t50,0\tgut\n")
        << QList<QStringList>{header, {"1", "50,5", "60,0", ""}, {"1.3", "47,5", "50,0", "gut"}};
    QTest::newRow("an edited cell with a tab, markup and a line break")
        << QList<QStringList>{header, {"1-2", " 9,0", "10,0", "a\tb <i>&\nc"}}
        << QStringLiteral("Note\tVon\tBis\tAnmerkungen\n1-2\t9,0\t10,0\ta b <i>& c\n")
        << QList<QStringList>{header, {"1-2", "9,0", "10,0", "a b <i>& c"}};
    QTest::newRow("never calculated: the header and one empty row")
        << QList<QStringList>{header, {"", "", "", ""}}
        << QStringLiteral("Note\tVon\tBis\tAnmerkungen\n\t\t\t\n")
        << QList<QStringList>{header, {"", "", "", ""}};
}

void tst_TableCopy::bothFormats()
{
    QFETCH(QList<QStringList>, cells);
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, parsed);

    MemoryGrid grid;
    grid.rows = cells;
    const TableCopy copy = BuildTableCopy(grid);

    QCOMPARE(copy.text, text);
    QCOMPARE(HtmlCells(copy.html), parsed);
    // Every header cell and grade label is marked as text, no number cell is.
    const QString textCell = QStringLiteral("<td style='mso-number-format:\"\\@\"'>");
    QCOMPARE(copy.html.count(textCell), int(cells.size()) + 3);
    QCOMPARE(copy.html.count(QStringLiteral("<td>")), int(cells.size() - 1) * 3);
}

QTEST_MAIN(tst_TableCopy)
#include "tst_table_copy.moc"
