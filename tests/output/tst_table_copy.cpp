// The spreadsheet copy: the exact tab-separated text, an HTML table that
// parses to the same cells, with the header and grade labels marked as
// text and the numbers given with a dot, and what LibreOffice Calc makes
// of that table in several locales.
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include <optional>

#include "calc_document.h"
#include "memory_grid.h"
#include "table_copy.h"
#include "task_analysis_grid.h"

using namespace zensurex;

namespace {

// The cells of the first table in an HTML text, row by row.
QList<QStringList> HtmlCells(const QString &html)
{
    // Qt's own rich-text importer reads the HTML, so the result holds the cells a reader of the
    // table gets, with entities decoded, and not the markup. Text without a table gives an empty
    // list.
    QTextDocument document;
    document.setHtml(html);
    QList<QStringList> rows;
    // A table is itself a QTextFrame, so the cast picks it out and gives null for a plain frame.
    // childFrames() lists direct children, so a table nested inside another frame is not found.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < table->columns(); ++col) {
                const QTextTableCell cell = table->cellAt(row, col);
                // The selection runs from the cell's first to its last cursor position. A
                // paragraph break left inside a cell would show up as U+2029 in selectedText(),
                // not as a newline or a blank, and so fail the comparison.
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

// What each HTML cell says of its kind, row by row: "text" for a cell
// marked as text in both spreadsheets' ways, its value for a number cell,
// "" for a cell left to the spreadsheet.
QList<QStringList> CellKinds(const QString &html)
{
    // The dot does not match a newline here, so a row has to be written on one line, and its tag
    // without attributes. A row in another form would be missing from the result and change the
    // row count.
    static const QRegularExpression Row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression Cell(QStringLiteral("<td([^>]*)>"));
    // This is compared with the whole attribute text of the cell, so the leading blank, the order
    // of the two attributes and the quotes all count.
    const QString text = QStringLiteral(" sdnum=\"1033;0;@\" style='mso-number-format:\"\\@\"'");
    // The anchors demand that the two attributes stand alone and in this order. The capture is the
    // value as written: sdval="50.5" gives "50.5", and "60.0" keeps its zero.
    static const QRegularExpression Number(QStringLiteral("^ sdval=\"([^\"]*)\" sdnum=\"1033;0;General\"$"));
    QList<QStringList> rows;
    for (const QRegularExpressionMatch &row : Row.globalMatch(html)) {
        QStringList kinds;
        for (const QRegularExpressionMatch &cell : Cell.globalMatch(row.captured(1))) {
            const QString attributes = cell.captured(1);
            const QRegularExpressionMatch number = Number.match(attributes);
            // Attributes that fit neither form are returned as they are. An unmarked cell thus
            // gives "", while a misspelled or extra attribute appears in the failure message
            // instead of passing for an unmarked cell.
            kinds << (attributes == text ? QStringLiteral("text")
                      : number.hasMatch() ? number.captured(1)
                                          : attributes);
        }
        rows << kinds;
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a _data partner runs once for each row
// that partner adds. QFETCH looks values up by column name and type, so both must agree with
// addColumn.
class tst_TableCopy : public QObject {
    Q_OBJECT

private slots:
    void bothFormats_data();
    void bothFormats();
    void calcReadsTheCopy_data();
    void calcReadsTheCopy();
    void taskAnalysisCopy_data();
    void taskAnalysisCopy();
};

void tst_TableCopy::bothFormats_data()
{
    QTest::addColumn<QList<QStringList>>("cells");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("parsed");
    QTest::addColumn<QList<QStringList>>("kinds");

    // The values of a row are streamed in the order of the addColumn calls above: cells,
    // separator, text, parsed, kinds.
    const QStringList header{"Note", "Von", "Bis", "Anmerkungen"};
    const QStringList headerKinds{"text", "text", "text", "text"};
    // The padding goes, but the visible text keeps its comma: "  50,5" shows as "50,5" while its
    // number mark says 50.5. The grade "1.3" is marked as text, and the word "gut" gets no mark.
    QTest::newRow("numbers trimmed, comma kept")
        << QList<QStringList>{header, {"1  ", "  50,5", "  60,0", ""}, {"1.3", "  47,5", "  50,0", "gut"}} << ','
        << QStringLiteral("Note\tVon\tBis\tAnmerkungen\n1\t50,5\t60,0\t\n1.3\t47,5\t50,0\tgut\n")
        << QList<QStringList>{header, {"1", "50,5", "60,0", ""}, {"1.3", "47,5", "50,0", "gut"}}
        << QList<QStringList>{headerKinds, {"text", "50.5", "60.0", ""}, {"text", "47.5", "50.0", ""}};
    // A grade that is a plain number, such as "15", is still text, because its column decides. In
    // the last column the content decides: "3" becomes a number there.
    QTest::newRow("point as the separator")
        << QList<QStringList>{header, {"15 ", "  56.5", "  60.0", ""}, {" 9 ", "   0.0", "   4.5", "3"}} << '.'
        << QStringLiteral("Note\tVon\tBis\tAnmerkungen\n15\t56.5\t60.0\t\n9\t0.0\t4.5\t3\n")
        << QList<QStringList>{header, {"15", "56.5", "60.0", ""}, {"9", "0.0", "4.5", "3"}}
        << QList<QStringList>{headerKinds, {"text", "56.5", "60.0", ""}, {"text", "0.0", "4.5", "3"}};
    // With a comma as the separator, "10.5", "1,2,3" and "1.000,5" are no numbers and stay
    // unmarked, while "-3" needs no separator to be one. The tab and the line break become one
    // blank each, as either would otherwise split the cell in the text format.
    QTest::newRow("edited cells: a tab, markup, a line break, numbers of the other locale")
        << QList<QStringList>{header, {"2+", "-3", "10.5", "a\tb <i>&\nc"}, {"1-", "9,25", "1,2,3", "1.000,5"}} << ','
        << QStringLiteral("Note\tVon\tBis\tAnmerkungen\n2+\t-3\t10.5\ta b <i>& c\n1-\t9,25\t1,2,3\t1.000,5\n")
        << QList<QStringList>{header, {"2+", "-3", "10.5", "a b <i>& c"}, {"1-", "9,25", "1,2,3", "1.000,5"}}
        << QList<QStringList>{headerKinds, {"text", "-3", "", ""}, {"text", "9.25", "", ""}};
    // The empty grade cell is marked as text all the same, while the empty cells beside it carry
    // no mark.
    QTest::newRow("never calculated: the header and one empty row")
        << QList<QStringList>{header, {"", "", "", ""}} << ','
        << QStringLiteral("Note\tVon\tBis\tAnmerkungen\n\t\t\t\n")
        << QList<QStringList>{header, {"", "", "", ""}}
        << QList<QStringList>{headerKinds, {"text", "", "", ""}};
}

void tst_TableCopy::bothFormats()
{
    QFETCH(QList<QStringList>, cells);
    QFETCH(char, separator);
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, parsed);
    QFETCH(QList<QStringList>, kinds);

    MemoryGrid grid;
    grid.rows = cells;
    const TableCopy copy = BuildTableCopy(grid, separator);

    // QCOMPARE leaves the function on a mismatch, so a wrong text hides the two HTML results.
    // Those look at the same HTML twice: first the visible cells, then their marks.
    QCOMPARE(copy.text, text);
    QCOMPARE(HtmlCells(copy.html), parsed);
    QCOMPARE(CellKinds(copy.html), kinds);
}

void tst_TableCopy::taskAnalysisCopy_data()
{
    QTest::addColumn<TaskAnalysis>("analysis");
    QTest::addColumn<QList<QStringList>>("kinds");

    const QStringList captions{"text", "text", "text", "text", "text", "text"};
    // The rate "62,5" is expected without a mark, since its cell carries a percent sign, and 625
    // appears in none of the number cells. The last two values, 2 and 0, are numbers.
    TaskAnalysis graded{{{"1.3", "10,0", "6,25", "62,5", 625, 2, 0}, {"Gesamt", "10,0", "6,25", "62,5", 625, 2, 0}},
                        std::nullopt};
    QTest::newRow("task names stay text, the rate with its % too")
        << graded << QList<QStringList>{captions, {"text", "10.0", "6.25", "", "2", "0"}, {"text", "10.0", "6.25", "", "2", "0"}};
    // Values that are not there give unmarked cells, but the two zero counts are still marked as
    // numbers. The notice adds a fourth row with text in its first cell.
    const TaskAnalysis noneGraded{{{"A1", "8,5", std::nullopt, std::nullopt, std::nullopt, 0, 0},
                                   {"Gesamt", "8,5", std::nullopt, std::nullopt, std::nullopt, 0, 0}},
                                  "Die Aufgaben ergeben 8,5 von 60 Punkten."};
    QTest::newRow("none graded, with the notice")
        << noneGraded
        << QList<QStringList>{captions, {"text", "8.5", "", "", "0", "0"}, {"text", "8.5", "", "", "0", "0"},
                              {"text", "", "", "", "", ""}};
}

// The spreadsheet gets the lines "Kopieren" writes, cell for cell.
void tst_TableCopy::taskAnalysisCopy()
{
    QFETCH(TaskAnalysis, analysis);
    QFETCH(QList<QStringList>, kinds);
    const TableCopy copy = BuildTableCopy(TaskAnalysisGrid(analysis), ',');

    // The lines are joined and split again so that both sides are cut by the same rule.
    // SkipEmptyParts drops the piece after the last newline; a row of empty cells would survive,
    // as it still holds its tabs.
    QString lines;
    for (const std::string &line : TaskAnalysisLines(analysis))
        lines += QString::fromStdString(line) + u'\n';
    QList<QStringList> cells;
    for (const QString &line : copy.text.split(u'\n', Qt::SkipEmptyParts))
        cells << line.split(u'\t');
    QList<QStringList> expected;
    for (const QString &line : lines.split(u'\n', Qt::SkipEmptyParts))
        expected << line.split(u'\t');
    // The notice's row is as wide as the table, its other cells empty.
    if (analysis.notice)
        expected.back() << QStringList(4, QString());
    QCOMPARE(cells, expected);
    QCOMPARE(CellKinds(copy.html).mid(0, kinds.size()), kinds);
}

void tst_TableCopy::calcReadsTheCopy_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English Calc") << "en_US.UTF-8";
    QTest::newRow("German Calc") << "de_DE.UTF-8";
    QTest::newRow("Calc without a locale") << "C.UTF-8";
}

// The copy pasted into LibreOffice Calc, through its HTML import as a
// paste does: the labels stay text and the bounds are numbers, whatever
// Calc's locale.
void tst_TableCopy::calcReadsTheCopy()
{
    QFETCH(QString, locale);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // QSKIP ends the current data row without a failure, so the other tests still count on a
    // machine without LibreOffice.
    if (soffice.isEmpty())
        QSKIP("LibreOffice Calc is missing (scripts/setup installs it)");

    MemoryGrid grid;
    // The grades are ones a spreadsheet likes to convert: "1-2" and "1.3" can be read as dates,
    // and "15" as a number.
    grid.rows = {{"Note", "Von", "Bis", "Anmerkungen"},
                 {"1- ", "  56,5", "  60,0", "gut"},
                 {"2+ ", "  45,0", "  56,0", "3"},
                 {"1-2", "   9,5", "  11,0", "x"},
                 {"1.3", "   0,0", "   4,5", "y"},
                 {"15 ", "  50,5", "  51,0", "z"}};
    // The directory goes with this object, also when a failed check returns early.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QFile html(work.filePath(QStringLiteral("copy.html")));
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write(BuildTableCopy(grid, ',').html.toUtf8());
    // Closing flushes the file; the converter is another process and reads it from disk.
    html.close();

    // LC_ALL outranks the other locale variables, so the machine's own settings do not decide how
    // numbers are read.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), work.path());
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    // A profile of its own keeps a LibreOffice that is already running from taking over the
    // command. The filter is named because HTML would otherwise open in Writer, not in Calc.
    const QStringList convert{QStringLiteral("-env:UserInstallation=file://") + work.filePath(QStringLiteral("profile")),
                              QStringLiteral("--headless"), QStringLiteral("--infilter=HTML (StarCalc)"),
                              QStringLiteral("--convert-to"), QStringLiteral("ods"),
                              QStringLiteral("--outdir"), work.path(), html.fileName()};
    QVERIFY(Run(soffice, convert, environment));
    // An ods file is a zip archive with the cells in content.xml, and -p writes that entry to
    // standard output. The name copy.ods follows from copy.html and the target format.
    const std::optional<QByteArray> content =
        Run(QStringLiteral("unzip"), {QStringLiteral("-p"), work.filePath(QStringLiteral("copy.ods")), QStringLiteral("content.xml")},
            environment);
    QVERIFY(content);

    // One table serves all three locales. A number has lost its formatting, so "60,0" is float:60,
    // whereas the grade "15" must stay a string.
    const QList<QStringList> expected{
        {"string:Note", "string:Von", "string:Bis", "string:Anmerkungen"},
        {"string:1-", "float:56.5", "float:60", "string:gut"},
        {"string:2+", "float:45", "float:56", "float:3"},
        {"string:1-2", "float:9.5", "float:11", "string:x"},
        {"string:1.3", "float:0", "float:4.5", "string:y"},
        {"string:15", "float:50.5", "float:51", "string:z"}};
    QCOMPARE(SheetCells(*content), expected);
}

// The class with Q_OBJECT is defined in this .cpp, so the .moc file has to be included after it,
// or its meta-object is missing.
QTEST_MAIN(tst_TableCopy)
#include "tst_table_copy.moc"
