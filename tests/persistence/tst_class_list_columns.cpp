// Exports of other programs with more columns than name and points: which
// files ask for a choice, the guessed columns, the remembered choices, and
// the name and points records the class list then reads.
#include "class_list_columns.h"
#include "class_list_csv.h"
#include "remembered_columns.h"
#include "score_lines.h"
#include "text_lines.h"

#include <QTest>

using namespace zensurex;

using Records = CsvRecords;

// Lets the type be a column of a QTest data table. The macro specializes a template of Qt and
// therefore has to stand outside any namespace.
Q_DECLARE_METATYPE(ColumnChoice)
Q_DECLARE_METATYPE(Records)

namespace zensurex {

// QCOMPARE calls this for its failure message. It is found through the namespace of its argument,
// and QTest frees the returned string.
char *toString(const ColumnChoice &choice)
{
    return QTest::toString(QStringLiteral("header %1, name %2, second name %3, points %4")
                               .arg(choice.header)
                               .arg(choice.name)
                               .arg(choice.secondName ? QString::number(*choice.secondName) : QStringLiteral("none"))
                               .arg(choice.points));
}

} // namespace zensurex

namespace {

// The optional second name comes last here, though the struct holds it before the points:
// Choice(true, 0, 4, 1) means name in column 0, second name in column 1, points in column 4.
// Columns count from 0.
ColumnChoice Choice(bool header, int name, int points, std::optional<int> secondName = std::nullopt)
{
    return {header, name, secondName, points};
}

// Umlauts as single Windows-1252 bytes, CRLF line ends, semicolons and decimal commas, while the
// platform export below is UTF-8 with LF, commas and decimal points. Both the columns and the
// guess have to cope with either form.
const QByteArray SchoolExport("Nachname;Vorname;Klasse;Geburtsdatum;Punkte\r\n"
                              "M\xFCller;Anna;7b;01.02.2011;12,5\r\n"
                              "\xD6zdemir;Cem;7b;13.11.2010;abwesend\r\n"
                              "Schulz;Ben;7b;24.06.2011;30\r\n");

// Comma separated with decimal points, quoted where a field needs it; the
// last column is the export time in seconds.
const QByteArray PlatformExport(
    "Vorname,Nachname,ID-Nummer,Institution,Abteilung,E-Mail-Adresse,Test:Klassenarbeit 1 (Punkte),"
    "Kurs gesamt (Punkte),Zuletzt aus diesem Kurs geladen\n"
    "Anna,M\xC3\xBCller,,\"Schule am See, Musterstadt\",7b,anna@schule.example,12.50,12.50,1709543700\n"
    "Cem,\xC3\x96zdemir,,\"Schule am See, Musterstadt\",7b,cem@schule.example,-,-,1709543700\n"
    "Ben,Schulz,,\"Schule am See, Musterstadt\",7b,ben@schule.example,30.00,30.00,1709543700\n");

} // namespace

// QTest runs the private slots in the order declared and pairs each test with the slot of the same
// name plus _data, running it once for each row of that table. keepsTheLatestChoices has no table
// and runs once.
class tst_ClassListColumns : public QObject {
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void guess_data();
    void guess();
    void namePoints_data();
    void namePoints();
    void remembered_data();
    void remembered();
    void keepsTheLatestChoices();
    void oneLineCells_data();
    void oneLineCells();
};

