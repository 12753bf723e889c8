// Class lists from spreadsheets: files that LibreOffice and openpyxl wrote,
// what in .xlsx and .ods places and shows cells, and bad files with
// their messages.
#include "sheet_files.h"
#include "spreadsheet_file.h"

#include <QFile>
#include <QTest>

using namespace zensurex;
using namespace zensurex::test;

using Records = CsvRecords;
// Needed for the table columns of these types, which addColumn and QFETCH pass through QVariant.
Q_DECLARE_METATYPE(Records)
Q_DECLARE_METATYPE(SpreadsheetProblem)

namespace QTest {
// The records one per line, cells between bars, so that a difference shows.
template <>
char *toString(const Records &records)
{
    QByteArray text;
    for (const CsvRecord &record : records) {
        // The line break comes before each record, so a record without cells shows as a blank line
        // and an empty cell as a bar with nothing after it: {"1", ""} prints as |1|.
        text += '\n';
        for (const std::string &cell : record)
            text += '|' + QByteArray::fromStdString(cell);
    }
    // Qt Test frees the returned text with delete[], so it must be a copy of its own from qstrdup
    // and not a pointer into the local array.
    return qstrdup(text.constData());
}
} // namespace QTest

// The cell tests build a workbook's bytes in their _data slot, read them with Read() and compare
// what FirstSheet() makes of the result. The producers' files come from disk and are checked for
// both sheets and their names, the bad files for the problem reported. The messages are tested
// apart from any file, and the recognition test needs no table.
class tst_SpreadsheetFile : public QObject {
    Q_OBJECT

private slots:
    void producersFiles_data();
    void producersFiles();
    void xlsxCells_data();
    void xlsxCells();
    void odsCells_data();
    void odsCells();
    void badFiles_data();
    void badFiles();
    void messages_data();
    void messages();
    void recognisedBySuffixOrBytes();
};

namespace {

// SHEETS_FOLDER must be defined as a string literal, as it is joined to "/" at compile time. A
// missing file aborts the whole run through qFatal instead of passing on empty bytes, which would
// look like a file that is no spreadsheet.
QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(SHEETS_FOLDER "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

// The view takes the length from the array, so zero bytes in zip data do not cut it short. The
// separator is the decimal mark for numbers in the records.
Workbook Read(const QByteArray &bytes, char separator = ',')
{
    return ReadWorkbook(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), separator);
}

// The first sheet's records, or the problem's number.
Records FirstSheet(const Workbook &book)
{
    // A problem becomes a record of its own, so a comparison that fails names the problem's
    // number. For example, a failed read shows |problem|0 for the first enumerator if it is
    // numbered 0.
    if (book.problem)
        return {{"problem", std::to_string(static_cast<int>(*book.problem))}};
    // front() on an empty vector is undefined, so a book without sheets gives no records.
    return book.sheets.empty() ? Records{} : book.sheets.front().records;
}

// A workbook of one sheet with these rows.
QByteArray Xlsx(const QByteArray &rows, const QByteArray &sharedStrings = {}, const QByteArray &styles = {},
                const QByteArray &bookProperties = {})
{
    // The rows are row elements only; shared strings are si elements, and the book properties are
    // attributes such as date1904="1".
    return XlsxOf({SheetData(rows)}, sharedStrings, styles, bookProperties);
}

QByteArray Table(const QByteArray &rows)
{
    return R"(<table:table table:name="Klasse">)" + rows + "</table:table>";
}

QByteArray Row(const QByteArray &cells, const QByteArray &attributes = {})
{
    // With no attributes a blank remains before the closing bracket, which XML allows.
    return "<table:table-row " + attributes + ">" + cells + "</table:table-row>";
}

} // namespace

