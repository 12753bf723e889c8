// The main window: start-up state, control-state rules, the grade list of
// edtMiddle, status-line hints, the offer on the result page, calculating,
// keys, the information and error boxes, help texts and the About dialog.
#include "ui_fixture.h"

#include "about_dialog.h"
#include "appinfo.h"
#include "help_page.h"
#include "result_page.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QEnterEvent>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

using namespace zensurex;

namespace {

// Idle text of the status line, and what a control or menu item without a hint must leave there.
// The version number appears a second time as a literal in aboutDialogContents, so a new version
// changes both.
const QString TitleLine = QStringLiteral("Veltrano Zensurex Version 2.3");

// Returns the texts exactly as the list holds them, in list order and with their padding blanks,
// so a comparison also catches a lost or extra blank.
QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// Each test drives the real window through form(). Answers to message boxes are arranged in
// advance with expectBox(), and the boxes that appeared are read from the list named boxes. Qt
// Test pairs a test with its table by name: controlStates_data() feeds controlStates(), which then
// runs once for every row.
class tst_MainWindow : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    // Qt Test calls init() and cleanup() around every data row, not just around every function.
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void startState();
    void controlStates_data();
    void controlStates();
    void middleGrades_data();
    void middleGrades();
    void middleComboTyping();
    void assistiveToolChoice_data();
    void assistiveToolChoice();
    void statusLineHints_data();
    void statusLineHints();
    void menuHints_data();
    void menuHints();
    void resultPageOffer_data();
    void resultPageOffer();
    void noOfferFromProgramOrAfterResult();
    void calculate_data();
    void calculate();
    void refusedCalculationKeepsResult();
    void overflowShowsErrorBox();
    void acceleratorsBeatMenus();
    void menuShortcutsBeatFocusedControl();
    void escapeCloses_data();
    void escapeCloses();
    void helpInputMessage();
    void helpTexts();
    void featureHelpPages_data();
    void featureHelpPages();
    void aboutDialogContents();

private:
    // Switches tabs with a real mouse click. The tests need this next to setCurrentIndex() and
    // ShowPage(), because the offer to calculate belongs to the user's own change of page.
    void clickTab(QTabWidget *pages, int index);
};

void tst_MainWindow::clickTab(QTabWidget *pages, int index)
{
    // tabRect() is in the tab bar's coordinates, so the click has to go to the bar and not to the
    // tab widget around it.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(index).center());
}

void tst_MainWindow::startState()
{
    QCOMPARE(form().pcMain->currentIndex(), 0);
    // Help() builds the help page if it does not exist yet, so this check creates the page it
    // looks at.
    QCOMPARE(form().Help().pcHelp->currentIndex(), 0);
    QCOMPARE(form().IdleStatusText, TitleLine);
    QCOMPARE(form().pnlStatusBar->currentMessage(), TitleLine);
    QCOMPARE(form().Help().labName->text(), TitleLine);
    QCOMPARE(form().windowTitle(), QStringLiteral("Zensurex"));

    const GradeTableView &result = *form().Result().tblResult;
    // An empty table still has two rows: the header in row 0 and one blank row below it.
    QCOMPARE(result.rowCount(), 2);
    QCOMPARE(result.colCount(), 4);
    const QStringList header{"Note", "Von", "Bis", "Anmerkungen"};
    const QList<int> widths{55, 55, 55, 300};
    for (int col = 0; col < 4; ++col) {
        // cell() takes the column first and then the row, the reverse of index(row, column) in
        // Qt's models.
        QCOMPARE(result.cell(col, 0), header[col]);
        QCOMPARE(result.cell(col, 1), QString());
        QCOMPARE(result.gridColWidth(col), widths[col]);
    }
    QCOMPARE(form().tblUserDefined->cell(2, 0), QStringLiteral("Bis"));
    QCOMPARE(form().tblUserDefined->gridColWidth(0), 55);
}

