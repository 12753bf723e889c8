// The "Rückmeldungen" dialog: who gets a slip and who not, the options as
// chosen, the PDF file through the file dialog, and the PDF file that the
// print command offers without a printer. No test here reaches a real printer.
#include "result_slips_dialog.h"
#include "ui_fixture.h"

#include <QtTest>

using namespace zensurex;

namespace {

// Opens the dialog over sheets of numbered students, works its buttons and compares the captions,
// the options it returns and the PDF it writes. Sheet() builds the input, and PdfText() turns a
// written file back into text in which names and pages can be counted. Answers to the file dialog
// and to message boxes are set before the click that asks for them, and the test reads afterwards
// what was offered or shown.
SlipSheet Sheet(int students)
{
    SlipSheet sheet{QStringLiteral("Klassenarbeit 7b"), {}, {QStringLiteral("12,5"), QStringLiteral("3,1"), {{"1", 1}}}};
    // Points and percentage fit together: the first student has 0,5 of 10 points and 5,0 percent,
    // the second 1,5 and 15,0.
    for (int i = 0; i < students; ++i)
        sheet.slips.push_back({QStringLiteral("Schüler %1").arg(i + 1),
                               {{QStringLiteral("A1"), QStringLiteral("%1,5").arg(i), QStringLiteral("10")}},
                               QStringLiteral("%1,5").arg(i),
                               QStringLiteral("10"),
                               QStringLiteral("3"),
                               QStringLiteral("%1,0").arg(10 * i + 5)});
    return sheet;
}

QString PdfText(const QString &fileName)
{
    QProcess pdftotext;
    // Needs the pdftotext program in the search path; "-" sends the text to standard output. If it
    // can't be started, the result is empty and the counts in the tests fail.
    pdftotext.start(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
    pdftotext.waitForFinished(60000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class tst_ResultSlipsDialog : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void saysWhoGetsASlip_data();
    void saysWhoGetsASlip();
    void showsTheOptionsGivenAndReturnsThoseChosen();
    void pdfHoldsTheSlipsAsChosen_data();
    void pdfHoldsTheSlipsAsChosen();
    void printWithoutPrinterOffersThePdf_data();
    void printWithoutPrinterOffersThePdf();
};

void tst_ResultSlipsDialog::saysWhoGetsASlip_data()
{
    QTest::addColumn<int>("students");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("leftOutText");
    QTest::newRow("all graded") << 12 << 0 << "12 Schüler erhalten eine Rückmeldung." << "";
    // One student takes the singular "erhält", while 0 and 12 take the plural.
    QTest::newRow("one graded, three not") << 1 << 3 << "1 Schüler erhält eine Rückmeldung."
                                           << "3 Schüler ohne Rückmeldung: nicht bewertet";
    QTest::newRow("none graded") << 0 << 2 << "0 Schüler erhalten eine Rückmeldung."
                                 << "2 Schüler ohne Rückmeldung: nicht bewertet";
}

void tst_ResultSlipsDialog::saysWhoGetsASlip()
{
    QFETCH(int, students);
    QFETCH(int, leftOut);
    QFETCH(QString, count);
    QFETCH(QString, leftOutText);
    ResultSlipsDialog dialog(Sheet(students), leftOut, QStringLiteral("nicht bewertet"), files.path());
    // isVisible() is false for a label in a window that is not shown, so the dialog has to be
    // shown before the label is checked.
    dialog.show();
    QCOMPARE(dialog.labCount->text(), count);
    QCOMPARE(dialog.labLeftOut->isVisible(), leftOut > 0);
    if (leftOut > 0)
        QCOMPARE(dialog.labLeftOut->text(), leftOutText);
    // Nothing to print without a slip.
    QCOMPARE(dialog.btnPrint->isEnabled(), students > 0);
    QCOMPARE(dialog.btnPdf->isEnabled(), students > 0);
}

void tst_ResultSlipsDialog::showsTheOptionsGivenAndReturnsThoseChosen()
{
    // In order: slips per page, class, percentage, comment line, signature line. The switches
    // alternate, so two neighbours mixed up would show.
    const SlipOptions given{SlipsPerPage::Four, true, false, true, false};
    ResultSlipsDialog dialog(Sheet(2), 0, QString(), files.path(), given);
    dialog.show();
    QVERIFY(dialog.rbnFour->isChecked());
    QVERIFY(dialog.cbxShowClass->isChecked());
    QVERIFY(!dialog.cbxShowPercent->isChecked());
    QVERIFY(dialog.cbxCommentLine->isChecked());
    QVERIFY(!dialog.cbxSignatureLine->isChecked());
    QCOMPARE(dialog.Options(), given);
    // A click in the middle of a wide box misses its short caption: click() as the keyboard does.
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             dialog.rbnOne, dialog.cbxShowPercent, dialog.cbxCommentLine, dialog.cbxSignatureLine})
        button->click();
    // The clicks turn percentage and signature line on and the comment line off. The class box was
    // not clicked and keeps its tick.
    QCOMPARE(dialog.Options(), (SlipOptions{SlipsPerPage::One, true, true, false, true}));
}

void tst_ResultSlipsDialog::pdfHoldsTheSlipsAsChosen_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("showClass");
    QTest::addColumn<int>("pages");
    // Five slips, rounded up to whole pages: 3 at two per page, 5 at one and 2 at four.
    QTest::newRow("as opened: 2 per page") << "" << false << 3;
    QTest::newRow("1 per page, with the class") << "rbnOne" << true << 5;
    QTest::newRow("4 per page") << "rbnFour" << false << 2;
}