void tst_SpreadsheetFile::producersFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Records>("first");
    QTest::addColumn<Records>("second");

    // The header is the same in all three files, so differences between the producers show in the
    // data rows alone.
    const CsvRecord header{"Name", "Geburtstag", "Punkte", "Anteil", "Nachschreiben"};
    // An empty cell between filled ones is kept, as in Özdemir's row, but empty cells at a row's
    // end are dropped: Weiß has three cells, not five.
    QTest::newRow("LibreOffice .xlsx")
        << "klasse_libreoffice.xlsx"
        << Records{header,
                   {"Müller, Jürgen", "01.02.2011", "50,5", "84 %", "FALSCH"},
                   {"Özdemir, Cem", "13.11.2010", "12", "", "WAHR"},
                   {"Weiß, Anna", "24.06.2011", "0,3"}}
        << Records{{"Elternabend", "12.03.2026"}};
    QTest::newRow("LibreOffice .ods")
        << "klasse_libreoffice.ods"
        << Records{header,
                   {"Müller, Jürgen", "01.02.2011", "50,5", "84 %", "FALSCH"},
                   {"Özdemir, Cem", "13.11.2010", "12", "", "WAHR"},
                   {"Weiß, Anna", "24.06.2011", "0,3"}}
        << Records{{"Elternabend", "12.03.2026"}};
    // openpyxl keeps no formula's value, and 7.4999999999999991 as Excel would.
    QTest::newRow("openpyxl .xlsx")
        << "klasse_openpyxl.xlsx"
        << Records{header,
                   {"Müller, Jürgen", "01.02.2011", "=20+30.5", "84 %", "FALSCH"},
                   {"Özdemir, Cem", "13.11.2010", "12", "", "WAHR"},
                   {"Weiß, Anna", "24.06.2011", "7,5"}}
        << Records{{"Elternabend", "12.03.2026 19:30"}};
}

// Both have a third sheet, "Leer", with nothing in it: not offered.
void tst_SpreadsheetFile::producersFiles()
{
    QFETCH(QString, file);
    QFETCH(Records, first);
    QFETCH(Records, second);
    const Workbook book = Read(Fixture(file));
    // This and the size check return from the test when they fail, so the indexing below stays
    // within the two sheets.
    QVERIFY(!book.problem);
    QCOMPARE(book.sheets.size(), std::size_t{2});
    QCOMPARE(book.sheets[0].name, std::string("Klasse 7b"));
    QCOMPARE(book.sheets[0].records, first);
    QCOMPARE(book.sheets[1].name, std::string("Notizen"));
    QCOMPARE(book.sheets[1].records, second);
}

