// The .xlsx writer, read back by openpyxl and by LibreOffice Calc: numbers
// stay numbers, grades and formula-looking texts stay text, the header is
// bold and frozen, the columns as wide as their texts; a failed save keeps
// the old file and leaves nothing beside it. The shared library comes in
// with the first workbook, not at the start.
#include <QDir>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "calc_document.h"
#include "file_size_limit.h"
#include "xlsx_file.h"
#include "xlsx_read_back.h"

using namespace zensurex;

// Lets a SheetCell travel through the QVariant columns of the test tables. The macro has to stand
// outside any namespace and before the first addColumn or QFETCH with this type.
Q_DECLARE_METATYPE(SheetCell)

namespace {

// A file that cannot be opened, be it missing or a folder, gives an empty array. The failed-save
// test relies on this to compare before and after even where there was no old file.
QByteArray Contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The header takes the first row, so the cell ends up in A2, which is row index 1 when read back.
SheetTable OneCell(const SheetCell &cell)
{
    return SheetTable{QStringLiteral("Liste"), {QStringLiteral("Wert")}, {{cell}}};
}

// The process's mapped files.
QByteArray MappedFiles()
{
    return Contents(QStringLiteral("/proc/self/maps"));
}

} // namespace

class tst_XlsxFile : public QObject {
    Q_OBJECT

private slots:
    // First: no workbook written before.
    void libraryOpenedForTheFirstWorkbook();
    void cells_data();
    void cells();
    void headerAndWidths();
    void sheetNames_data();
    void sheetNames();
    void calcReadsTheFile();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();

private:
    // Shared by the tests and their data rows: a row writes the same file name as the one before
    // it and replaces that workbook. Only the failed-save test uses a folder of its own, because
    // it compares the folder's entries.
    QTemporaryDir work_;
};

void tst_XlsxFile::libraryOpenedForTheFirstWorkbook()
{
#ifdef Q_OS_LINUX
    // Neither library may be mapped before the first save. This holds only while no earlier test
    // in this process has written a workbook, so this slot has to stay first; QTest runs the slots
    // in the order they are declared.
    for (const char *library : {"libxlsxwriter", "libcrypto"})
        QVERIFY2(!MappedFiles().contains(library), library);
    WriteXlsxFile(work_.filePath(QStringLiteral("erste.xlsx")), {OneCell(1.0)});
    QVERIFY(MappedFiles().contains("libxlsxwriter"));
#else
    QSKIP("The library is linked in here.");
#endif
}

void tst_XlsxFile::cells_data()
{
    QTest::addColumn<SheetCell>("cell");
    QTest::addColumn<QString>("type");   // openpyxl's: n number, s text
    QTest::addColumn<QVariant>("value");
    QTest::newRow("number") << SheetCell(7.5) << "n" << QVariant(7.5);
    // The second argument is the decimal sign: "7,5" typed with a comma becomes the number 7.5.
    // With the same sign "7.5" is no number and stays text, as a row below shows.
    QTest::newRow("typed with a comma") << TypedCell(QStringLiteral("7,5"), ',') << "n" << QVariant(7.5);
    QTest::newRow("typed with a point") << TypedCell(QStringLiteral("12.25"), '.') << "n" << QVariant(12.25);
    QTest::newRow("typed negative") << TypedCell(QStringLiteral("-3"), ',') << "n" << QVariant(-3.0);
    QTest::newRow("point under a comma") << TypedCell(QStringLiteral("7.5"), ',') << "s" << QVariant("7.5");
    QTest::newRow("typed no number") << TypedCell(QStringLiteral("abw."), ',') << "s" << QVariant("abw.");
    // The type of the value decides, not its look: a grade given as a string stays text even when
    // it is a plain digit.
    QTest::newRow("grade") << SheetCell(QStringLiteral("2")) << "s" << QVariant("2");
    QTest::newRow("grade with tendency") << SheetCell(QStringLiteral("2-")) << "s" << QVariant("2-");
    // Texts starting with =, +, - or @ must come back as strings with exactly the same characters,
    // neither turned into a formula nor marked with an added sign in front.
    QTest::newRow("equals") << SheetCell(QStringLiteral("=1+1")) << "s" << QVariant("=1+1");
    QTest::newRow("plus") << SheetCell(QStringLiteral("+A1")) << "s" << QVariant("+A1");
    QTest::newRow("minus") << SheetCell(QStringLiteral("-A1*2")) << "s" << QVariant("-A1*2");
    QTest::newRow("at") << SheetCell(QStringLiteral("@SUMME(A1)")) << "s" << QVariant("@SUMME(A1)");
    QTest::newRow("command") << SheetCell(QStringLiteral("=cmd|' /C calc'!A0")) << "s" << QVariant("=cmd|' /C calc'!A0");
    QTest::newRow("umlauts") << SheetCell(QStringLiteral("Jürgen Größe, „ß“ € 😀")) << "s"
                             << QVariant(QStringLiteral("Jürgen Größe, „ß“ € 😀"));
    // An empty text leaves the cell unwritten, and openpyxl reports such a cell as type n without
    // a value.
    QTest::newRow("empty") << SheetCell(QString()) << "n" << QVariant::fromValue(nullptr);
    // Infinity is expected as the text "inf" rather than as a number.
    QTest::newRow("infinite") << SheetCell(HUGE_VAL) << "s" << QVariant("inf");
}

