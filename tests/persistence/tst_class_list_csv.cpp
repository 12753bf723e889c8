// The class list's CSV files: what is written, what is read back, and
// files from spreadsheets with other separators and line ends.
#include "class_list_csv.h"

#include <QTest>

using namespace zensurex;

using Records = CsvRecords;
using Rows = std::vector<ClassListRow>;

// Qt Test stores table columns as QVariant, so both vector types must be known to the meta-type
// system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Records)
Q_DECLARE_METATYPE(Rows)

class tst_ClassListCsv : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slot named like a test plus _data first, then the test once per row it
    // added. The column names there must match the QFETCH variable names, and the types too.
    void write_data();
    void write();
    void roundTrip_data();
    void roundTrip();
    void read_data();
    void read();
};

namespace {

// U+FEFF as UTF-8, three bytes. write() expects it before the header in each result, and
// roundTrip() cuts off exactly this length.
const QByteArray Bom("\xEF\xBB\xBF");
const QByteArray Header("Name;Punkte;Note\r\n");

} // namespace

void tst_ClassListCsv::write_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("body");   // after BOM and header

    QTest::newRow("no rows") << Rows{} << ',' << QByteArray();
    // The separator argument is the decimal mark only; fields are parted by semicolons either way.
    QTest::newRow("decimal point to comma")
        << Rows{{"Anna", "12.5", "2"}} << ',' << QByteArray("Anna;12,5;2\r\n");
    QTest::newRow("decimal comma to point")
        << Rows{{"Anna", "-12,5", "2"}} << '.' << QByteArray("Anna;-12.5;2\r\n");
    // "12,5,1" has two commas, so it is no number and keeps them even though the mark asked for is
    // a point. An empty grade still leaves its semicolon.
    QTest::newRow("points not a number as typed")
        << Rows{{"Anna", "12,5,1", "nicht lesbar"}, {"Ben", "fehlt", ""}} << '.'
        << QByteArray("Anna;12,5,1;nicht lesbar\r\nBen;fehlt;\r\n");
    // A semicolon, a quote or a line break puts the field in quotes, with inner quotes doubled.
    // The line feed inside Cem's name stays a bare LF while the rows end in CRLF.
    QTest::newRow("separator, quote and line break quoted")
        << Rows{{"Meier; Anna", "3", "5"}, {"Ben \"Benni\"", "4", "5"}, {"Cem\nÖzdemir", "", ""}}
        << ','
        << QByteArray("\"Meier; Anna\";3;5\r\n\"Ben \"\"Benni\"\"\";4;5\r\n\"Cem\nÖzdemir\";;\r\n");
    QTest::newRow("blanks at the ends quoted")
        << Rows{{" Anna", "12 ", "2"}} << ',' << QByteArray("\" Anna\";\"12 \";2\r\n");
}

void tst_ClassListCsv::write()
{
    QFETCH(Rows, rows);
    QFETCH(char, separator);
    QFETCH(QByteArray, body);
    QCOMPARE(QByteArray::fromStdString(WriteClassListCsv(rows, separator)), Bom + Header + body);
}

void tst_ClassListCsv::roundTrip_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("withBom");
    QTest::addColumn<Records>("records");

    // Points are changed as text: "7.0" comes back as "7,0" or "7.0" with its zero, never as "7".
    const Rows names{{"Meier; Anna", "12,5", "2"},
                     {"Ben \"Benni\" Groß", "7.0", "4-"},
                     {"Cem\r\nÖzdemir", "x", "nicht lesbar"},
                     {"Jürgen\nMüller", "", ""}};
    const CsvRecord header{"Name", "Punkte", "Note"};
    QTest::newRow("comma, with BOM")
        << names << ',' << true
        << Records{header, {"Meier; Anna", "12,5", "2"}, {"Ben \"Benni\" Groß", "7,0", "4-"},
                   {"Cem\r\nÖzdemir", "x", "nicht lesbar"}, {"Jürgen\nMüller", "", ""}};
    QTest::newRow("point, without BOM")
        << names << '.' << false
        << Records{header, {"Meier; Anna", "12.5", "2"}, {"Ben \"Benni\" Groß", "7.0", "4-"},
                   {"Cem\r\nÖzdemir", "x", "nicht lesbar"}, {"Jürgen\nMüller", "", ""}};
    QTest::newRow("blanks kept") << Rows{{"  Anna  ", " 3 ", " 1 "}} << ',' << true
                                 << Records{header, {"  Anna  ", " 3 ", " 1 "}};
}