void tst_ClassListColumns::columns_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("needsChoice");

    QTest::newRow("empty file") << QByteArray() << 0 << false;
    QTest::newRow("points alone") << QByteArray("12\n7,5\n") << 1 << false;
    // The line ;;;; would split into five fields, yet the expected count is 2: a record of blank
    // fields does not widen the file.
    QTest::newRow("name and points, blank lines of separators")
        << QByteArray("Anna;12\n;;;;\n\nBen;7\n") << 2 << false;
    // Three columns would ask for a choice, but the header the program writes itself is
    // recognized, so its own files open without a question.
    QTest::newRow("our own file with its grade column")
        << QByteArray::fromStdString(WriteClassListCsv({{"Anna", "12", "4"}}, ',')) << 3 << false;
    QTest::newRow("our own header, comma separated with blanks")
        << QByteArray(" Name , Punkte , Note\nAnna,12.5,4\n") << 3 << false;
    QTest::newRow("three columns of another kind")
        << QByteArray("Name;Klasse;Punkte\nAnna;7b;12\n") << 3 << true;
    // The count comes from the widest record, not from the header: the fourth field below makes
    // the known header insufficient.
    QTest::newRow("our header, but a wider record below")
        << QByteArray("Name;Punkte;Note\nAnna;12;4;gut\n") << 4 << true;
    QTest::newRow("school software") << SchoolExport << 5 << true;
    QTest::newRow("learning platform") << PlatformExport << 9 << true;
}

void tst_ClassListColumns::columns()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(bool, needsChoice);
    // The raw bytes go in undecoded, so finding the encoding and the separator is part of what the
    // rows test.
    const Records records = ReadCsvRecords(file.toStdString());
    QCOMPARE(ColumnCount(records), count);
    QCOMPARE(NeedsColumnChoice(records), needsChoice);
}

void tst_ClassListColumns::guess_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ColumnChoice>("choice");

    // Column 4 counts as points although one of its three cells says "abwesend".
    QTest::newRow("school software: Nachname and Vorname, points last")
        << SchoolExport << Choice(true, 0, 4, 1);
    // Columns 6, 7 and 8 all hold numbers, and the last is the export time. The titles have to
    // decide for column 7. Nachname stands after Vorname here, so the name is 1 and the second
    // name 0.
    QTest::newRow("learning platform: the total, not the export time")
        << PlatformExport << Choice(true, 1, 7, 0);
    // The first row already has 12,5 where the points belong, so it must not be taken for titles.
    QTest::newRow("no header: the first row is a student")
        << QByteArray("M\xFCller;Anna;7b;12,5\nSchulz;Ben;7b;30\n") << Choice(false, 0, 3);
    // No title here names a student or points: the name falls to column 0, and the cells 12 and
    // 30,5 give column 2 away.
    QTest::newRow("one numeric column, no names in the header")
        << QByteArray("Sch\xFCler;Klasse;Ergebnis\nAnna M\xFCller;7b;12\nBen Schulz;7b;30,5\n") << Choice(true, 0, 2);
    QTest::newRow("quoted fields with separators inside")
        << QByteArray("\"Name\",\"E-Mail\",\"Punkte gesamt\"\n\"M\xC3\xBCller, Anna\",\"a@x.example\",\"12.5\"\n"
                      "\"Schulz, Ben\",\"b@x.example\",\"30\"\n")
        << Choice(true, 0, 2);
    QTest::newRow("titles in any case and with blanks")
        << QByteArray(" nachname ; VORNAME ;Klasse;Test\nM\xFCller;Anna;7b;12\n") << Choice(true, 0, 3, 1);
    // Name holds the full name already, so no second name is expected beside it.
    QTest::newRow("Name wins over Nachname")
        << QByteArray("Nachname;Name;Punkte\nM\xFCller;Anna M\xFCller;12\n") << Choice(true, 1, 2);
    QTest::newRow("a column headed Punkte wins over the grades after it")
        << QByteArray("Name;Punkte;Note;Bemerkung\nAnna;12;4;\nBen;30;1;gut\n") << Choice(true, 0, 1);
    // Two of three cells read as points, which is more than half.
    QTest::newRow("mostly points: a few cells of text")
        << QByteArray("Name;Klasse;Test\nA;7b;12\nB;7b;krank\nC;7b;7,5\n") << Choice(true, 0, 2);
    // In Test 2 just 3 and 5 of four cells are numbers, exactly half, so the guess goes back to
    // Test 1.
    QTest::newRow("half of the cells is not more than half")
        << QByteArray("Name;Test 1;Test 2\nA;12;3\nB;10;fehlt\nC;9;x\nD;8;5\n") << Choice(true, 0, 1);
    QTest::newRow("a test without grades yet is no points column")
        << QByteArray("Name;Test 1;Test 2\nA;12;-\nB;10;-\n") << Choice(true, 0, 1);
    // The third line is the header here. Record A has three of the four fields, and its missing
    // last cell must not upset the guess.
    QTest::newRow("blank lines before the header, ragged records")
        << QByteArray("\n;;\nName;Klasse;Punkte;Bemerkung\nA;7b;12\nB;7b;10;nachgeschrieben\n")
        << Choice(true, 0, 2);
    QTest::newRow("no column of points: the last column, names first")
        << QByteArray("Name;Klasse;Ergebnis\nA;7b;gut\nB;7b;sehr gut\n") << Choice(true, 0, 2);
    // With numbers in each column the last one gives the points, and the name stays at column 0
    // even though it holds numbers too.
    QTest::newRow("numbers only: names from the first column")
        << QByteArray("Nr;Test 1;Test 2\n1;12;3\n2;10;5\n") << Choice(true, 0, 2);
    QTest::newRow("names after the points") << QByteArray("Punkte;Klasse;Name\n12;7b;A\n10;7b;B\n")
                                            << Choice(true, 2, 0);
}