void tst_XlsxFile::cells()
{
    QFETCH(SheetCell, cell);
    QFETCH(QString, type);
    QFETCH(QVariant, value);
    const QString fileName = work_.filePath(QStringLiteral("zelle.xlsx"));
    WriteXlsxFile(fileName, {OneCell(cell)});
    const QJsonArray rows = ReadXlsxBack(fileName).at(0)[QStringLiteral("rows")].toArray();
    // A failed read-back gives an empty array, whose missing first sheet has no rows either, so
    // the test stops here instead of comparing against nothing.
    QVERIFY(!rows.isEmpty());
    // No row below the header when nothing was written in it.
    const QJsonArray read = rows.size() > 1 ? rows.at(1).toArray().at(0).toArray() : QJsonArray{"n", QJsonValue()};
    QCOMPARE(read.at(0).toString(), type);
    // A JSON null converts to the same null variant that the "empty" row expects.
    QCOMPARE(read.at(1).toVariant(), value);
}

void tst_XlsxFile::headerAndWidths()
{
    const QString fileName = work_.filePath(QStringLiteral("liste.xlsx"));
    // The rows differ in length on purpose: the second stops after two cells, the third has one
    // more than the header, which creates a column D without a heading.
    const SheetTable table{QStringLiteral("Klasse 7b"),
                           {QStringLiteral("Name"), QStringLiteral("A1 (10)"), QStringLiteral("Note")},
                           {{QStringLiteral("Ann"), 7.5, QStringLiteral("2-")},
                            {QStringLiteral("Maximilian-Alexander"), 10.0},
                            {QStringLiteral("Zoë"), QString(), QStringLiteral("6"), QStringLiteral("krank")}}};
    WriteXlsxFile(fileName, {table});
    const QJsonObject sheet = ReadXlsxBack(fileName).at(0).toObject();
    QCOMPARE(sheet[QStringLiteral("name")].toString(), QStringLiteral("Klasse 7b"));
    // Freezing at A2 keeps the first row in view and no column.
    QCOMPARE(sheet[QStringLiteral("freeze")].toString(), QStringLiteral("A2"));
    const QJsonArray header = sheet[QStringLiteral("rows")].toArray().at(0).toArray();
    // The reader fills rows up to the widest one, so the header has four cells though only three
    // carry text; the loop below leaves out the fourth.
    QCOMPARE(header.size(), 4);
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(header.at(column).toArray().at(1).toString(), table.header.at(column));
        QVERIFY(header.at(column).toArray().at(2).toBool());
    }
    QVERIFY(!sheet[QStringLiteral("rows")].toArray().at(1).toArray().at(0).toArray().at(2).toBool());
    // The longest text and two characters more, a narrow column no less
    // than 4; the file adds the cell's padding as a fraction.
    const QJsonObject widths = sheet[QStringLiteral("widths")].toObject();
    // "Maximilian-Alexander" has 20 characters, which gives 22. B takes its 9 from the heading "A1
    // (10)" with 7, C its 6 from "Note", and D its 7 from "krank", so columns without a heading
    // are measured too. qFloor drops the padding.
    QCOMPARE(qFloor(widths[QStringLiteral("A")].toDouble()), 22);
    QCOMPARE(qFloor(widths[QStringLiteral("B")].toDouble()), 9);
    QCOMPARE(qFloor(widths[QStringLiteral("C")].toDouble()), 6);
    QCOMPARE(qFloor(widths[QStringLiteral("D")].toDouble()), 7);
}