void tst_ClassListCsv::roundTrip()
{
    QFETCH(Rows, rows);
    QFETCH(char, separator);
    QFETCH(bool, withBom);
    QFETCH(Records, records);
    QByteArray bytes = QByteArray::fromStdString(WriteClassListCsv(rows, separator));
    // Without the BOM the reader has to recognise UTF-8 by the bytes alone, which the umlauts in
    // the names put to the test.
    if (!withBom)
        bytes.remove(0, Bom.size());
    QCOMPARE(ReadCsvRecords(bytes.toStdString()), records);
}

void tst_ClassListCsv::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Records>("records");

    // No bytes give no record at all, whereas a blank line gives one record with one empty field.
    QTest::newRow("empty file") << QByteArray() << Records{};
    QTest::newRow("semicolon, decimal commas inside")
        << QByteArray("Name;Punkte\r\nAnna;12,5\r\nBen;3\r\n")
        << Records{{"Name", "Punkte"}, {"Anna", "12,5"}, {"Ben", "3"}};
    QTest::newRow("tab from a spreadsheet")
        << QByteArray("Anna\t12,5\nBen\t3,0\n") << Records{{"Anna", "12,5"}, {"Ben", "3,0"}};
    // No semicolon or tab here, and the comma in the first line follows text, so it parts fields.
    // In "12,5" alone it would be a decimal comma.
    QTest::newRow("comma after a name")
        << QByteArray("Anna,12\nBen,3.5\n") << Records{{"Anna", "12"}, {"Ben", "3.5"}};
    // The separator holds for the whole file: once the header has settled on the comma, "12,5"
    // falls into "12" and "5".
    QTest::newRow("comma in the header decides")
        << QByteArray("Name,Punkte\n12,5\n") << Records{{"Name", "Punkte"}, {"12", "5"}};
    QTest::newRow("decimal commas only: one field a line")
        << QByteArray("12,5\n3\n7,25\n") << Records{{"12,5"}, {"3"}, {"7,25"}};
    // If the comma inside the quotes counted, the second line would be split into "12" and "5".
    QTest::newRow("quoted comma does not decide")
        << QByteArray("\"Meier, Anna\"\n12,5\n") << Records{{"Meier, Anna"}, {"12,5"}};
    QTest::newRow("quoted semicolon does not decide")
        << QByteArray("\"a;b\"\tc\n") << Records{{"a;b", "c"}};
    // The empty line gives one empty field, the lone semicolon two. The final line feed ends Ben's
    // record and starts no further one.
    QTest::newRow("blank lines kept, last line break ends")
        << QByteArray("Anna;1\n\n;\nBen;2\n") << Records{{"Anna", "1"}, {""}, {"", ""}, {"Ben", "2"}};
    QTest::newRow("no line break at the end")
        << QByteArray("Anna;1\nBen;") << Records{{"Anna", "1"}, {"Ben", ""}};
    // The first of the two closing CRs ends Ben's line, the second ends a blank line, hence the
    // record with one empty field.
    QTest::newRow("CR line ends") << QByteArray("Anna;1\rBen;2\r\r")
                                  << Records{{"Anna", "1"}, {"Ben", "2"}, {""}};
    QTest::newRow("mixed line ends") << QByteArray("a;1\r\nb;2\nc;3\rd;4")
                                     << Records{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    // After the CRLF, which is kept as it is, two quotes give one, then comes A, then two more
    // give one, and the last closes the field.
    QTest::newRow("quoted line break and escaped quote")
        << QByteArray("\"Anna\r\n\"\"A\"\"\";1\n") << Records{{"Anna\r\n\"A\"", "1"}};
    // A quote opens a quoted field only at the field's start.
    QTest::newRow("quote inside a field is text")
        << QByteArray("An\"na;1\n") << Records{{"An\"na", "1"}};
    QTest::newRow("text after the closing quote kept")
        << QByteArray("\"Anna\" B;1\n") << Records{{"Anna B", "1"}};
    // The field runs to the end of the file, so semicolons and line feeds, even the last one,
    // become part of it.
    QTest::newRow("unclosed quote takes the rest")
        << QByteArray("Anna;1\n\"Ben;2\nCem;3\n") << Records{{"Anna", "1"}, {"Ben;2\nCem;3\n"}};
    QTest::newRow("BOM dropped") << Bom + QByteArray("Name;Punkte\n") << Records{{"Name", "Punkte"}};
    // Of three BOMs at the start two remain as U+FEFF in the name, and the one before Ben is text
    // as well.
    QTest::newRow("only the file's own BOM dropped")
        << Bom + Bom + Bom + QByteArray("Anna;1\n") + Bom + "Ben;2\n"
        << Records{{"\uFEFF\uFEFFAnna", "1"}, {"\uFEFFBen", "2"}};
    // 0xFC cannot occur in UTF-8, and 0xC3 lacks its second byte before the semicolon, so each
    // byte is read as one Windows-1252 character.
    QTest::newRow("bytes that are not UTF-8: Windows-1252")
        << QByteArray("J\xFCrgen;1\n\xC3;\xFF\xFE\n") << Records{{"Jürgen", "1"}, {"Ã", "ÿþ"}};
    QTest::newRow("Windows-1252 from Excel")
        << QByteArray("Name;Punkte\r\nM\xFCller;12,5\r\n\x84Sch\xF6n\x93;3\r\n")
        << Records{{"Name", "Punkte"}, {"Müller", "12,5"}, {"„Schön“", "3"}};
    // C3 BC would be "Ã¼" in Windows-1252; valid UTF-8 takes precedence.
    QTest::newRow("UTF-8 without BOM that is Windows-1252 too")
        << QByteArray("M\xC3\xBCller;1\n") << Records{{"Müller", "1"}};
    QTest::newRow("UTF-8 with BOM") << Bom + QByteArray("Müller;1\n") << Records{{"Müller", "1"}};
    QTest::newRow("one bad byte makes the whole file Windows-1252")
        << QByteArray("Müller;1\nJ\xFCrgen;2\n") << Records{{"MÃ¼ller", "1"}, {"Jürgen", "2"}};
    QTest::newRow("undefined Windows-1252 bytes as C1 controls")
        << QByteArray("\x81\x8D;\x8F\x90\x9D\n") << Records{{"\u0081\u008D", "\u008F\u0090\u009D"}};
    // A BOM settles the encoding as UTF-8, so there is no fallback to Windows-1252: each bad byte
    // here becomes one U+FFFD.
    QTest::newRow("BOM keeps bytes that are not UTF-8 as replacements")
        << Bom + QByteArray("J\xFCrgen;1\n\xC3;\xFF\xFE\n")
        << Records{{"J\uFFFDrgen", "1"}, {"\uFFFD", "\uFFFD\uFFFD"}};
}

void tst_ClassListCsv::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Records, records);
    QCOMPARE(ReadCsvRecords(bytes.toStdString()), records);
}

// No application object is created; the tests only call functions on bytes. The .moc include below
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(tst_ClassListCsv)
#include "tst_class_list_csv.moc"