void tst_SpreadsheetFile::xlsxCells_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<char>("separator");
    QTest::addColumn<Records>("records");

    // C2 stands before A2 in the XML, yet the reference decides the column. Rows 1 and 3 are
    // missing from the file and become records without cells, so that a record's index plus one is
    // still its row number.
    QTest::newRow("references place cells, gaps stay empty")
        << Xlsx(R"(<row r="2"><c r="C2"><v>5</v></c><c r="A2"><v>1</v></c></row><row r="4"><c r="B4"><v>2</v></c></row>)")
        << ',' << Records{{}, {"1", "", "5"}, {}, {"", "2"}};
    // A cell without a reference goes right of the one before it: after C2 the value 4 lands in
    // column D.
    QTest::newRow("rows and cells without references follow")
        << Xlsx(R"(<row><c><v>1</v></c><c><v>2</v></c></row><row><c r="C2"><v>3</v></c><c><v>4</v></c></row>)") << ','
        << Records{{"1", "2"}, {"", "", "3", "4"}};
    // The value of a cell with t="s" is an index from 0 into the shared strings. Index 1 joins the
    // runs "Mül" and "ler " and keeps the blank at the end. Index 7 lies past the two strings, so
    // the cell is empty and, being the last, is dropped.
    QTest::newRow("shared strings: runs joined, phonetic guide left out")
        << Xlsx(R"(<row r="1"><c r="A1" t="s"><v>1</v></c><c r="B1" t="s"><v>0</v></c><c r="C1" t="s"><v>7</v></c></row>)",
                  R"(<si><t>Name</t></si><si><r><t>M&#252;l</t></r><r><rPr><b/></rPr><t xml:space="preserve">ler </t></r><rPh><t>X</t></rPh></si>)")
        << ',' << Records{{"Müller ", "Name"}};
    QTest::newRow("inline strings, texts, truth values and errors")
        << Xlsx(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Anna</t></is></c><c r="B1" t="str"><f>A1</f><v>Anna</v></c>)"
                  R"(<c r="C1" t="b"><v>1</v></c><c r="D1" t="b"><v>0</v></c><c r="E1" t="e"><f>1/0</f><v>#DIV/0!</v></c></row>)")
        << ',' << Records{{"Anna", "Anna", "WAHR", "FALSCH", "#DIV/0!"}};
    // B1 has no value element, so its formula is shown. C1 has one that is empty, which counts as
    // the result: the cell is empty and does not fall back to the formula.
    QTest::newRow("formulas: the value kept, else the formula")
        << Xlsx(R"(<row r="1"><c r="A1"><f>SUM(B1:C1)</f><v>12.5</v></c><c r="B1"><f>B2*2</f></c><c r="C1" t="str"><f>""</f><v></v></c></row>)")
        << ',' << Records{{"12,5", "=B2*2"}};
    // At 15 significant digits 7.4999999999999991 becomes 7.5 and 0.30000000000000004 becomes 0.3,
    // which hides the remainders of binary fractions. Text in a number cell is kept as it is.
    QTest::newRow("numbers with 15 digits and the separator given")
        << Xlsx(R"(<row r="1"><c r="A1"><v>7.4999999999999991</v></c><c r="B1"><v>0.30000000000000004</v></c><c r="C1"><v>-12</v></c><c r="D1"><v>abc</v></c></row>)")
        << '.' << Records{{"7.5", "0.3", "-12", "abc"}};
    // A cell's s attribute counts from 0 through the cellXfs, and numFmtId there names a built-in
    // format or one of the two defined above. So s="2" leads to 164, the file's own date format,
    // and s="3" to 165, where the h is quoted text and not an hour.
    const QByteArray styles = R"(<numFmts><numFmt numFmtId="164" formatCode="[$-407]DD.MM.YYYY;@"/><numFmt numFmtId="165" formatCode="0.00&quot; h&quot;"/></numFmts>)"
                              R"(<cellXfs><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="22"/><xf numFmtId="20"/><xf numFmtId="10"/></cellXfs>)";
    // Day 46093 is 12.03.2026, and the fraction is the time of day: 0.3541666667 of 24 hours is
    // 08:30, 0.75 is 18:00. B1 has a fraction too, but its format shows only the date. Style 9
    // lies past the seven defined, so G1 stays a plain 3.
    const QByteArray dated = R"(<row r="1"><c r="A1" s="1"><v>46093</v></c><c r="B1" s="2"><v>46093.4</v></c><c r="C1" s="3"><v>46093</v></c>)"
                             R"(<c r="D1" s="4"><v>46093.3541666667</v></c><c r="E1" s="5"><v>0.75</v></c><c r="F1" s="6"><v>0.125</v></c><c r="G1" s="9"><v>3</v></c>)"
                             R"(<c r="H1" t="d"><v>2026-03-12T00:00:00</v></c></row>)";
    QTest::newRow("dates by built-in and own formats; a format with quoted text is none")
        << Xlsx(dated, {}, styles) << ','
        << Records{{"12.03.2026", "12.03.2026", "46093", "12.03.2026 08:30", "18:00", "12,5 %", "3", "12.03.2026"}};
    // Counting from 1904 makes the same day 1462 lower: 46093 - 1462 = 44631.
    QTest::newRow("dates counted from 1904")
        << Xlsx(R"(<row r="1"><c r="A1" s="1"><v>44631</v></c></row>)", {}, styles, R"(date1904="1")") << ','
        << Records{{"12.03.2026"}};
}

void tst_SpreadsheetFile::xlsxCells()
{
    QFETCH(QByteArray, bytes);
    QFETCH(char, separator);
    QFETCH(Records, records);
    QCOMPARE(FirstSheet(Read(bytes, separator)), records);
}