void tst_MainWindow::controlStates_data()
{
    QTest::addColumn<int>("markType");
    QTest::addColumn<int>("calcType");
    QTest::addColumn<bool>("plusMinus");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<bool>("minimum");
    // Lists the controls that must be enabled. Any of the seven controls checked in
    // controlStates() that is absent from the list must be disabled.
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("optionsShown");
    const QStringList steps{"cbxMiddleSteps", "cbxAdditionalSteps"};
    const QStringList plusSteps = steps + QStringList{"cbxAdditionalSteps_1plus", "cbxAdditionalSteps_6plus"};

    QTest::newRow("school grades, plus/minus on") << 0 << 0 << true << false << false << plusSteps << true;
    QTest::newRow("plus/minus off disables 1+ and 6+") << 0 << 0 << false << false << false << steps << true;
    // Plus/minus is checked here and yet no step box is enabled: the scheme outranks the check
    // marks. The two rows after this one expect the same.
    QTest::newRow("points scheme disables the steps") << 1 << 0 << true << false << false << QStringList() << true;
    QTest::newRow("university scheme") << 2 << 0 << true << false << false << QStringList() << true;
    QTest::newRow("tenths scheme") << 3 << 0 << true << false << false << QStringList() << true;
    QTest::newRow("anchored kind enables the combo") << 0 << 1 << false << false << false << steps + QStringList{"edtMiddle"} << true;
    // The step boxes still count as enabled although their group is hidden, because isEnabled()
    // says nothing about visibility.
    QTest::newRow("user-defined kind shows the table") << 0 << 2 << false << false << false << steps << false;
    QTest::newRow("percentage key shows its table") << 0 << 3 << false << false << false << steps << false;
    // -1 leaves no radio button chosen. The expected state equals that of kind 0 with plus/minus
    // off.
    QTest::newRow("no kind selected") << 0 << -1 << false << false << false << steps << true;
    QTest::newRow("bonus and minimum points") << 0 << 0 << false << true << true << steps + QStringList{"edtMaxValue", "edtMinValue"} << true;
}

void tst_MainWindow::controlStates()
{
    QFETCH(int, markType);
    QFETCH(int, calcType);
    QFETCH(bool, plusMinus);
    QFETCH(bool, bonus);
    QFETCH(bool, minimum);
    QFETCH(QStringList, enabled);
    QFETCH(bool, optionsShown);

    form().cbxAdditionalSteps->setChecked(!plusMinus);   // every box changes, so every handler runs
    // setChecked() emits toggled() only when the state really changes. Setting the opposite value
    // first guarantees one change, whatever the box held before.
    form().cbxAdditionalSteps->setChecked(plusMinus);
    form().cbxAdditionalSteps_1plus->setChecked(true);
    form().cbxMiddleSteps->setChecked(true);
    form().cbxMaxValue->setChecked(bonus);
    form().cbxMinValue->setChecked(minimum);
    form().rdbMarkType->setItemIndex(markType);
    form().rdbCalcType->setItemIndex(calcType);
    form().UpdateControlStates();   // setting -1 runs no handler

    const QStringList controls{"cbxMiddleSteps", "cbxAdditionalSteps", "cbxAdditionalSteps_1plus", "cbxAdditionalSteps_6plus",
                               "edtMaxValue", "edtMinValue", "edtMiddle"};
    // These strings are the widgets' object names, looked up at run time. Renaming a widget means
    // changing them here and in the data tables too.
    for (const QString &name : controls) {
        const QWidget *control = form().findChild<QWidget *>(name);
        // The test works in both directions: a listed control that is disabled fails, and so does
        // an unlisted one that is enabled. The message names the control.
        QVERIFY2(control->isEnabled() == enabled.contains(name), qPrintable(name));
    }
    // isVisibleTo() asks whether the box would show if its page did, so the answer does not depend
    // on which tab is in front.
    QCOMPARE(form().gbxOptions->isVisibleTo(form().tabSetup), optionsShown);
    QCOMPARE(form().gbxUserDefined->isVisibleTo(form().tabSetup), calcType == 2);
    QCOMPARE(form().gbxPercentKey->isVisibleTo(form().tabSetup), calcType == 3);
    // The rules never change a check mark.
    QVERIFY(form().cbxAdditionalSteps_1plus->isChecked());
    QVERIFY(form().cbxMiddleSteps->isChecked());
}

void tst_MainWindow::middleGrades_data()
{
    QTest::addColumn<int>("markType");
    QTest::addColumn<bool>("plusMinus");
    QTest::addColumn<QStringList>("items");
    // Every grade is padded to three characters: the points have two right-aligned digits and a
    // blank, as in " 9 ", and the school grades leave room for a sign, as in "2+ ".
    QTest::newRow("school grades") << 0 << false << QStringList{"1  ", "2  ", "3  ", "4  ", "5  ", "6  "};
    QTest::newRow("points") << 1 << false
                            << QStringList{"15 ", "14 ", "13 ", "12 ", "11 ", "10 ", " 9 ", " 8 ",
                                           " 7 ", " 6 ", " 5 ", " 4 ", " 3 ", " 2 ", " 1 ", " 0 "};
    // Grade 1 comes plain and with a minus, grades 2 to 5 have three steps each, and 6 stands
    // alone: 2 + 12 + 1 = 15 entries.
    QTest::newRow("plus/minus") << 0 << true
                                << QStringList{"1  ", "1- ", "2+ ", "2  ", "2- ", "3+ ", "3  ", "3- ",
                                               "4+ ", "4  ", "4- ", "5+ ", "5  ", "5- ", "6  "};
}

