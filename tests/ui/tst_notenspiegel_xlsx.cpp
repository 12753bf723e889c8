// The Notenspiegel's list saved as an Excel workbook, by the name's suffix
// or the dialog's file type, and read back with openpyxl: the class list
// with its task columns and the Notenspiegel as sheets.
#include "notenspiegel_fixture.h"

#include "xlsx_read_back.h"

#include <QComboBox>
#include <QFileDialog>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

using namespace zensurex;

namespace {

// A cell as [type, value]; an empty one as openpyxl has it.
QJsonArray Cell(const QJsonArray &row, int column)
{
    const QJsonArray cell = row.at(column).toArray();
    // A row shorter than the list gives an empty array here, so a cell past its end compares equal
    // to an empty one. Only type and value are kept; further elements of the cell play no part in
    // the comparison.
    return cell.isEmpty() ? QJsonArray{"n", QJsonValue()} : QJsonArray{cell.at(0), cell.at(1)};
}

QJsonArray Text(const QString &text) { return {"s", text}; }
QJsonArray Number(double value) { return {"n", value}; }

} // namespace

// Qt Test runs initTestCase() once, but init() and cleanup() around each data row, so both rows of
// savedAsWorkbook() start their own window test.
class tst_NotenspiegelXlsx : public NotenspiegelFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishWindowTest(); }
    void savedAsWorkbook_data();
    void savedAsWorkbook();
};

void tst_NotenspiegelXlsx::savedAsWorkbook_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileType");   // chosen in the dialog; empty leaves the first
    QTest::newRow("suffix typed") << "klasse.xlsx" << "";
    // The name has no suffix here, so klasse.xlsx can only come from the chosen file type.
    QTest::newRow("file type chosen") << "klasse" << "Excel-Arbeitsmappe (*.xlsx)";
}

void tst_NotenspiegelXlsx::savedAsWorkbook()
{
    QFETCH(QString, typed);
    QFETCH(QString, fileType);
    calculate(60);
    open();
    // The two tasks' 10 and 50 add up to the 60 given to calculate().
    addTasks({QStringLiteral("10"), QStringLiteral("50")});
    // Ben lacks the first task, the third name looks like a formula, and its "x" is no number.
    window_->PasteText(QStringLiteral("Anna\t10\t40,5\nBen\t\t40\n=1+1\t5\tx\n"));
    // Three students and the empty row at the end make four.
    QTRY_COMPARE(listRows(), 4);
    // Taken from the window before saving, so the workbook is compared with what the list shows.
    const QStringList grades = column(4);

    QString offeredTypes;
    // Set before the click on btnSave, because the dialog is answered while that click is still
    // being handled.
    SetDialogAnswerer([&](QDialog &dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(&dialog);
        if (!fileDialog) {
            unexpected << QStringLiteral("dialog: ") + dialog.windowTitle();
            return int(QDialog::Rejected);
        }
        offeredTypes = fileDialog->nameFilters().join(u';');
        // As the user picks it: with the keys on the file type's box.
        auto *types = fileDialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // The step limit ends the loop if the wanted type never comes up; the check of the file
        // read back then has to fail.
        for (int step = 0; !fileType.isEmpty() && types->currentText() != fileType && step < types->count(); ++step)
            QTest::keyClick(types, Qt::Key_Down);
        fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(files.filePath(typed));
        return int(QDialog::Accepted);
    });
    const QString workbook = files.filePath(QStringLiteral("klasse.xlsx"));
    QFile::remove(workbook);   // the row before wrote it too
    window_->btnSave->click();
    // Checked out here because without a file dialog the text stays empty and this fails.
    QCOMPARE(offeredTypes, QStringLiteral("CSV-Dateien (*.csv);Excel-Arbeitsmappe (*.xlsx);Textdateien (*.txt);Alle Dateien (*)"));
    QVERIFY(!window_->isWindowModified());

    const QJsonArray sheets = ReadXlsxBack(workbook);
    QCOMPARE(sheets.size(), 2);
    const QJsonObject list = sheets.at(0).toObject();
    QCOMPARE(list[QStringLiteral("name")].toString(), QStringLiteral("Klassenliste"));
    const QJsonArray rows = list[QStringLiteral("rows")].toArray();
    QCOMPARE(rows.size(), 4);
    // Anna's points are 10 + 40.5 = 50.5, and Ben's missing task leaves 40. The "x" stays text and
    // leaves the points empty, while "=1+1" must come back as type "s", not as a formula.
    const QList<QJsonArray> expected[] = {
        {Text("Name"), Text("A1 (10)"), Text("A2 (50)"), Text("Punkte"), Text("Note")},
        {Text("Anna"), Number(10), Number(40.5), Number(50.5), Text(grades.at(0))},
        {Text("Ben"), {"n", QJsonValue()}, Number(40), Number(40), Text(grades.at(1))},
        {Text("=1+1"), Number(5), Text("x"), {"n", QJsonValue()}, Text(grades.at(2))},
    };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            QCOMPARE(Cell(rows.at(row).toArray(), col), expected[row].at(col));

    // The key's grades with their bounds and counts, then the summary.
    const QJsonObject notenspiegel = sheets.at(1).toObject();
    QCOMPARE(notenspiegel[QStringLiteral("name")].toString(), QStringLiteral("Notenspiegel"));
    const QJsonArray lines = notenspiegel[QStringLiteral("rows")].toArray();
    const QJsonArray header = lines.at(0).toArray();
    QCOMPARE(Cell(header, 0), Text("Note"));
    QCOMPARE(Cell(header, 3), Text("Anzahl"));
    double counted = 0;
    int row = 1;
    // Stops at the line whose first cell is null, which parts the grades from the summary.
    for (; row < lines.size() && !lines.at(row).toArray().at(0).toArray().at(1).isNull(); ++row) {
        const QJsonArray line = lines.at(row).toArray();
        QCOMPARE(Cell(line, 0).at(0).toString(), QStringLiteral("s"));
        for (int col = 1; col < 4; ++col)
            QCOMPARE(Cell(line, col).at(0).toString(), QStringLiteral("n"));
        counted += Cell(line, 3).at(1).toDouble();
    }
    // Anna and Ben; the third student has no points and is not counted.
    QCOMPARE(counted, 2.0);
    // row still stands on the separating line, so the summary starts one below.
    QCOMPARE(Cell(lines.at(row + 1).toArray(), 0), Text("Bewertet"));
    QCOMPARE(Cell(lines.at(row + 1).toArray(), 1), Number(2));
}

QTEST_MAIN(tst_NotenspiegelXlsx)
#include "tst_notenspiegel_xlsx.moc"
