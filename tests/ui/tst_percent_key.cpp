// The percentage key in the main window: the template fixes the scale,
// the own percentages survive a look at a printed key, bad percentages
// are refused with the result left as it was, unreachable grades are
// marked, and the whole choice comes back at the next start.
#include "ui_fixture.h"

#include "grade_table_model.h"
#include "result_page.h"

#include <QTest>

using namespace zensurex;

namespace {

// Drives the percentage key of the main window through its controls and compares what the grids,
// the result page and the report then show. The template values are the indexes of the template
// combo box, and choosePercentKey() selects the calculation kind before the template. Results are
// read column by column, with copies taken beforehand where a refused input must leave them alone.
// Message boxes are announced before the click that raises them. The tests of stored choices close
// the window and start it again.
enum Template { Own = 0, Ihk = 1, UpperSchool = 2 };

QStringList Column(const GradeTableView *grid, int col)
{
    QStringList texts;
    // Row 0 of the view is its heading, so the grades begin at row 1: six grades give a rowCount()
    // of 7. cell() takes the column before the row.
    for (int row = 1; row < grid->rowCount(); ++row)
        texts << grid->cell(col, row);
    return texts;
}

} // namespace

class tst_PercentKey : public UiFixture {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around every test function and
    // every data row, so no row builds on what another one left behind.
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void printedTemplateFixesTheScale_data();
    void printedTemplateFixesTheScale();
    void unreachableGradesAreMarked();
    void badPercentageIsRefusedAndChangesNothing();
    void ownPercentagesSurviveAPrintedKey();
    void printedKeyStaysWhileAnotherKindIsChosen_data();
    void printedKeyStaysWhileAnotherKindIsChosen();
    void choiceComesBackAtTheNextStart();

private:
    void choosePercentKey(Template percentTemplate)
    {
        // Item 3 is the percentage kind. The template stays selected when another kind is chosen
        // later.
        form().rdbCalcType->setItemIndex(3);
        form().cmbPercentTemplate->setCurrentIndex(percentTemplate);
    }
    void typePercent(int row, const QString &text)
    {
        // Rows count from 1 as in Column() and cell(), so row 2 is model row 1. The percentages
        // are column 1 of the view but column 0 of the model. The flag is checked first, because
        // setData() alone would not show whether a user could edit the cell.
        GradeTableModel &model = form().tblPercentKey->gradeModel();
        QVERIFY(model.flags(model.index(row - 1, 0)) & Qt::ItemIsEditable);
        QVERIFY(model.setData(model.index(row - 1, 0), text, Qt::EditRole));
    }
};

void tst_PercentKey::printedTemplateFixesTheScale_data()
{
    QTest::addColumn<int>("percentTemplate");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("percents");
    // Labels and percentages run in parallel, the n-th percentage belonging to the n-th label, 6
    // for this key and 16 for the next. Labels are compared with their padding to three
    // characters.
    QTest::newRow("IHK") << int(Ihk) << 0 << QStringList{"1  ", "2  ", "3  ", "4  ", "5  ", "6  "}
                         << QStringList{"92", "81", "67", "50", "30", "0"};
    QTest::newRow("Oberstufe") << int(UpperSchool) << 1
                               << QStringList{"15 ", "14 ", "13 ", "12 ", "11 ", "10 ", " 9 ", " 8 ", " 7 ", " 6 ",
                                              " 5 ", " 4 ", " 3 ", " 2 ", " 1 ", " 0 "}
                               << QStringList{"95", "90", "85", "80", "75", "70", "65", "60", "55", "50", "45", "40",
                                              "33", "27", "20", "0"};
}

