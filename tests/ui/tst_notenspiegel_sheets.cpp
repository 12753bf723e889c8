// The Notenspiegel opens class lists from .xlsx and .ods files: a sheet
// chosen where there are several, the column dialog as for CSV files, the
// list saved as CSV beside the spreadsheet, and a bad file leaving the list.
#include "notenspiegel_fixture.h"

#include "sheet_files.h"

#include <QInputDialog>
#include <QTest>

using namespace zensurex;

namespace {

// LibreOffice's file: "Klasse 7b" with five columns, "Notizen", and "Leer" with nothing.
const QString LibreOfficeFile = QStringLiteral(SHEETS_FOLDER "/klasse_libreoffice.xlsx");

struct Shown {
    QStringList sheets;      // the sheets offered
    QString preselected;
    int columnDialogs = 0;
};

} // namespace

class tst_NotenspiegelSheets : public NotenspiegelFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishWindowTest(); }

    void sheetIsChosen_data();
    void sheetIsChosen();
    void savedAsCsvBesideTheSpreadsheet();
    void badFileLeavesTheList_data();
    void badFileLeavesTheList();

private:
    // Opens the file with "Öffnen…": the sheet dialog, if one comes, gets
    // the sheet (cancelled for an empty one), the column dialog OK.
    Shown openSpreadsheet(const QString &file, const QString &sheet);
};

Shown tst_NotenspiegelSheets::openSpreadsheet(const QString &file, const QString &sheet)
{
    Shown shown;
    answerFileDialogs(file, nullptr, [&](QDialog &dialog) {
        if (auto *columns = qobject_cast<ClassListImportDialog *>(&dialog)) {
            ++shown.columnDialogs;
            columns->btnOk->click();
            return columns->result();
        }
        auto *sheets = qobject_cast<QInputDialog *>(&dialog);
        if (!sheets || dialog.windowTitle() != QStringLiteral("Tabelle wählen")) {
            unexpected << QStringLiteral("dialog: ") + dialog.windowTitle();
            return int(QDialog::Rejected);
        }
        shown.sheets = sheets->comboBoxItems();
        shown.preselected = sheets->textValue();
        if (sheet.isEmpty())
            return int(QDialog::Rejected);
        sheets->setTextValue(sheet);
        return int(QDialog::Accepted);
    });
    window_->btnOpen->click();
    return shown;
}

void tst_NotenspiegelSheets::sheetIsChosen_data()
{
    QTest::addColumn<QString>("sheet");   // empty: the choice is cancelled
    QTest::addColumn<int>("columnDialogs");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("points");

    QTest::newRow("the first, through the column dialog")
        << "Klasse 7b" << 1 << QStringList{"Müller, Jürgen", "Özdemir, Cem", "Weiß, Anna", ""}
        << QStringList{"50,5", "12", "0,3", ""};
    // Its one line reads as a header, as the same CSV line does: no students.
    QTest::newRow("the second, two columns alone") << "Notizen" << 0 << QStringList{""} << QStringList{""};
    QTest::newRow("cancelled: the list stays") << "" << 0 << QStringList{"Anna", ""} << QStringList{"60", ""};
}

void tst_NotenspiegelSheets::sheetIsChosen()
{
    QFETCH(QString, sheet);
    QFETCH(int, columnDialogs);
    QFETCH(QStringList, names);
    QFETCH(QStringList, points);
    calculate(60);
    open();
    window_->PasteText(QStringLiteral("Anna\t60\n"));
    window_->setWindowModified(false);
    const Shown shown = openSpreadsheet(LibreOfficeFile, sheet);
    QCOMPARE(shown.sheets, (QStringList{"Klasse 7b", "Notizen"}));
    QCOMPARE(shown.preselected, QStringLiteral("Klasse 7b"));
    QCOMPARE(shown.columnDialogs, columnDialogs);
    QCOMPARE(column(0), names);
    QCOMPARE(column(1), points);
    QVERIFY(!window_->isWindowModified());
}

// One sheet: no choice. "Speichern" then offers a CSV file of the same name.
void tst_NotenspiegelSheets::savedAsCsvBesideTheSpreadsheet()
{
    calculate(60);
    open();
    const QByteArray rows = R"(<row><c t="inlineStr"><is><t>Name</t></is></c><c t="inlineStr"><is><t>Punkte</t></is></c></row>)"
                            R"(<row><c t="inlineStr"><is><t>Jürgen</t></is></c><c><v>40.5</v></c></row>)";
    QCOMPARE(openSpreadsheet(fileWith(QStringLiteral("Klasse 7b.xlsx"), test::XlsxOf({test::SheetData(rows)})), {}).columnDialogs,
             0);
    QCOMPARE(column(0), (QStringList{"Jürgen", ""}));
    QCOMPARE(column(1), (QStringList{"40,5", ""}));
    QString offered;
    answerFileDialogs(QString(), &offered);
    window_->btnSave->click();
    QCOMPARE(offered, files.filePath(QStringLiteral("Klasse 7b.csv")));
}

void tst_NotenspiegelSheets::badFileLeavesTheList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");   // after the file's name

    QTest::newRow("a CSV file named .xlsx")
        << "liste.xlsx" << QByteArray("Anna;12\r\n") << " ist keine Excel- oder LibreOffice-Tabelle.";
    QTest::newRow("an old .xls")
        << "liste.xls" << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0')
        << " ist mit einem Kennwort verschlüsselt oder im alten Excel-Format (.xls). Bitte in Excel oder LibreOffice "
           "ohne Kennwort als .xlsx-Datei speichern und diese öffnen.";
    QTest::newRow("only empty sheets")
        << "leer.ods" << test::OdsOf(R"(<table:table table:name="Tabelle1"/>)") << " enthält keine ausgefüllte Tabelle.";
}

void tst_NotenspiegelSheets::badFileLeavesTheList()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    calculate(60);
    open();
    window_->PasteText(QStringLiteral("Anna\t60\n"));
    window_->setWindowModified(false);
    const QString file = fileWith(name, bytes);
    expectBox(QMessageBox::Ok);
    openSpreadsheet(file, {});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, u'„' + file + u'“' + message);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(column(0), (QStringList{"Anna", ""}));
    QCOMPARE(column(1), (QStringList{"60", ""}));
    QVERIFY(!window_->isWindowModified());
}

QTEST_MAIN(tst_NotenspiegelSheets)
#include "tst_notenspiegel_sheets.moc"