void tst_SpreadsheetFile::odsCells_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Records>("records");

    // The value attribute goes before the text shown, so this cell reads as "1" and not as "1,00".
    const QByteArray one = R"(<table:table-cell office:value-type="float" office:value="1"><text:p>1,00</text:p></table:table-cell>)";
    // Both repeats multiply out: two cells of 2 and the 1 give three cells, and the row is there
    // twice.
    QTest::newRow("repeated rows and cells with content are there as often")
        << OdsOf(Table(Row(R"(<table:table-cell table:number-columns-repeated="2" office:value-type="float" office:value="2"/>)" + one,
                           R"(table:number-rows-repeated="2")")))
        << Records{{"2", "2", "1"}, {"2", "2", "1"}};
    // As LibreOffice ends every sheet: nothing of it is read.
    QTest::newRow("the sheet's end repeated empty costs nothing")
        << OdsOf(Table(Row(one + R"(<table:table-cell table:number-columns-repeated="16383"/>)") +
                       Row(R"(<table:table-cell table:number-columns-repeated="16384"/>)", R"(table:number-rows-repeated="1048575")")))
        << Records{{"1"}};
    // Empty rows before a filled one keep their places, unlike those at the sheet's end. The
    // covered cell holds column B under the spanned A, so the 1 stays in the third column, and
    // rows inside a group are read like the others.
    QTest::newRow("empty rows and covered cells take their places")
        << OdsOf(Table(Row({}, R"(table:number-rows-repeated="2")") +
                       Row(R"(<table:table-cell table:number-columns-spanned="2"><text:p>A</text:p></table:table-cell><table:covered-table-cell/>)" + one) +
                       "<table:table-row-group>" + Row(one) + "</table:table-row-group>"))
        << Records{{}, {}, {"A", "", "1"}, {"1"}};
    // The note's paragraph lies inside the cell element and must not be mixed with the cell's own.
    // Paragraphs are joined by a line feed, a span adds no gap, and text:c="2" stands for two
    // blanks.
    QTest::newRow("paragraphs, spaces, tabs and breaks; comments left out")
        << OdsOf(Table(Row(R"(<table:table-cell office:value-type="string"><office:annotation><text:p>Notiz</text:p></office:annotation>)"
                           R"(<text:p>M<text:span>ü</text:span>ller<text:s text:c="2"/>Anna</text:p><text:p>7b<text:tab/>x<text:line-break/>y</text:p></table:table-cell>)")))
        << Records{{"Müller  Anna\n7b\tx\ny"}};
    // The typed value is formatted afresh, so the currency sign and the two-digit year of the
    // shown text are gone. As doubles, 0.07 * 100 is 7.000000000000001, so "7 %" also needs the
    // rounding. A string cell keeps "12,5" as typed.
    QTest::newRow("values by their type")
        << OdsOf(Table(Row(R"(<table:table-cell office:value-type="percentage" office:value="0.07"><text:p>7%</text:p></table:table-cell>)"
                           R"(<table:table-cell office:value-type="currency" office:value="12.5"><text:p>12,50 €</text:p></table:table-cell>)"
                           R"(<table:table-cell office:value-type="date" office:date-value="2026-03-12T08:30:00"><text:p>12.03.26</text:p></table:table-cell>)"
                           R"(<table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>WAHR</text:p></table:table-cell>)"
                           R"(<table:table-cell office:value-type="time" office:time-value="PT08H30M00S"><text:p>08:30</text:p></table:table-cell>)"
                           R"(<table:table-cell office:value-type="string"><text:p>12,5</text:p></table:table-cell>)")))
        << Records{{"7 %", "12,5", "12.03.2026 08:30", "WAHR", "08:30", "12,5"}};
}

void tst_SpreadsheetFile::odsCells()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Records, records);
    QCOMPARE(FirstSheet(Read(bytes)), records);
}