void tst_MainWindow::middleGrades()
{
    QFETCH(int, markType);
    QFETCH(bool, plusMinus);
    QFETCH(QStringList, items);

    form().rdbCalcType->setItemIndex(1);
    form().edtMiddle->setEditText(QStringLiteral("4+ "));
    // The spy starts after the text has been set, so it counts only what refilling the list
    // causes.
    QSignalSpy edits(form().edtMiddle, &GradeCombo::edited);
    // Choosing the item that is already chosen would not refill the list. For the points row (1)
    // the group goes to 0 first, for the others (0) it goes to 1, and the wanted item follows
    // below.
    form().rdbMarkType->setItemIndex(markType == 0 ? 1 : 0);   // a real change, so the handler runs
    form().cbxAdditionalSteps->setChecked(plusMinus);
    form().rdbMarkType->setItemIndex(markType);

    QCOMPARE(Items(form().edtMiddle), items);
    QCOMPARE(form().edtMiddle->currentText(), QStringLiteral("4+ "));   // kept, even where the list lacks it
    QCOMPARE(form().MiddleGradeText, QStringLiteral("4+ "));
    // Refilling the list and putting the text back must not pass for an edit by the user.
    QCOMPARE(edits.count(), 0);
}

void tst_MainWindow::middleComboTyping()
{
    // The anchored kind enables edtMiddle; a disabled field would take no keys.
    form().rdbCalcType->setItemIndex(1);
    QLineEdit *field = form().edtMiddle->lineEdit();
    field->setFocus();
    // With the old text selected, the first key replaces it instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("3"));
    QCOMPARE(form().MiddleGradeText, QStringLiteral("3"));
    QVERIFY(form().edtMiddle->completer()->popup()->isVisible());   // the list drops down
    // Focus may be reported on the inner line edit or on the combo box around it; either way the
    // list that dropped down has not taken the keyboard.
    QVERIFY(QApplication::focusWidget() == field || QApplication::focusWidget() == form().edtMiddle);   // typing goes on
    // Typing stops at three characters: after "3" the field accepts "-" and "4", and the "5" is
    // dropped.
    QTest::keyClicks(field, QStringLiteral("-45"));
    QCOMPARE(field->text(), QStringLiteral("3-4"));
    QCOMPARE(form().MiddleGradeText, QStringLiteral("3-4"));
    // A longer text set by the program stays whole.
    form().edtMiddle->setEditText(QStringLiteral("4+ x"));
    // The limit holds for typing only, so these four characters set by the program are not cut.
    QCOMPARE(form().edtMiddle->currentText(), QStringLiteral("4+ x"));
}

void tst_MainWindow::assistiveToolChoice_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("item");               // the radio item; -1 for a check box
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("optionsShown");
    QTest::addColumn<QString>("firstGrade");     // of edtMiddle's list
    // True where the choice must copy the new grade list into the user-defined table. The test
    // looks at the first cell below the header.
    QTest::addColumn<bool>("prefillsUserTable");
    QTest::addColumn<QString>("stored");         // the store's line for the choice
    const QStringList steps{"cbxMiddleSteps", "cbxAdditionalSteps"};
    const QStringList plusSteps = steps + QStringList{"cbxAdditionalSteps_1plus", "cbxAdditionalSteps_6plus"};

    QTest::newRow("points scheme") << "rdbMarkType" << 1 << QStringList() << true << "15 " << true << "Notentyp=1";
    // The 1+ and 6+ boxes are expected to be enabled here because plus/minus is on in a fresh
    // window, unlike in most rows of controlStates_data().
    QTest::newRow("user-defined kind") << "rdbCalcType" << 2 << plusSteps << false << "1  " << true << "Muster=2";
    QTest::newRow("anchored kind") << "rdbCalcType" << 1 << plusSteps + QStringList{"edtMiddle"} << true << "1  " << true
                                   << "Muster=1";
    // The toggle turns the box off, since it starts checked. The 1+ and 6+ boxes drop out of the
    // enabled list and the user-defined table stays as it was.
    QTest::newRow("plus/minus off") << "cbxAdditionalSteps" << -1 << steps << true << "1  " << false << "PlusMinus=0";
    QTest::newRow("bonus points on") << "cbxMaxValue" << -1 << plusSteps + QStringList{"edtMaxValue"} << true << "1  "
                                     << false << "Bonuspunkte=1";
}