void tst_PercentKey::printedTemplateFixesTheScale()
{
    QFETCH(int, percentTemplate);
    QFETCH(int, scheme);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, percents);
    form().rdbMarkType->setItemIndex(2);   // a scale neither template has
    // Both boxes are ticked so that finding them unticked below proves that the template did it.
    form().cbxMiddleSteps->setChecked(true);
    form().cbxAdditionalSteps->setChecked(true);

    choosePercentKey(static_cast<Template>(percentTemplate));
    QVERIFY(form().gbxPercentKey->isVisibleTo(form().tabSetup));
    QVERIFY(!form().gbxOptions->isVisibleTo(form().tabSetup));
    QVERIFY(!form().gbxUserDefined->isVisibleTo(form().tabSetup));
    QCOMPARE(form().rdbMarkType->itemIndex(), scheme);
    QVERIFY(!form().cbxMiddleSteps->isChecked());
    QVERIFY(!form().cbxAdditionalSteps->isChecked());
    QVERIFY(!form().rdbMarkType->isEnabled());
    QVERIFY(!form().cbxAdditionalSteps->isEnabled());
    QCOMPARE(Column(form().tblPercentKey, 0), labels);
    QCOMPARE(Column(form().tblPercentKey, 1), percents);
    // The reference is used again after the change to the own percentages, so the grid has to keep
    // the same model for both.
    const GradeTableModel &model = form().tblPercentKey->gradeModel();
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    // The hint names the template's source.
    QVERIFY2(form().cmbPercentTemplate->toolTip().contains(percentTemplate == Ihk ? "§ 21" : "Anlage 14"),
             qPrintable(form().cmbPercentTemplate->toolTip()));

    // The own percentages give the scale back to the user.
    form().cmbPercentTemplate->setCurrentIndex(Own);
    QVERIFY(form().rdbMarkType->isEnabled());
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    // Leaving the template unlocks the scale but does not bring back the one chosen before it: the
    // labels are still the template's.
    QCOMPARE(Column(form().tblPercentKey, 0), labels);
}

void tst_PercentKey::unreachableGradesAreMarked()
{
    choosePercentKey(Ihk);
    // With one point in all, 92, 81 and 67 percent come to 0,92, 0,81 and 0,67 and each goes up to
    // 1,0, while 50 and 30 percent both give 0,5. A grade that starts where the better one already
    // starts can't be reached, here 2, 3 and 5.
    form().edtMaxPoints->setValue(1);
    form().btnCalculate->click();

    QCOMPARE(form().pcMain->currentIndex(), 1);
    const GradeTableView *result = form().Result().tblResult;
    QCOMPARE(Column(result, 1), (QStringList{"   1,0", "   1,0", "   1,0", "   0,5", "   0,5", "   0,0"}));
    QCOMPARE(Column(result, 3), (QStringList{"", "nicht erreichbar", "nicht erreichbar", "", "nicht erreichbar", ""}));
    const QStringList report = form().Result().txtPrint->lines();
    // value() gives an empty string past the end, so a report that is too short fails the
    // comparison instead of stopping the program.
    QCOMPARE(report.value(1), QStringLiteral("  Prozentschlüssel IHK"));
    QCOMPARE(report.value(4), QStringLiteral("  2        1,0 -    0,5 (nicht erreichbar)"));
}

void tst_PercentKey::badPercentageIsRefusedAndChangesNothing()
{
    form().cbxAdditionalSteps->setChecked(false);   // grades 1 to 6
    choosePercentKey(Own);
    // Equal steps over six grades: the n-th starts at 100 * (6 - n) / 6, which is 83,33 for grade
    // 1 and 0 for grade 6.
    QCOMPARE(Column(form().tblPercentKey, 1), (QStringList{"83,33", "66,67", "50", "33,33", "16,67", "0"}));
    form().edtMaxPoints->setValue(60);
    form().btnCalculate->click();
    // A good calculation comes first, so that the refused ones have a result and a report to leave
    // untouched.
    const QStringList before = Column(form().Result().tblResult, 1);
    const QStringList report = form().Result().txtPrint->lines();
    // The calculation turned to the result page. Going back lets the check after the refusal show
    // that the page did not turn again.
    form().ShowPage(form().pcMain, 0);

    // The second character is the letter O, not a zero.
    typePercent(2, QStringLiteral("8O"));
    expectBox(QMessageBox::Ok);
    form().btnCalculate->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Prozentwert für Note 2   ist keine gültige Zahl"));
    QCOMPARE(form().pcMain->currentIndex(), 0);
    QCOMPARE(Column(form().Result().tblResult, 1), before);
    QCOMPARE(form().Result().txtPrint->lines(), report);

    // Grade 1 still starts at 83,33, so 90 for grade 2 would rise. The number itself is readable,
    // which leads to the second message.
    typePercent(2, QStringLiteral("90"));
    expectBox(QMessageBox::Ok);
    form().btnCalculate->click();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].text, QStringLiteral("Die Prozentwerte müssen von Note zu Note fallen (Note 2  )"));
    QCOMPARE(Column(form().Result().tblResult, 1), before);
}