void tst_ResultSlipsDialog::pdfHoldsTheSlipsAsChosen()
{
    QFETCH(QString, radio);
    QFETCH(bool, showClass);
    QFETCH(int, pages);
    ResultSlipsDialog dialog(Sheet(5), 0, QString(), files.path());
    dialog.show();
    if (!radio.isEmpty())
        QTest::mouseClick(dialog.findChild<QRadioButton *>(radio), Qt::LeftButton);
    if (showClass)
        QTest::mouseClick(dialog.cbxShowClass, Qt::LeftButton);
    // The enum's number is the count of slips on a page. Without a click on a radio button it is
    // 2.
    QCOMPARE(int(dialog.Options().perPage), radio == "rbnOne" ? 1 : radio == "rbnFour" ? 4 : 2);
    QCOMPARE(dialog.Options().showClass, showClass);

    // The folder has to exist before the PDF is written into it. It differs from the folder given
    // to the dialog, so PdfFolder() below shows that the dialog took over the user's choice.
    QDir(files.path()).mkdir(QStringLiteral("Noten"));
    const QString fileName = files.filePath(QStringLiteral("Noten/7b.pdf"));
    QString offered;
    answerFileDialogs(fileName, &offered);
    QTest::mouseClick(dialog.btnPdf, Qt::LeftButton);

    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("Rückmeldungen.pdf"));
    const QString text = PdfText(fileName);
    // pdftotext ends each page with a form feed, so their number is the number of pages.
    QCOMPARE(text.count(QChar(u'\f')), pages);
    // "Schüler 1" is also the beginning of "Schüler 10", so this count works only with fewer than
    // ten students.
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(text.count(QStringLiteral("Schüler %1").arg(i)), 1);
    // The average is in every sheet, but it is printed only when the class was asked for.
    QCOMPARE(text.contains(QStringLiteral("Durchschnitt der Klasse")), showClass);
    QCOMPARE(dialog.PdfFolder(), files.filePath(QStringLiteral("Noten")));
    QVERIFY(boxes.isEmpty());
}

void tst_ResultSlipsDialog::printWithoutPrinterOffersThePdf_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Als PDF speichern…") << int(QMessageBox::Save);
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel);
}

void tst_ResultSlipsDialog::printWithoutPrinterOffersThePdf()
{
    QFETCH(int, answer);
    const bool save = answer == QMessageBox::Save;
    ResultSlipsDialog dialog(Sheet(2), 0, QString(), files.path());
    dialog.show();
    const QString fileName = files.filePath(QStringLiteral("%1.pdf").arg(answer));
    QString offered;
    // The answer is set for the cancelled row too. If a file dialog opened there, offered would be
    // filled and the file name check below would fail.
    answerFileDialogs(fileName, &offered);
    expectBox(QMessageBox::StandardButton(answer));
    QTest::mouseClick(dialog.btnPrint, Qt::LeftButton);
    QCOMPARE(boxes.size(), 1);
    // The error as the window's print command shows it, with the way out.
    QCOMPARE(boxes[0].text, QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt."));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons, (QStringList{"Als PDF speichern…", "Abbrechen"}));
    QCOMPARE(QFileInfo(offered).fileName(), save ? QStringLiteral("Rückmeldungen.pdf") : QString());
    // Cancelling must leave no file behind, so existence is checked both ways.
    QCOMPARE(QFile::exists(fileName), save);
    if (save)
        QCOMPARE(PdfText(fileName).count(QStringLiteral("Schüler")), 2);
}

QTEST_MAIN(tst_ResultSlipsDialog)
#include "tst_result_slips_dialog.moc"