void tst_ClassListColumns::guess()
{
    QFETCH(QByteArray, file);
    QFETCH(ColumnChoice, choice);
    const Records records = ReadCsvRecords(file.toStdString());
    // The fields are compared one by one, so that a failure names the one that differs. ChoiceFits
    // then checks that the guess is valid for this file's column count.
    const ColumnChoice guessed = GuessColumns(records);
    QCOMPARE(guessed.header, choice.header);
    QCOMPARE(guessed.name, choice.name);
    QCOMPARE(guessed.secondName, choice.secondName);
    QCOMPARE(guessed.points, choice.points);
    QVERIFY(ChoiceFits(guessed, ColumnCount(records)));
}

void tst_ClassListColumns::namePoints_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<ColumnChoice>("choice");
    QTest::addColumn<Records>("converted");

    const CsvRecord header{"Name", "Punkte"};
    // Both parts are trimmed and joined with a comma and a blank. If either part is blank the
    // other stands alone, without a comma, as "Schulz" and "Cem" show.
    QTest::newRow("Nachname, Vorname; blank second name gives the first alone")
        << Records{{"Nachname", "Vorname", "Klasse", "Punkte"},
                   {" M\u00fcller ", " Anna ", "7b", "12,5"},
                   {"Schulz", "", "7b", "30"},
                   {"", "Cem", "7b", "7"}}
        << Choice(true, 0, 3, 1)
        << Records{header, {"M\u00fcller, Anna", "12,5"}, {"Schulz", "30"}, {"Cem", "7"}};
    QTest::newRow("points that do not read as points stay as written")
        << Records{{"Name", "Test", "E-Mail"}, {"A", "-", "a@x"}, {"B", "abwesend", "b@x"}, {"C", "12,5,1", "c@x"},
                   {"D", "", "d@x"}}
        << Choice(true, 0, 1) << Records{header, {"A", "-"}, {"B", "abwesend"}, {"C", "12,5,1"}, {"D", ""}};
    // The result gets a header record even though the input has none: two records in, three out.
    QTest::newRow("no header: the first record is a student")
        << Records{{"A", "7b", "-"}, {"B", "7b", "12"}} << Choice(false, 0, 2)
        << Records{header, {"A", "-"}, {"B", "12"}};
    // The blank record in front is dropped before the header is looked for; otherwise the title
    // line would come out as a student. Record A ends before column 2 and gets empty points.
    QTest::newRow("blank records dropped, short records give empty cells")
        << Records{{""}, {"Name", "Klasse", "Punkte"}, {"", "", ""}, {"A", "7b"}, {"B", "7b", "3"}}
        << Choice(true, 0, 2) << Records{header, {"A", ""}, {"B", "3"}};
}