void tst_SpreadsheetFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SpreadsheetProblem>("problem");

    QTest::newRow("a CSV file") << QByteArray("Name;Punkte\r\nAnna;12\r\n") << SpreadsheetProblem::NotASpreadsheet;
    QTest::newRow("nothing") << QByteArray() << SpreadsheetProblem::NotASpreadsheet;
    // A zip signature alone is not enough; the entries decide.
    QTest::newRow("the zip of something else") << ZipOf({{"liesmich.txt", "Hallo"}}) << SpreadsheetProblem::NotASpreadsheet;
    // An .odt has a content.xml as well, so what stands in the office:body must tell the two
    // apart.
    QTest::newRow("a text document")
        << ZipOf({{"content.xml", R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"><office:body><office:text/></office:body></office:document-content>)"}})
        << SpreadsheetProblem::NotASpreadsheet;
    // Old .xls files and encrypted .xlsx files both begin with these eight bytes, so one problem
    // covers the two. The zeros fill up the 512 bytes of an OLE header.
    QTest::newRow("an OLE file: .xls or encrypted .xlsx")
        << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0') << SpreadsheetProblem::EncryptedOrOldExcel;
    // The encrypted content is no XML. The manifest's encryption-data has to be taken into
    // account, or the file would pass for damaged.
    QTest::newRow("an encrypted .ods")
        << ZipOf({{"META-INF/manifest.xml",
                   R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"><manifest:file-entry manifest:full-path="content.xml">)"
                   R"(<manifest:encryption-data manifest:checksum-type="SHA1"/></manifest:file-entry></manifest:manifest>)"},
                  {"content.xml", QByteArray(100, '\x17')}})
        << SpreadsheetProblem::Encrypted;
    QTest::newRow("a zip entry with a password")
        << ZipOf({{"content.xml", "<x/>", "geheim"}}) << SpreadsheetProblem::Encrypted;
    // The blanks alone reach the bound, and the tags around them go past it. Blanks pack so well
    // that the zip itself stays small, so its size on disk tells nothing.
    QTest::newRow("an entry unpacking past its bound")
        << ZipOf({{"xl/workbook.xml", "<workbook>" + QByteArray(MaxEntryBytes, ' ') + "</workbook>"}})
        << SpreadsheetProblem::TooLarge;
    // Each entry below its bound.
    const QByteArray large = QByteArray(MaxUnpackedBytes / 3, ' ') + SheetData(R"(<row><c t="inlineStr"><is><t>x</t></is></c></row>)");
    // Three times a third of the total, give or take the rounding, plus the sheet data in each
    // entry comes to more than the total allowed.
    QTest::newRow("entries unpacking past the bound together") << XlsxOf({large, large, large}) << SpreadsheetProblem::TooLarge;
    QByteArray rows;
    for (int row = 1; row <= 100000; ++row)
        rows += "<row><c t=\"inlineStr\"><is><t>Schüler " + QByteArray::number(row) + "</t></is></c></row>";
    QTest::newRow("100,000 rows") << Xlsx(rows) << SpreadsheetProblem::TooManyRows;
    // Excel allows 32767 characters in a cell, so this is one too many.
    QTest::newRow("a cell past Excel's length")
        << Xlsx("<row><c t=\"inlineStr\"><is><t>" + QByteArray(32768, 'x') + "</t></is></c></row>") << SpreadsheetProblem::TooLarge;
    // The count does not fit in 32 bits either; it has to be refused and neither wrapped around
    // nor filled out.
    QTest::newRow("a cell repeated past the last column")
        << OdsOf(Table(Row(R"(<table:table-cell table:number-columns-repeated="99999999999"><text:p>x</text:p></table:table-cell>)")))
        << SpreadsheetProblem::TooLarge;
    // The row is never closed, so the XML is not well-formed even though a complete cell comes
    // before the break.
    QTest::newRow("XML broken off") << Xlsx("<row><c><v>1</v></c>") << SpreadsheetProblem::Damaged;
    QByteArray damaged = ZipOf({{"xl/workbook.xml", QByteArray(20000, 'x') + QByteArray::number(12345678)}});
    // The entry's local header takes 30 bytes and its name 15, so byte 60 lies past both. XOR with
    // a value other than zero changes the byte whatever it was.
    damaged[60] = static_cast<char>(damaged[60] ^ 0x55);
    QTest::newRow("packed bytes damaged") << damaged << SpreadsheetProblem::Damaged;
    QTest::newRow("a workbook without sheets")
        << ZipOf({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}) << SpreadsheetProblem::NoFilledSheet;
    // The sheet has a row and a cell but no content, which counts the same as having no sheet.
    QTest::newRow("only empty sheets") << OdsOf(Table(Row("<table:table-cell/>"))) << SpreadsheetProblem::NoFilledSheet;
}