// A screen reader chooses through the button's accessible toggle action,
// which checks it without a click: the window follows as after a click.
void tst_MainWindow::assistiveToolChoice()
{
    QFETCH(QString, control);
    QFETCH(int, item);
    QFETCH(QStringList, enabled);
    QFETCH(bool, optionsShown);
    QFETCH(QString, firstGrade);
    QFETCH(bool, prefillsUserTable);
    QFETCH(QString, stored);

    // For a radio item the button is picked by position, so the order in which findChildren()
    // returns the group's buttons must match the item numbers.
    QAbstractButton *button = item < 0 ? form().findChild<QAbstractButton *>(control)
                                       : form().findChild<RadioGroup *>(control)->findChildren<QRadioButton *>().at(item);
    QVERIFY(button);
    // Read before the toggle, for the rows in which the choice must leave the table alone.
    const QString userTableBefore = form().tblUserDefined->cell(0, 1);
    QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());

    if (item >= 0)
        QCOMPARE(form().findChild<RadioGroup *>(control)->itemIndex(), item);
    const QStringList controls{"cbxMiddleSteps", "cbxAdditionalSteps", "cbxAdditionalSteps_1plus", "cbxAdditionalSteps_6plus",
                               "edtMaxValue", "edtMinValue", "edtMiddle"};
    for (const QString &name : controls)
        QVERIFY2(form().findChild<QWidget *>(name)->isEnabled() == enabled.contains(name), qPrintable(name));
    QCOMPARE(form().gbxOptions->isVisibleTo(form().tabSetup), optionsShown);
    QCOMPARE(form().edtMiddle->itemText(0), firstGrade);
    QCOMPARE(form().tblUserDefined->cell(0, 1), prefillsUserTable ? firstGrade : userTableBefore);

    form().close();   // saves the settings
    // The line breaks on both sides force a match on a whole line. Without them "Muster=1" would
    // also be found inside a longer value such as "Muster=12".
    QVERIFY2(storeText().contains(u'\n' + stored + u'\n'), qPrintable(stored));
}

void tst_MainWindow::statusLineHints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");   // (-1, -1): the control's centre
    QTest::addColumn<QString>("status");
    const QPoint centre(-1, -1);
    QTest::newRow("button") << "btnCalculate" << centre << "Aktuelle Einstellungen berechnen";
    QTest::newRow("field inside the spin edit") << "edtMaxPoints" << centre << "Geben Sie hier die maximale Punktzahl ein";
    // The point lies on a radio button inside the group, and the text expected is the one that
    // belongs to the group.
    QTest::newRow("radio item takes the group's hint") << "rdbMarkType" << QPoint(40, 60) << "Geben Sie ein Notenschema an";
    QTest::newRow("check box") << "cbxMinValue" << centre << "Vergeben Sie eine bestimmte Punktzahl an die schlechteste Note";
    // The point must miss the children that have hints of their own. Moving controls in the form
    // may call for a new position here and in the next row.
    QTest::newRow("group box without hint") << "gbxOptions" << QPoint(100, 150) << TitleLine;
    QTest::newRow("panel without hint") << "pnlTop" << QPoint(113, 45) << TitleLine;
}

void tst_MainWindow::statusLineHints()
{
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QString, status);

    QWidget *widget = form().findChild<QWidget *>(control);
    QVERIFY(widget);
    QTest::mouseMove(form().btnClose);   // start from another hint
    // Waiting for this hint proves that the line has left its idle text. Otherwise a row that
    // expects TitleLine could pass without the pointer having had any effect.
    QTRY_COMPARE(form().pnlStatusBar->currentMessage(), QStringLiteral("Programm beenden"));
    // The table's (-1, -1) fails the test on x and is replaced by the widget's centre.
    QTest::mouseMove(widget, at.x() >= 0 ? at : widget->rect().center());
    QTRY_COMPARE(form().pnlStatusBar->currentMessage(), status);
}

void tst_MainWindow::menuHints_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("status");
    QTest::newRow("calculate") << "mniCalculate" << "Aktuelle Einstellungen berechnen";
    QTest::newRow("exit") << "mniExit" << "Programm beenden";
    QTest::newRow("item without hint") << "mniPrintSetup" << TitleLine;
}

void tst_MainWindow::menuHints()
{
    QFETCH(QString, item);
    QFETCH(QString, status);

    QMenu *menu = form().mnuFile;
    // mniPrintSetup is a submenu, so its entry in the File menu is the submenu's own menuAction()
    // and cannot be found as a QAction of that name.
    QAction *action = item == QStringLiteral("mniPrintSetup") ? form().mniPrintSetup->menuAction()
                                                              : form().findChild<QAction *>(item);
    QTest::mouseMove(form().pnlStatusBar);   // the menu follows the pointer only once it moves
    // Opens the menu without a click, so the pointer is still outside it and no item is hinted
    // yet.
    form().mnuMainMenu->setActiveAction(form().mnuFile->menuAction());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseMove(menu, menu->actionGeometry(form().mniCalculate).center());   // a hint first, to see it go
    QTRY_COMPARE(form().pnlStatusBar->currentMessage(), QStringLiteral("Aktuelle Einstellungen berechnen"));
    QTest::mouseMove(menu, menu->actionGeometry(action).center());
    QTRY_COMPARE(form().pnlStatusBar->currentMessage(), status);
    menu->close();
    QTRY_COMPARE(form().pnlStatusBar->currentMessage(), TitleLine);   // right after the menu closes
}