void tst_ClassListColumns::namePoints()
{
    QFETCH(Records, records);
    QFETCH(ColumnChoice, choice);
    QFETCH(Records, converted);
    const Records result = NamePointsRecords(records, choice);
    QCOMPARE(result, converted);
    // The class list skips the header line and nothing else, even a first
    // student whose points do not read.
    const std::vector<ScoreLine> lines = ScoreLinesOfFile(result);
    // One score line for each converted record except the header.
    QCOMPARE(lines.size(), std::size_t(converted.size() - 1));
    // Record 0 is the header, so at(1).at(1) is the points field of the first student, compared
    // without surrounding blanks.
    QCOMPARE(lines.front().points, std::string(TrimWhitespace(converted.at(1).at(1))));
}

void tst_ClassListColumns::remembered_data()
{
    QTest::addColumn<QByteArray>("kept");   // the file a choice was made for
    QTest::addColumn<ColumnChoice>("choice");
    QTest::addColumn<QByteArray>("next");   // the file opened next
    QTest::addColumn<ColumnChoice>("preselected");

    // Takes column 6 on purpose, where the guess for this file is column 7: a remembered choice
    // can thus be told from a fresh guess.
    const ColumnChoice test = Choice(true, 1, 6, 0);
    const QByteArray otherClass("Vorname,Nachname,ID-Nummer,Institution,Abteilung,E-Mail-Adresse,"
                                "Test:Klassenarbeit 1 (Punkte),Kurs gesamt (Punkte),Zuletzt aus diesem Kurs geladen\n"
                                "Dana,Yilmaz,,,8a,dana@schule.example,20.00,20.00,1709543800\n");
    QTest::newRow("same header line, other students") << PlatformExport << test << otherClass << test;
    // What is remembered depends on the header's fields, not on the raw line. The plain
    // replacement works because no field of otherClass contains a comma.
    QTest::newRow("same header line with another separator")
        << PlatformExport << test << QByteArray(otherClass).replace(',', ';') << test;
    QTest::newRow("another header line: the guess") << PlatformExport << test << SchoolExport
                                                    << GuessColumns(ReadCsvRecords(SchoolExport.toStdString()));
    // The choice kept is column 2, but opening the same file again gives the guess, column 3:
    // without titles there is nothing to recognize the file by.
    QTest::newRow("a file without header line is not remembered")
        << QByteArray("A;7b;12;3\n") << Choice(false, 0, 2) << QByteArray("A;7b;12;3\n") << Choice(false, 0, 3);
}

void tst_ClassListColumns::remembered()
{
    QFETCH(QByteArray, kept);
    QFETCH(ColumnChoice, choice);
    QFETCH(QByteArray, next);
    QFETCH(ColumnChoice, preselected);
    QList<RememberedColumns> remembered;
    RememberColumns(remembered, ReadCsvRecords(kept.toStdString()), choice);
    QCOMPARE(PreselectColumns(ReadCsvRecords(next.toStdString()), remembered), preselected);
}