void tst_XlsxFile::sheetNames_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("plain") << QStringList{"Notenspiegel"} << QStringList{"Notenspiegel"};
    // Each of the seven forbidden characters becomes one underscore, so the length stays the same.
    QTest::newRow("forbidden characters") << QStringList{"7b: [Mathe] 1/2 *?\\"} << QStringList{"7b_ _Mathe_ 1_2 ___"};
    // The first 31 characters end with the blank after "Klasse"; it is dropped, leaving 30.
    QTest::newRow("31 characters") << QStringList{"Halbjahresübersicht der Klasse 7b Mathematik"}
                                   << QStringList{"Halbjahresübersicht der Klasse"};
    // Each emoji takes two QString units but counts as one character: 30 + 1 makes 31 and fits,
    // the second emoji would be the 32nd. A cut by units would split the pair.
    QTest::newRow("a pair counts once") << QStringList{QString(30, u'x') + "😀😀"} << QStringList{QString(30, u'x') + "😀"};
    QTest::newRow("apostrophes at the ends") << QStringList{"'7b'"} << QStringList{"7b"};
    QTest::newRow("empty") << QStringList{"", "''"} << QStringList{"Tabelle", "Tabelle (2)"};
    // Names are compared without regard to case but keep their own spelling, and the number goes
    // on counting.
    QTest::newRow("same but for case") << QStringList{"Liste", "liste", "LISTE"}
                                       << QStringList{"Liste", "liste (2)", "LISTE (3)"};
    // The number has to fit into the 31 characters as well: the second name is cut to 27 to make
    // room for the four of " (2)".
    QTest::newRow("long and the same") << QStringList{QString(40, u'a'), QString(40, u'a')}
                                       << QStringList{QString(31, u'a'), QString(27, u'a') + " (2)"};
}

void tst_XlsxFile::sheetNames()
{
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, names);
    std::vector<SheetTable> sheets;
    for (const QString &name : wanted)
        sheets.push_back(SheetTable{name, {QStringLiteral("A")}, {}});
    const QString fileName = work_.filePath(QStringLiteral("blätter.xlsx"));
    WriteXlsxFile(fileName, sheets);
    QStringList read;
    for (const QJsonValue &sheet : ReadXlsxBack(fileName))
        read << sheet[QStringLiteral("name")].toString();
    QCOMPARE(read, names);
}