void tst_MainWindow::resultPageOffer_data()
{
    QTest::addColumn<bool>("yes");
    // Seven rows are the header and the grades 1 to 6; two rows are the empty table of the start
    // state.
    QTest::addColumn<int>("rows");
    QTest::newRow("yes calculates") << true << 7;
    QTest::newRow("no leaves the empty table") << false << 2;
}

void tst_MainWindow::resultPageOffer()
{
    QFETCH(bool, yes);
    QFETCH(int, rows);

    form().edtMaxPoints->setValue(60);
    form().cbxAdditionalSteps->setChecked(false);   // plain grades, not the first-run plus/minus
    // The answer has to be arranged before the click: the box opens while the click is handled,
    // and the checks below expect it to be closed again.
    expectBox(yes ? QMessageBox::Yes : QMessageBox::No);
    clickTab(form().pcMain, 1);

    QCOMPARE(boxes.size(), 1);
    const ShownBox &question = boxes.first();
    QCOMPARE(question.caption, QStringLiteral("Berechnen"));
    QCOMPARE(question.text, QStringLiteral("Wollen Sie die Punkteverteilung nun berechnen?"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons.size(), 2);
    QVERIFY(question.buttons.contains(QStringLiteral("&Ja")));   // Qt's own texts in German
    QVERIFY(question.buttons.contains(QStringLiteral("&Nein")));
    // The box has no owner window, so staying on top is what keeps it from ending up behind the
    // main window.
    QVERIFY(question.staysOnTop);
    QVERIFY(!question.hasOwner);
    // Either answer leaves the user on the result page; No merely leaves its table empty.
    QCOMPARE(form().pcMain->currentIndex(), 1);
    QCOMPARE(form().Result().tblResult->rowCount(), rows);
}

void tst_MainWindow::noOfferFromProgramOrAfterResult()
{
    // Selects a page other than the first, so that a jump back to page 0 caused by F1 would be
    // noticed.
    form().Help().pcHelp->setCurrentIndex(2);
    QTest::keyClick(form().edtMaxPoints, Qt::Key_F1);
    QCOMPARE(form().pcMain->currentIndex(), 2);
    QCOMPARE(form().Help().pcHelp->currentIndex(), 2);   // the help page stays as it was

    form().edtMaxPoints->setValue(60);
    form().btnCalculate->click();                 // brings the result page up by program
    QCOMPARE(form().pcMain->currentIndex(), 1);
    clickTab(form().pcMain, 0);
    clickTab(form().pcMain, 1);                   // by the user, but a result is shown
    QCOMPARE(form().pcMain->currentIndex(), 1);
    // Covers the whole test: neither F1, the calculation nor the two tab clicks may have brought
    // up a box.
    QVERIFY(boxes.isEmpty());
}

void tst_MainWindow::calculate_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("F5") << "F5";
    QTest::newRow("Enter in the points field") << "Enter";
    QTest::newRow("keypad Enter in the points field") << "keypad Enter";
    QTest::newRow("Alt+B") << "Alt+B";
}

void tst_MainWindow::calculate()
{
    QFETCH(QString, how);

    form().edtMaxPoints->setValue(60);
    form().cbxAdditionalSteps->setChecked(false);   // plain grades, not the first-run plus/minus
    // The line edit inside the spin edit is what holds the focus when a user types. Sending the
    // keys there shows that F5, Enter and Alt+B get past the field and reach the window.
    QLineEdit *field = form().edtMaxPoints->findChild<QLineEdit *>();
    field->setFocus();
    if (how == QStringLiteral("button"))
        QTest::mouseClick(form().btnCalculate, Qt::LeftButton);
    else if (how == QStringLiteral("F5"))
        QTest::keyClick(field, Qt::Key_F5);
    else if (how == QStringLiteral("Enter"))
        QTest::keyClick(field, Qt::Key_Return);
    else if (how == QStringLiteral("keypad Enter"))
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(field, Qt::Key_B, Qt::AltModifier);

    QCOMPARE(form().pcMain->currentIndex(), 1);
    const GradeTableView &result = *form().Result().tblResult;
    // The header plus six grades. 60 points split evenly give about 10 points per grade: grade 1
    // runs from 50,5 to 60,0 and grade 6 from 0,0 to 10,0.
    QCOMPARE(result.rowCount(), 7);
    QCOMPARE(result.cell(0, 1), QStringLiteral("1  "));
    // Numbers are right-aligned to six characters and use a decimal comma, so "50,5" gets two
    // leading blanks.
    QCOMPARE(result.cell(1, 1), QStringLiteral("  50,5"));
    QCOMPARE(result.cell(2, 1), QStringLiteral("  60,0"));
    QCOMPARE(result.cell(2, 6), QStringLiteral("  10,0"));
    const QStringList report = form().Result().txtPrint->lines();
    QCOMPARE(report.size(), 9);
    QCOMPARE(report[0], QString());
    QCOMPARE(report[1], QStringLiteral("  Gleichverteilte Notenkalkulation..."));
    QCOMPARE(report[3], QStringLiteral("  1       50,5 -   60,0"));
    QCOMPARE(report[8], QStringLiteral("  6        0,0 -   10,0"));
}