void tst_SpreadsheetFile::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SpreadsheetProblem, problem);
    const Workbook book = Read(bytes);
    // A problem leaves no sheets behind, so a caller never gets half a class list along with an
    // error.
    QVERIFY(book.sheets.empty());
    // Compared as optionals, so a file read without a problem fails here instead of reading an
    // empty optional.
    QCOMPARE(book.problem, std::optional<SpreadsheetProblem>(problem));
}

void tst_SpreadsheetFile::messages_data()
{
    QTest::addColumn<SpreadsheetProblem>("problem");
    // The literals below are streamed as UTF-8 and stored as QString, which is why the column has
    // this type.
    QTest::addColumn<QString>("text");

    QTest::newRow("not a spreadsheet") << SpreadsheetProblem::NotASpreadsheet
                                       << "„/tmp/Klasse 7b.xlsx“ ist keine Excel- oder LibreOffice-Tabelle.";
    QTest::newRow("damaged") << SpreadsheetProblem::Damaged
                             << "„/tmp/Klasse 7b.xlsx“ ist beschädigt und kann nicht gelesen werden.";
    // The reader cannot tell which of the two cases it has, so the text names both and one way out
    // that fits either.
    QTest::newRow("OLE") << SpreadsheetProblem::EncryptedOrOldExcel
                         << "„/tmp/Klasse 7b.xlsx“ ist mit einem Kennwort verschlüsselt oder im alten Excel-Format "
                            "(.xls). Bitte in Excel oder LibreOffice ohne Kennwort als .xlsx-Datei speichern und diese öffnen.";
    QTest::newRow("encrypted") << SpreadsheetProblem::Encrypted
                               << "„/tmp/Klasse 7b.xlsx“ ist mit einem Kennwort verschlüsselt. Bitte ohne Kennwort "
                                  "speichern und diese Datei öffnen.";
    QTest::newRow("too large") << SpreadsheetProblem::TooLarge << "„/tmp/Klasse 7b.xlsx“ ist zu groß für eine Klassenliste.";
    // The limit stands in the text in German notation, 10.000. The test above with 100,000 rows is
    // ten times past it.
    QTest::newRow("too many rows") << SpreadsheetProblem::TooManyRows
                                   << "„/tmp/Klasse 7b.xlsx“ hat zu viele Zeilen für eine Klassenliste (mehr als 10.000).";
    QTest::newRow("no filled sheet") << SpreadsheetProblem::NoFilledSheet
                                     << "„/tmp/Klasse 7b.xlsx“ enthält keine ausgefüllte Tabelle.";
}

void tst_SpreadsheetFile::messages()
{
    QFETCH(SpreadsheetProblem, problem);
    QFETCH(QString, text);
    // The file need not exist: the function gets only the problem and the path, which appears in
    // full, folder included.
    QCOMPARE(SpreadsheetProblemText(problem, QStringLiteral("/tmp/Klasse 7b.xlsx")), text);
}

void tst_SpreadsheetFile::recognisedBySuffixOrBytes()
{
    // The suffix is enough whatever its case, even when the bytes look like CSV. QVERIFY2 prints
    // the name, as the loop would otherwise not show which one failed.
    for (const char *name : {"k.xlsx", "K.XLSX", "k.xlsm", "k.ods", "k.xls"})
        QVERIFY2(IsSpreadsheetFile(QString::fromLatin1(name), "Name;Punkte"), name);
    // The other way round, the signature of a zip or an OLE file is enough under a .csv name.
    QVERIFY(IsSpreadsheetFile(QStringLiteral("k.csv"), std::string_view("PK\x03\x04", 4)));
    QVERIFY(IsSpreadsheetFile(QStringLiteral("k.csv"), std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)));
    QVERIFY(!IsSpreadsheetFile(QStringLiteral("k.csv"), "Name;Punkte"));
    // Empty content must be handled too, as there are no bytes to compare with a signature.
    QVERIFY(!IsSpreadsheetFile(QStringLiteral("k.txt"), ""));
}

// Creates a QCoreApplication but no GUI application, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_SpreadsheetFile)
#include "tst_spreadsheet_file.moc"