void tst_PercentKey::ownPercentagesSurviveAPrintedKey()
{
    form().cbxAdditionalSteps->setChecked(false);   // grades 1 to 6, the scale of the IHK key
    choosePercentKey(Own);
    typePercent(1, QStringLiteral("87,5"));
    // The printed key has the same six grades, so the scale does not change on the way there and
    // back, and the own 87,5 has to return.
    form().cmbPercentTemplate->setCurrentIndex(Ihk);
    QCOMPARE(form().tblPercentKey->cell(1, 1), QStringLiteral("92"));
    form().cmbPercentTemplate->setCurrentIndex(Own);
    QCOMPARE(form().tblPercentKey->cell(1, 1), QStringLiteral("87,5"));

    // Another scale starts again from equal steps.
    form().rdbMarkType->setItemIndex(1);
    // Sixteen grades and the heading row. The first equal step is 100 * 15 / 16 = 93,75, so the
    // typed 87,5 is gone.
    QCOMPARE(form().tblPercentKey->rowCount(), 17);
    QCOMPARE(form().tblPercentKey->cell(1, 1), QStringLiteral("93,75"));
}

void tst_PercentKey::printedKeyStaysWhileAnotherKindIsChosen_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Gleichverteilt") << 0;
    QTest::newRow("Eingabe 50%") << 1;
}

// Once crashed the window, and with the choice kept, every later start.
void tst_PercentKey::printedKeyStaysWhileAnotherKindIsChosen()
{
    QFETCH(int, kind);
    choosePercentKey(Ihk);
    form().rdbCalcType->setItemIndex(kind);
    // The template is still selected but its kind is not, so the scale boxes can be ticked. The
    // longer scale they ask for must not reach the six printed rows.
    form().cbxAdditionalSteps->setChecked(true);
    form().cbxMiddleSteps->setChecked(true);
    QCOMPARE(Column(form().tblPercentKey, 1), (QStringList{"92", "81", "67", "50", "30", "0"}));
    form().btnClose->click();
    QVERIFY(!form().isVisible());

    startAgain();
    QCOMPARE(form().rdbCalcType->itemIndex(), kind);
    QVERIFY(form().cbxAdditionalSteps->isChecked());
    // The template was stored although another kind was active: choosing the percentage kind again
    // shows the printed key at once.
    form().rdbCalcType->setItemIndex(3);
    QCOMPARE(Column(form().tblPercentKey, 1), (QStringList{"92", "81", "67", "50", "30", "0"}));
}

void tst_PercentKey::choiceComesBackAtTheNextStart()
{
    form().cbxAdditionalSteps->setChecked(false);
    choosePercentKey(Own);
    form().cbxRoundNearest->setChecked(true);
    typePercent(3, QStringLiteral("55;5"));   // kept as typed, even where it cannot be read
    form().btnClose->click();
    QVERIFY(!form().isVisible());

    startAgain();
    QCOMPARE(form().rdbCalcType->itemIndex(), 3);
    QCOMPARE(form().cmbPercentTemplate->currentIndex(), int(Own));
    QVERIFY(form().cbxRoundNearest->isChecked());
    // The unreadable text comes back as it was typed, between untouched equal steps.
    QCOMPARE(Column(form().tblPercentKey, 1), (QStringList{"83,33", "66,67", "55;5", "33,33", "16,67", "0"}));

    // A printed key comes back with its scale, the own percentages behind it.
    form().cmbPercentTemplate->setCurrentIndex(UpperSchool);
    form().btnClose->click();
    startAgain();
    QCOMPARE(form().cmbPercentTemplate->currentIndex(), int(UpperSchool));
    QCOMPARE(form().rdbMarkType->itemIndex(), 1);
    QVERIFY(!form().rdbMarkType->isEnabled());
    // Row 13 is the label " 3 ", where the printed key has 33. Equal steps would give 100 * 3 / 16
    // = 18,75, so this cell tells the two apart.
    QCOMPARE(form().tblPercentKey->cell(1, 13), QStringLiteral("33"));
}

QTEST_MAIN(tst_PercentKey)
#include "tst_percent_key.moc"