void tst_MainWindow::refusedCalculationKeepsResult()
{
    form().edtMaxPoints->setValue(60);
    form().cbxAdditionalSteps->setChecked(false);   // plain grades, not the first-run plus/minus
    form().btnCalculate->click();
    // Goes back by program, so that the page check below can tell whether the refused calculation
    // switched to the result page.
    form().ShowPage(form().pcMain, 0);
    form().edtMaxPoints->setValue(0);
    expectBox(QMessageBox::Ok);
    form().btnCalculate->click();

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, QStringLiteral("Zensurex"));
    QCOMPARE(boxes[0].text, QStringLiteral("Sie haben eine ungültige maximale Punktzahl eingegeben!"));
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].buttons, QStringList{"OK"});
    QCOMPARE(form().pcMain->currentIndex(), 0);
    // A refusal must come before any output is touched: the table and the printed text both still
    // hold the result for 60 points.
    QCOMPARE(form().Result().tblResult->rowCount(), 7);
    QCOMPARE(form().Result().txtPrint->lines().size(), 9);
}

void tst_MainWindow::overflowShowsErrorBox()
{
    // The value itself fits a 32-bit int, whose maximum is 2147483647, but doubled it is
    // 4000000000 and does not.
    form().edtMaxPoints->setValue(2000000000);
    form().cbxAdditionalSteps->setChecked(false);   // plain grades, not the first-run plus/minus
    expectBox(QMessageBox::Ok);
    form().btnCalculate->click();   // the count rule's doubling overflows

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, QStringLiteral("Zensurex"));
    QCOMPARE(boxes[0].text, QStringLiteral("Integerüberlauf."));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    // Still the empty table: the error came before any grade row was written.
    QCOMPARE(form().Result().tblResult->rowCount(), 2);

    // Only that event ended: the program goes on.
    form().edtMaxPoints->setValue(60);
    // No box is expected this time, since 60 is a valid number of points again.
    form().btnCalculate->click();
    QCOMPARE(form().Result().tblResult->rowCount(), 7);
}

void tst_MainWindow::acceleratorsBeatMenus()
{
    QSignalSpy prints(form().btnPrint, &QPushButton::clicked);
    QLineEdit *field = form().edtMaxPoints->findChild<QLineEdit *>();
    field->setFocus();
    expectBox(QMessageBox::Ok);   // the print command's error: no printer answers here
    QTest::keyClick(field, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(prints.count(), 1);
    // Alt+D also belongs to the File menu, which must stay shut when the button has taken the key.
    QVERIFY(!form().mnuFile->isVisible());
    QCOMPARE(field->text(), QStringLiteral("60"));   // the key press that followed was swallowed

    QTest::keyClick(field, Qt::Key_T, Qt::AltModifier);   // no button claims T: the menu opens
    QTRY_VERIFY(form().mnuTools->isVisible());
    form().mnuTools->close();
}

void tst_MainWindow::menuShortcutsBeatFocusedControl()
{
    QSignalSpy copies(form().mniCopy, &QAction::triggered);
    QLineEdit *field = form().edtMaxPoints->findChild<QLineEdit *>();
    field->setFocus();
    // With text selected the line edit has something to copy and would handle Ctrl+C itself. The
    // menu command must get the key all the same.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies.count(), 1);
}

void tst_MainWindow::escapeCloses_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("points field") << "field";
    QTest::newRow("cell editor") << "editor";
    QTest::newRow("open drop-down list") << "list";
    QTest::newRow("cell editor, after a command from the menu bar's keyboard mode") << "menu";
}