// Calc opens the workbook with the same kinds of cells: a text that looks
// like a formula is no formula there either.
void tst_XlsxFile::calcReadsTheFile()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice Calc is missing (scripts/setup installs it)");
    const QString fileName = work_.filePath(QStringLiteral("calc.xlsx"));
    WriteXlsxFile(fileName, {SheetTable{QStringLiteral("Liste"),
                                        {QStringLiteral("Name"), QStringLiteral("Punkte"), QStringLiteral("Note")},
                                        {{QStringLiteral("=1+1"), 7.5, QStringLiteral("2-")},
                                         {QStringLiteral("+1"), 0.0, QStringLiteral("1")},
                                         {QStringLiteral("-1"), 12.25, QStringLiteral("6")},
                                         {QStringLiteral("@A1"), 3.0, QStringLiteral("=2")}}}});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A home and a profile inside the work folder leave the user's own settings alone and keep
    // this run apart from a LibreOffice that is already open.
    environment.insert(QStringLiteral("HOME"), work_.path());
    const QStringList convert{QStringLiteral("-env:UserInstallation=file://") + work_.filePath(QStringLiteral("profile")),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("ods"),
                              QStringLiteral("--outdir"), work_.path(), fileName};
    QVERIFY(Run(soffice, convert, environment));
    // An .ods file is a zip archive; unzip -p prints its content.xml, where the cells are, without
    // unpacking to disk.
    const std::optional<QByteArray> content = Run(
        QStringLiteral("unzip"), {QStringLiteral("-p"), work_.filePath(QStringLiteral("calc.ods")), QStringLiteral("content.xml")},
        environment);
    QVERIFY(content);
    // Each entry is the cell's type and its value, so 0.0 has to arrive as "float:0" and the grade
    // "1" as a string.
    const QList<QStringList> expected{{"string:Name", "string:Punkte", "string:Note"},
                                      {"string:=1+1", "float:7.5", "string:2-"},
                                      {"string:+1", "float:0", "string:1"},
                                      {"string:-1", "float:12.25", "string:6"},
                                      {"string:@A1", "float:3", "string:=2"}};
    QList<QStringList> cells = SheetCells(*content);
    // Calc's own empty rows below the table.
    cells.removeAll(QStringList());
    QCOMPARE(cells, expected);
    // The type alone is not enough, since a formula with a text result is a string cell too; the
    // attribute would give it away.
    QVERIFY(!content->contains("table:formula"));
}

void tst_XlsxFile::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << "full disk" << "Datenträger ist womöglich voll";
    QTest::newRow("missing folder") << "missing folder" << "den Ordner gibt es nicht";
    QTest::newRow("folder in its place") << "folder in its place" << "an ihrer Stelle steht ein Ordner";
    QTest::newRow("text too long") << "text too long" << "länger als 32.767 Zeichen";
}

void tst_XlsxFile::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString fileName = folder.filePath(QStringLiteral("Klasse 7b.xlsx"));
    SheetCell cell = 7.5;
    // A full disk needs nothing here, as its limit is set further down. The text has 32768
    // characters, one more than a cell may hold.
    if (obstacle == "missing folder")
        fileName = folder.filePath(QStringLiteral("fehlt/Klasse 7b.xlsx"));
    else if (obstacle == "folder in its place")
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Klasse 7b.xlsx")));
    else if (obstacle == "text too long")
        cell = QString(32768, u'x');
    // An old workbook can be written only where no folder has its name and the parent folder
    // exists, so for a full disk and for the long text. In the other two cases the old content is
    // empty and the checks show that nothing was created.
    if (!QFileInfo(fileName).isDir() && QFileInfo::exists(QFileInfo(fileName).absolutePath()))
        WriteXlsxFile(fileName, {OneCell(QStringLiteral("alt"))});
    const QByteArray old = Contents(fileName);
    // Hidden entries are listed too, so a temporary or lock file left behind by the failed save
    // would show up.
    const QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // Set only after the old file has been written, so that it bears on the second save alone.
    std::optional<FileSizeLimit> limit;
    if (obstacle == "full disk")
        limit.emplace(2000);
    try {
        WriteXlsxFile(fileName, {OneCell(cell)});
        QFAIL("saved despite the obstacle");
    } catch (const XlsxFileError &error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.startsWith(QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + fileName), error.what());
        QVERIFY2(message.contains(reason), error.what());
    }
    // Lifts the limit before the checks; if one above fails and returns early, the optional ends
    // it on leaving the function.
    limit.reset();
    QCOMPARE(Contents(fileName), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
}

QTEST_MAIN(tst_XlsxFile)
#include "tst_xlsx_file.moc"