void tst_ClassListColumns::keepsTheLatestChoices()
{
    // Each n gives a different last title and so a different header line, always with three
    // columns.
    const auto file = [](int n) {
        return Records{{"Name", "Klasse", "Test " + std::to_string(n)}, {"A", "7b", "1"}};
    };
    QList<RememberedColumns> remembered;
    for (int n = 0; n < RememberedColumnsKept + 5; ++n)
        RememberColumns(remembered, file(n), Choice(true, 0, 2));
    // With a limit of K, the loop adds files 0 to K + 4. The newest stands first and the five
    // oldest, 0 to 4, have dropped out, which leaves file 5 last.
    QCOMPARE(remembered.size(), RememberedColumnsKept);
    QCOMPARE(remembered.first().headerDigest, HeaderDigest(file(RememberedColumnsKept + 4)));
    QCOMPARE(remembered.last().headerDigest, HeaderDigest(file(5)));

    // Chosen again, a header line moves to the front with its new choice, once.
    RememberColumns(remembered, file(10), Choice(true, 1, 2));
    // The size alone would not show a duplicate, since the limit would cut it off again; the count
    // below does. File 10 is still in the list as long as the limit is at least 6.
    QCOMPARE(remembered.size(), RememberedColumnsKept);
    QCOMPARE(remembered.first(), (RememberedColumns{HeaderDigest(file(10)), Choice(true, 1, 2)}));
    const QString digest = HeaderDigest(file(10));
    QCOMPARE(std::count_if(remembered.begin(), remembered.end(),
                           [&](const RememberedColumns &entry) { return entry.headerDigest == digest; }),
             1);

    // A damaged choice for the header line, or one whose columns the file
    // does not have, gives the guess.
    for (const ColumnChoice &damaged : {Choice(true, 2, 2), Choice(true, 0, 3), Choice(true, 0, 2, -1)}) {
        // The first entry belongs to file 10 since the step above, so the lookup finds its header
        // line and has to reject the choice itself: name and points in the same column, points in
        // column 3 of a file with columns 0 to 2, or a negative second name.
        remembered.first().choice = damaged;
        QCOMPARE(PreselectColumns(file(10), remembered), GuessColumns(file(10)));
    }

    // Fields with a separator inside are not the same header line as the fields split.
    QVERIFY(HeaderDigest({{"a;b", "c"}}) != HeaderDigest({{"a", "b", "c"}}));
    // Blank records before the header and the students below it do not change the digest.
    QCOMPARE(HeaderDigest({{""}, {"a", "b", "c"}}), HeaderDigest({{"a", "b", "c"}, {"1", "2", "3"}}));
}

void tst_ClassListColumns::oneLineCells_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QStringList>("lines");   // name|points of each score line
    QTest::addColumn<QStringList>("tasks");   // name|maximum of each task the first filled record names

    // Each break character becomes one blank, so \r\n leaves two between Meier and Anna. The break
    // at the end of "3\n" disappears from the points.
    QTest::newRow("quoted breaks and TABs become blanks")
        << Records{{"Name", "Punkte"}, {"Meier\r\nAnna", "12,5"}, {"Ben\tB", "3\n"}}
        << QStringList{"Meier  Anna|12,5", "Ben B|3"} << QStringList{};
    // The task header loses its break before the name and the maximum are taken apart: "A1\n(10)"
    // gives A1 with 10. The score line takes its points from the second field, here 5.
    QTest::newRow("a task header broken over two lines")
        << Records{{""}, {"Name", "A1\n(10)", "Teil\t2 (8,5)", "Punkte"}, {"Anna", "5", "3", "8"}}
        << QStringList{"Anna|5"} << QStringList{"A1|10", "Teil 2|8,5"};
}

// A cell of the class list holds one line, whatever the file's fields held.
void tst_ClassListColumns::oneLineCells()
{
    QFETCH(Records, records);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, tasks);
    QStringList read;
    for (const ScoreLine &line : ScoreLinesOfFile(records))
        read << QString::fromStdString(line.name + '|' + line.points);
    QCOMPARE(read, lines);
    QStringList named;
    // Blank records are filtered out first, so that the header and not the empty record in front
    // is searched for tasks. If none are found, named stays empty and matches the empty list of
    // the first row.
    if (const std::optional<std::vector<Task>> found = TasksOfFile(FilledRecords(records))) {
        // The maximum is written with a decimal comma, as in the expected "8,5".
        for (const Task &task : *found)
            named << QString::fromStdString(task.name + '|' + task.maximum.Text(','));
    }
    QCOMPARE(named, tasks);
    // Checks the fields of each record, including those that neither the score lines nor the tasks
    // use.
    for (const CsvRecord &record : OneLineRecords(records)) {
        for (const std::string &field : record)
            QVERIFY2(field.find_first_of("\n\r\t") == std::string::npos, field.c_str());
    }
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(tst_ClassListColumns)
#include "tst_class_list_columns.moc"