void tst_MainWindow::escapeCloses()
{
    QFETCH(QString, where);

    QWidget *target = form().edtMaxPoints->findChild<QLineEdit *>();
    if (where == QStringLiteral("editor") || where == QStringLiteral("menu")) {
        // The page is brought up by program, so no offer to calculate gets in the way, although
        // the table is still empty.
        form().ShowPage(form().pcMain, 1);
        GradeTableView *grid = form().Result().tblResult;
        grid->setFocus();
        grid->edit(grid->model()->index(0, 0));
        // Opening the editor moves the focus into it, which is how the test gets hold of the
        // widget. The check below makes sure that the grid has not simply kept the focus.
        target = QApplication::focusWidget();
        QVERIFY(target != grid);
    }
    if (where == QStringLiteral("menu")) {
        // Alt alone, then the letters of "&Bearbeiten" and "&Kopieren (Text)".
        QSignalSpy copies(form().mniCopy, &QAction::triggered);
        QTest::keyClick(target, Qt::Key_Alt);
        QTRY_VERIFY(form().mnuMainMenu->activeAction());
        // After Alt the keyboard belongs to the menu bar, so the letter goes to whatever has the
        // focus now and not to the old target.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
        QTRY_VERIFY(form().mnuEdit->isVisible());
        QTest::keyClick(form().mnuEdit, Qt::Key_K);
        QTRY_COMPARE(copies.count(), 1);
        QTRY_VERIFY(!form().mnuEdit->isVisible());
        // The trip through the menu moved the focus, so the target is read again instead of
        // assuming that the same widget got it back.
        target = QApplication::focusWidget();
        QVERIFY(target);
    } else if (where == QStringLiteral("list")) {
        // edtMiddle is enabled only for the anchored kind, so that is chosen before its list is
        // opened.
        form().rdbCalcType->setItemIndex(1);
        form().edtMiddle->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        target = QApplication::activePopupWidget()->focusWidget();
    }
    target->setFocus();
    // One key press must close the window itself, not just end the cell edit or fold up the list.
    QTest::keyClick(target, Qt::Key_Escape, Qt::ShiftModifier);
    // Waits for the result, because the window need not be gone by the time the key press returns.
    QTRY_VERIFY(!form().isVisible());
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_MainWindow::helpInputMessage()
{
    expectBox(QMessageBox::Ok);
    QTest::mouseClick(form().btnHelpInput, Qt::LeftButton);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Geben Sie hier die maximale Punktzahl ein. \r\nDezimalzahlen sind nicht möglich!"));
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
}

// What is not on screen at start is built when first needed: the help and
// result pages when first asked for, the help texts when their page is
// shown, the About dialog when it is asked for.
void tst_MainWindow::helpTexts()
{
    // These two checks have to come before the first call of Help() or Result(), as either call
    // would build the page that must not exist yet.
    QVERIFY(!form().findChild<HelpPage *>());
    QVERIFY(!form().findChild<ResultPage *>());
    // Help() creates the page at this point, but its texts stay empty until their tab is shown.
    for (QPlainTextEdit *memo : {form().Help().memoEinleitung, form().Help().memoEigeneEingabe, form().Help().memoGleichverteilt})
        QVERIFY(memo->toPlainText().isEmpty());
    QVERIFY(!aboutDialog);
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<AboutDialog *>(window));

    clickTab(form().pcMain, form().pcMain->indexOf(form().tabHelp));
    QVERIFY(form().Help().memoEinleitung->isVisible());
    // Starts at 1 because the click on the help tab has already shown page 0 and filled it.
    for (int page = 1; page < form().Help().pcHelp->count(); ++page)
        form().Help().pcHelp->setCurrentIndex(page);   // as a click on each tab
    const QStringList intro = form().Help().memoEinleitung->toPlainText().split(u'\n');
    // split() counts the lines including blank ones, so the indexes below are fixed positions in
    // the text. A line added to the help moves all that follow.
    QCOMPARE(intro.size(), 15);
    QCOMPARE(intro[1], QString(29, u'_'));
    QCOMPARE(intro[5], QStringLiteral("Dieses Programm dient der Berechnung von "));
    QCOMPARE(intro[14], QStringLiteral("oder unter der Internetadresse \"%1\".").arg(QString::fromUtf8(appinfo::Website)));
    const QStringList own = form().Help().memoEigeneEingabe->toPlainText().split(u'\n');
    QCOMPARE(own.size(), 24);
    QCOMPARE(own[3], QStringLiteral("Wenn Sie das Muster \"Eingabe\" wählen, wird nach ihrer "));
    QCOMPARE(own[23], QStringLiteral("aktuelle Punkteverteilung an den Standard-Drucker senden."));
    const QStringList equal = form().Help().memoGleichverteilt->toPlainText().split(u'\n');
    QCOMPARE(equal.size(), 22);
    QCOMPARE(equal[6], QStringLiteral("Als weitere Einstellung ist nun das Feld Notentyp aktiviert."));
    QVERIFY(!form().Help().memoGleichverteilt->isReadOnly());

    // The user's changes last until the end, also when the page comes back.
    form().Help().memoGleichverteilt->setPlainText(QStringLiteral("eigene Notiz"));
    // Leaves the page and returns to it. If the text were loaded at each showing and not just at
    // the first, the user's note would be overwritten.
    form().Help().pcHelp->setCurrentIndex(0);
    form().Help().pcHelp->setCurrentIndex(2);
    QCOMPARE(form().Help().memoGleichverteilt->toPlainText(), QStringLiteral("eigene Notiz"));
}

// Each later feature has a page of its own, named as its text is; the
// first three pages and "Update" keep their places around them.
void tst_MainWindow::featureHelpPages_data()
{
    // The name serves twice: ShowHelp() takes it to find the page, and with "memo_" in front it is
    // the object name of the text field.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("percentage keys") << "prozentschluessel" << "Prozentschlüssel" << "GOS-VO Anlage 14";
    QTest::newRow("Notenspiegel") << "notenspiegel" << "Notenspiegel" << "(Menü \"Tools\", F6)";
    QTest::newRow("class lists") << "klassenlisten" << "Klassenlisten" << "\"Spalten wählen\"";
    QTest::newRow("tasks") << "aufgaben" << "Aufgaben" << "\"Aufgabenanalyse\"";
    QTest::newRow("result slips") << "rueckmeldungen" << "Rückmeldungen" << "Schnittmarken";
    QTest::newRow("notice rule") << "hinweisregel" << "Hinweis" << "mehr als 30 %";
    QTest::newRow("test files") << "arbeiten" << "Arbeiten" << "Endung \".arbeit\"";
    QTest::newRow("term overview") << "uebersicht" << "Übersicht" << "\"Namen zusammenführen...\"";
}

void tst_MainWindow::featureHelpPages()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, phrase);
    QCOMPARE(form().Help().pcHelp->tabText(0), QStringLiteral("Einleitung"));
    QCOMPARE(form().Help().pcHelp->tabText(2), QStringLiteral("Gleichverteilt"));
    // Counted from the end, so further feature pages can be added before "Update" without changing
    // this check.
    QCOMPARE(form().Help().pcHelp->tabText(form().Help().pcHelp->count() - 1), QStringLiteral("Update"));
    // The lookup works only once the help page exists; the calls of Help() above have seen to
    // that.
    auto *memo = form().findChild<QPlainTextEdit *>(QStringLiteral("memo_") + name);
    QVERIFY(memo);
    QVERIFY(memo->toPlainText().isEmpty());   // filled when first shown

    // One call has to switch two levels: the main window to the help tab, and the help page to the
    // right text.
    form().ShowHelp(name);
    QCOMPARE(form().pcMain->currentWidget(), form().tabHelp);
    const int index = form().Help().pcHelp->currentIndex();
    QCOMPARE(form().Help().pcHelp->tabText(index), caption);
    // The captions are read in full; the tabs scroll where they need more room.
    QTabBar &tabs = *form().Help().pcHelp->tabBar();
    // A tab no wider than its caption would have to shorten it, so the tab must be wider than the
    // text.
    QVERIFY(tabs.tabRect(index).width() > tabs.fontMetrics().horizontalAdvance(caption));
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->accessibleName(), QStringLiteral("Hilfe: ") + caption);
    QCOMPARE(memo->font(), form().Help().memoEinleitung->font());
    const QString text = memo->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Hilfe zum Zensurex\n") + QString(29, u'_')));
    QVERIFY2(text.contains(phrase), qPrintable(text));
}

void tst_MainWindow::aboutDialogContents()
{
    QImageReader logo(QStringLiteral(":/logo.jpg"));
    QCOMPARE(logo.format(), QByteArray("jpeg"));
    // The same size is expected of the picture in the dialog below, so the logo is shown there
    // unscaled.
    QCOMPARE(LoadLogo().size(), QSize(354, 591));

    // Set as the last step inside the callback. It stays false if the dialog never opens, and also
    // if a check fails, because a failed QVERIFY only returns from the callback.
    bool inspected = false;
    expectDialog([&](QWidget &dialog) {
        QVERIFY(&dialog == aboutDialog);
        AboutDialog &about = *aboutDialog;
        QCOMPARE(about.labName->text(), QStringLiteral("Zensurex"));
        QCOMPARE(about.labVersion->text(), QStringLiteral("Version 2.3"));
        QCOMPARE(about.btnEmail->toolTip(), QString::fromUtf8(appinfo::Email));
        QCOMPARE(about.btnWebsite->toolTip(), QString::fromUtf8(appinfo::Website) + QStringLiteral("?ref=Zensurex"));
        QCOMPARE(about.imgLogo->pixmap().size(), QSize(354, 591));
        // The pointer entering the button (offscreen Qt sends no Enter to a
        // modal dialog) sets the application hint, which reaches the main
        // window's status line.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(about.btnEmail, &enter);
        QTRY_COMPARE(form().pnlStatusBar->currentMessage(), QString::fromUtf8(appinfo::Email));
        QTest::keyClick(&about, Qt::Key_Escape);
        inspected = true;
    });
    QTest::keyClick(form().edtMaxPoints, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(inspected);
    // The dialog object outlives its closing and is merely hidden, so the pointer can still be
    // used here.
    QVERIFY(!aboutDialog->isVisible());
    QVERIFY(form().isVisible());   // Escape closed only the dialog
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
