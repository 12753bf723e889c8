// The Notenspiegel window: typing and pasting a class's points, the grade
// column and its gap marks, the counts and summary following every change
// of the key, the CSV document (saved, reopened, other programs' exports
// through the column dialog, the question before unsaved changes go), the
// tasks of a test with their points per student (forty of them too), the
// test's title, F6 and the result page's line from the main window,
// marking by keyboard (where the list opens, Return, the cursor past cells
// without input) and the marks of a cell to mend.
#include "notenspiegel_fixture.h"

#include "class_list_import_dialog.h"
#include "help_page.h"
#include "notenspiegel.h"
#include "result_page.h"
#include "result_slips_dialog.h"
#include "score_lines.h"
#include "task_analysis_view.h"
#include "task_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace zensurex;

namespace {

// The notice as the copied summary has it: caption, tab, sentence. It applies where more than a
// third of the graded works are worse than 4, as with 3 of 4 in summaryAndCopy.
const QString Notice = QStringLiteral("Hinweis\tMehr als ein Drittel der Arbeiten ist schlechter als ausreichend.");

// Kept apart from the students' lines because a second class with the same header line is built
// from it. Counted from 0, the test's points are column 6 and the course total is column 7; the
// tests choose by these numbers.
const QByteArray PlatformHeader("Vorname,Nachname,ID-Nummer,Institution,Abteilung,E-Mail-Adresse,"
                                "Test:Klassenarbeit 1 (Punkte),Kurs gesamt (Punkte),Zuletzt aus diesem Kurs geladen\n");
// A learning platform's grade export: comma separated, decimal points, "-"
// for no grade, the export time in seconds last.
const QByteArray PlatformExport =
    PlatformHeader
    + "Anna,M\xC3\xBCller,,\"Schule am See, Musterstadt\",7b,anna@schule.example,50.50,50.50,1709543700\n"
      "Cem,\xC3\x96zdemir,,\"Schule am See, Musterstadt\",7b,cem@schule.example,-,-,1709543700\n"
      "Ben,Schulz,,\"Schule am See, Musterstadt\",7b,ben@schule.example,12.50,45.00,1709543700\n";
// A school administration's list as Excel saves it: Windows-1252, ";".
const QByteArray SchoolExport("Nachname;Vorname;Klasse;Geburtsdatum;Punkte\r\n"
                              "M\xFCller;Anna;7b;01.02.2011;50,5\r\n"
                              "\xD6zdemir;Cem;7b;13.11.2010;abwesend\r\n"
                              "Schulz;;7b;24.06.2011;12,5\r\n");

// The text pdftotext reads from the file.
QString PdfText(const QString &fileName, const QStringList &options = {})
{
    // Needs pdftotext on the path. The "-" as output name sends the text to standard output. If
    // the program cannot be started, the result is an empty string, and the failure shows in the
    // caller's search of the text, not here.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), options + QStringList{fileName, QStringLiteral("-")});
    pdftotext.waitForFinished(60000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

// The fixture brings what the tests share, such as window_, the boxes met so far and the folder
// for files. A usual test calculates a key for 60 points, opens the window and fills the list.
// Typed cells are graded a little later, so their grades are awaited with QTRY; after a paste they
// are compared straight away. Answers to questions and file dialogs are set before the step that
// brings them up.
class tst_Notenspiegel : public NotenspiegelFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishWindowTest(); }

    void f6OpensOneWindowBesideTheMain();
    void resultPagePointsToIt();
    void withoutCalculationAsksFirst_data();
    void withoutCalculationAsksFirst();
    void typedPointsAreGraded();
    void paste_data();
    void paste();
    void deleteClearsSelectedCells();
    void gapIsMarkedInWordsAndColour();
    void followsRecalculationAndEditedCells();
    void keyLineNamesTheScheme_data();
    void keyLineNamesTheScheme();
    void summaryAndCopy();
    void noticeFollowsTheChosenRule_data();
    void noticeFollowsTheChosenRule();
    void summaryIsReadByScreenReaders();
    void copyTable();
    void printWithoutPrinterOffersThePdf_data();
    void printWithoutPrinterOffersThePdf();
    void csvRoundTrip_data();
    void csvRoundTrip();
    void opensForeignFiles_data();
    void opensForeignFiles();
    void opensExportsThroughTheColumnDialog_data();
    void opensExportsThroughTheColumnDialog();
    void columnDialogRefusesOneColumnTwiceAndCancels();
    void columnChoiceIsRememberedForTheSameHeaderLine();
    void closingKeepsTheClass();
    void programCloseAsksToo();
    void onlyTheMainWindowsCloseEndsTheProgram();
    void placeIsRememberedNamesAreNot();
    void taskDialogMovesPointsWithTheirTasks_data();
    void taskDialogMovesPointsWithTheirTasks();
    void taskDialogByKeyboard();
    void taskDialogRefusesBadMaxima_data();
    void taskDialogRefusesBadMaxima();
    void taskCellsAreSummedAndChecked_data();
    void taskCellsAreSummedAndChecked();
    void maximaNoticeAndAnalysisTab();
    void f1ShowsTheHelpOnWhatIsShown_data();
    void f1ShowsTheHelpOnWhatIsShown();
    void analysisAndSlipsFollowTheTasks();
    void slipChoicesAreRemembered();
    void pasteFillsTaskColumns_data();
    void pasteFillsTaskColumns();
    void csvRoundTripWithTasks();
    void byteOrderMarksInNamesStay_data();
    void byteOrderMarksInNamesStay();
    void opensTaskFiles_data();
    void opensTaskFiles();
    void copiesWithTasks();
    void titleIsKeptAndHeadsThePage();
    void focusOnOpening_data();
    void focusOnOpening();
    void returnMovesOn_data();
    void returnMovesOn();
    void cursorSkipsCellsWithoutInput_data();
    void cursorSkipsCellsWithoutInput();
    void badCellsAreMarked_data();
    void badCellsAreMarked();
    void manyTasksStayReadable();

private:
    // The Notenspiegel on a key for 60 points, with these tasks (none for
    // points alone) and the students' names in the list.
    void openList(const QStringList &maxima, const QStringList &names);
    // The Notenspiegel as the window keys go to; false if it cannot be.
    [[nodiscard]] bool activate();
    // Keys as a teacher types them, each to the widget with the focus:
    // "\n" is Return, anything else is typed as it stands.
    void typeKeys(const QString &keys);
    // "row,column" of the list's cursor.
    QString cursor() const;
    // "Rückmeldungen…": `act` does what the teacher does in the dialog, then
    // "Schließen"; a file dialog it opens is answered with fileName.
    void showSlips(const std::function<void(ResultSlipsDialog &)> &act, const QString &fileName = QString());
};

// The analysis tab shows the window's analysis; "Rückmeldungen…" offers a
// slip for each graded student and says how many are left out.
void tst_Notenspiegel::analysisAndSlipsFollowTheTasks()
{
    // A key first: opening the window without one brings up a question, as
    // withoutCalculationAsksFirst shows. That key gives each grade ten points, so a 1 starts at
    // 50,5, a 2 at 40,5, a 3 at 30,5, a 4 at 20,5 and a 5 at 10,5. The grades expected in the
    // other tests follow from these bounds.
    calculate(60);
    open();
    // The button depends on there being tasks, not on graded students: it is enabled below while
    // the list is still empty.
    QVERIFY(!window_->btnResultSlips->isEnabled());
    addTasks({QStringLiteral("30"), QStringLiteral("30")});
    QVERIFY(window_->btnResultSlips->isEnabled());
    type(0, 0, QStringLiteral("Anna"));
    type(0, 1, QStringLiteral("20"));
    type(0, 2, QStringLiteral("25,5"));
    type(1, 0, QStringLiteral("Ben"));
    type(1, 1, QStringLiteral("40"));   // above the task's maximum: not graded
    // Row 2 is the total after the two tasks. The second student's 40 exceeds the 30 of the first
    // task, so the mean is the first student's 20 + 25,5 = 45,50 alone. The mean is optional, and
    // value_or lets the wait go on while there is none.
    QTRY_COMPARE(window_->Analysis()->rows.at(2).mean.value_or(""), std::string("45,50"));
    const auto *view = window_->pnlTaskAnalysis->findChild<TaskAnalysisView *>();
    QVERIFY(view);
    // Two tasks and the total make three rows.
    QCOMPARE(view->model().rowCount(), 3);

    showSlips([](ResultSlipsDialog &slips) {
        QCOMPARE(slips.labCount->text(), QStringLiteral("1 Schüler erhält eine Rückmeldung."));
        QCOMPARE(slips.labLeftOut->text(), QStringLiteral("1 Schüler ohne Rückmeldung: nicht bewertet"));
    });
}

void tst_Notenspiegel::showSlips(const std::function<void(ResultSlipsDialog &)> &act, const QString &fileName)
{
    // Counts the slips dialogs met, so that a button that opens nothing fails as surely as one
    // that opens two.
    int shown = 0;
    answerFileDialogs(fileName, nullptr, [&](QDialog &dialog) {
        // A cast that yields null for another kind of dialog, which is then noted in unexpected
        // and rejected instead of being handled as a slips dialog.
        auto *slips = qobject_cast<ResultSlipsDialog *>(&dialog);
        if (!slips) {
            unexpected << QStringLiteral("dialog: ") + dialog.windowTitle();
            return int(QDialog::Rejected);
        }
        ++shown;
        act(*slips);
        // Closed through its own button, so the result handed back is the one the dialog set
        // itself.
        slips->btnClose->click();
        return slips->result();
    });
    window_->btnResultSlips->click();
    QCOMPARE(shown, 1);
}

// The choices made in "Rückmeldungen…" are offered again, also after a new
// start; the percentage is the total's share of the key's maximum.
void tst_Notenspiegel::slipChoicesAreRemembered()
{
    const QString fileName = files.filePath(QStringLiteral("Rückmeldungen 7b.pdf"));
    // The same class is typed in both runs, because the list starts empty again after a new start.
    // A failing check in here leaves the lambda alone, and the test goes on behind it.
    const auto gradeAnna = [&] {
        calculate(60);
        open();
        addTasks({QStringLiteral("30"), QStringLiteral("30")});
        type(0, 0, QStringLiteral("Anna"));
        type(0, 1, QStringLiteral("20"));
        type(0, 2, QStringLiteral("25,5"));
        // With two tasks the columns are name, two tasks, points and grade, so the sum stands in
        // column 3 and the grade in column 4. 20 + 25,5 gives 45,5.
        QTRY_COMPARE(column(3).value(0), QStringLiteral("45,5"));
        // The grade follows once per burst of edits; the slips take the graded.
        QTRY_VERIFY(!column(4).value(0).isEmpty());
    };

    gradeAnna();
    showSlips(
        [](ResultSlipsDialog &dialog) {
            // With nothing stored yet the dialog must offer the defaults. The clicks below toggle
            // from there, so what they lead to depends on these defaults.
            QCOMPARE(dialog.Options(), SlipOptions{});
            dialog.rbnFour->click();
            dialog.cbxShowPercent->click();
            dialog.cbxSignatureLine->click();
            dialog.btnPdf->click();
        },
        fileName);
    // simplified() turns line breaks and runs of blanks into single blanks, so the searches below
    // do not depend on how the page breaks its lines.
    const QString text = PdfText(fileName).simplified();
    // 45,5 of 60 is 75,83 %, shown with one decimal.
    QVERIFY2(text.contains(QStringLiteral("Gesamt: 45,5 / 60 (75,8 %)")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Unterschrift eines Erziehungsberechtigten:")), qPrintable(text));
    // The remark was not asked for, so its caption must be missing from the slip.
    QVERIFY(!text.contains(QStringLiteral("Bemerkung")));

    // Cleared so that the class does not count as unsaved when the program is started again.
    window_->setWindowModified(false);
    window_->close();
    startAgain();
    gradeAnna();
    // Compared as a whole, so the options that were not clicked must come back unchanged as well
    // as the three that were.
    const SlipOptions chosen{SlipsPerPage::Four, false, true, false, true};
    showSlips([&](ResultSlipsDialog &dialog) { QCOMPARE(dialog.Options(), chosen); });
}

void tst_Notenspiegel::f6OpensOneWindowBesideTheMain()
{
    // The menu entry, its key and its hint are checked before any key is pressed, so a wrong
    // shortcut is reported as such and not as a missing window.
    QCOMPARE(form().mniNotenspiegel->text(), QStringLiteral("&Notenspiegel…"));
    QCOMPARE(form().mniNotenspiegel->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(form().mniNotenspiegel->statusTip(), QStringLiteral("Noten der Klasse zuordnen und den Notenspiegel zeigen"));
    QVERIFY(form().mnuTools->actions().contains(form().mniNotenspiegel));
    calculate(60);
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    // F6 is pressed with an input field in focus, where a teacher is when the points have just
    // been entered; the field must not swallow the key.
    form().edtMaxPoints->setFocus();
    QTest::keyClick(form().edtMaxPoints, Qt::Key_F6);
    // Found among the main window's children because the key opened it and not open(). window_ has
    // to be set for the checks that follow.
    window_ = form().findChild<NotenspiegelWindow *>();
    QVERIFY(window_);
    QTRY_VERIFY(window_->isVisible());
    // "[*]" is Qt's placeholder for the mark of unsaved changes and is no part of the title as
    // read.
    QCOMPARE(window_->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Notenspiegel – Zensurex"));
    QVERIFY(!window_->frameGeometry().intersects(form().frameGeometry()) ||
            window_->x() < form().x());   // beside, where the screen has room
    QTest::keyClick(form().edtMaxPoints, Qt::Key_F6);
    // The second F6 must bring back the window that exists; a new one for each press would be
    // counted here as two.
    QCOMPARE(form().findChildren<NotenspiegelWindow *>().size(), 1);
    QCOMPARE(window_->tblScores->accessibleName(), QStringLiteral("Punkte der Klasse"));
    QCOMPARE(window_->tblCounts->accessibleName(), QStringLiteral("Notenspiegel"));
    // The chart has nothing to read in its picture, so a name is required of it as of the two
    // tables.
    QVERIFY(!window_->chtCounts->accessibleName().isEmpty());
}

// A calculated key's page names the window under its table; the table
// stays where it was, and the line goes with the key.
void tst_Notenspiegel::resultPagePointsToIt()
{
    QLabel &pointer = *form().Result().labNotenspiegelLink;
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    // The page is brought to the front first, because isVisible() is false for any widget on a
    // hidden page and the next check would then prove nothing.
    form().ShowPage(form().pcMain, form().pcMain->indexOf(form().tabResult));
    QVERIFY(!pointer.isVisible());
    // Noted before the calculation, since the line must appear below the table without pushing it
    // from its place.
    const QPoint tablePlace = form().Result().tblResult->pos();

    calculate(60);
    QVERIFY(pointer.isVisible());
    // The label's text holds a link in markup. The pattern takes out whatever stands between angle
    // brackets and leaves the words a user reads.
    QCOMPARE(pointer.text().remove(QRegularExpression(QStringLiteral("<[^>]*>"))), QStringLiteral("Klasse bewerten… (F6)"));
    QCOMPARE(form().Result().tblResult->pos(), tablePlace);
    QVERIFY(pointer.geometry().top() >= form().Result().tblResult->geometry().bottom());
    // The link is the line's right end.
    QTest::mouseClick(&pointer, Qt::LeftButton, {}, QPoint(pointer.width() - pointer.margin() - 8, pointer.height() / 2));
    // The click stands in for F6, so the window is looked up among the children here too.
    window_ = form().findChild<NotenspiegelWindow *>();
    QVERIFY(window_);
    QTRY_VERIFY(window_->isVisible());

    form().ShowStoredKey({}, {});   // a test opened without a key
    QVERIFY(!pointer.isVisible());
}

void tst_Notenspiegel::withoutCalculationAsksFirst_data()
{
    // The answer to the question decides whether there is a key when the window opens. Both rows
    // go through the same steps and differ in the grades alone.
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes calculates") << true;
    QTest::newRow("no opens empty") << false;
}

void tst_Notenspiegel::withoutCalculationAsksFirst()
{
    QFETCH(bool, yes);
    // Set before open(), because the question is met and answered inside it: right after it
    // returns, the box is already in the list.
    expectBox(yes ? QMessageBox::Yes : QMessageBox::No);
    open();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, QStringLiteral("Berechnen"));
    QCOMPARE(boxes[0].text, QStringLiteral("Wollen Sie die Punkteverteilung nun berechnen?"));
    QVERIFY(window_->isVisible());
    // The result table counts its header line as row 0 and the counts table does not, hence one
    // less. Without a key there is no grade to count and the table has no rows.
    QCOMPARE(window_->tblCounts->rowCount(), yes ? form().Result().tblResult->rowCount() - 1 : 0);
    type(0, 1, QStringLiteral("60"));
    // The list is graded once the edit is done.
    QTRY_COMPARE(listRows(), 2);
    // Without a key the grade stays empty. That is also its state before any grading, so the wait
    // for the second row above is what shows that the edit went through.
    QTRY_COMPARE(column(2).value(0), yes ? QStringLiteral("1") : QString());
    if (!yes) {
        // A key calculated later must grade what was typed before it: the 60 points become a 1
        // without another edit.
        calculate(60);
        QTRY_COMPARE(column(2).value(0), QStringLiteral("1"));
        QCOMPARE(window_->tblCounts->rowCount(), 6);
    }
}

void tst_Notenspiegel::typedPointsAreGraded()
{
    calculate(60);
    open();
    QCOMPARE(listRows(), 1);   // the empty row to type into
    type(0, 0, QStringLiteral("Anna"));
    type(0, 1, QStringLiteral("50,5"));
    type(1, 1, QStringLiteral("12.5"));
    type(2, 1, QStringLiteral("zwoelf"));
    type(3, 1, QStringLiteral("-1"));
    type(4, 1, QStringLiteral("61"));
    // The dot in 12.5 is read like a comma. Text, a negative number and 61 of 60 points each get
    // their reason in place of a grade, and the empty row at the end gets nothing.
    QTRY_COMPARE(column(2), (QStringList{"1", "5", "nicht lesbar", "negativ", "über dem Maximum", ""}));
    QCOMPARE(listRows(), 6);
    QVERIFY(window_->isWindowModified());
    // The grade column is the program's.
    QVERIFY(!(listCell(0, 2).flags() & Qt::ItemIsEditable));

    // A regrade tells the view of the grades that changed: the view repaints
    // those alone, and a grade left out would stay stale on the screen.
    QSignalSpy changed(window_->tblScores->model(), &QAbstractItemModel::dataChanged);
    // The spy was created after the first grading, so it sees this change alone. 12.5 was a 5 and
    // 55 is a 1, so one grade changes.
    type(1, 1, QStringLiteral("55"));
    QTRY_COMPARE(column(2).value(1), QStringLiteral("1"));
    QStringList gradeCells;
    for (const QList<QVariant> &signal : changed) {
        const auto from = signal[0].toModelIndex(), to = signal[1].toModelIndex();
        // The edited points cell sends a signal of its own that ends in column 1. Ranges that
        // reach column 2 are those that concern the grade.
        if (to.column() >= 2)
            gradeCells << QStringLiteral("%1-%2").arg(from.row()).arg(to.row());
    }
    // One signal for row 1 alone. A repaint of the whole column would read "0-5", and a signal
    // sent twice would leave two entries.
    QCOMPARE(gradeCells, QStringList{"1-1"});
}

void tst_Notenspiegel::paste_data()
{
    // The expected lists end with an empty string for the row to type into, which the list keeps
    // below the last student.
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("grades");
    // The header line and the blank lines are left out, and so is the third column, since the
    // grade is the program's own. 60 points give a 1 and 40 a 3.
    QTest::newRow("spreadsheet with names, header and blank rows")
        << 0 << "Name\tPunkte\tNote\r\nAnna Maria\t60\t\r\n\t\r\n\r\nBen\t40\r\n"
        << QStringList{"Anna Maria", "Ben", ""} << QStringList{"1", "3", ""};
    // A single column is taken as points and leaves the names empty. 10 is still a 6, 20,5 just a
    // 4 and 30.5 just a 3.
    QTest::newRow("column of points") << 0 << "10\n20,5\n30.5\n" << QStringList{"", "", "", ""}
                                      << QStringList{"6", "4", "3", ""};
    // The pasted 55 goes to the second student, whose name stays because the text brings none. The
    // first keeps 45 points and the 2 they earn.
    QTest::newRow("at the current row, names kept") << 1 << "55\n" << QStringList{"Vorher", "Zweite", ""}
                                                  << QStringList{"2", "1", ""};
}

void tst_Notenspiegel::paste()
{
    QFETCH(int, startRow);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, grades);
    calculate(60);
    open();
    // The list is prepared only for the row that pastes further down. The wait for the third row
    // makes sure that both typed students are in before the paste.
    if (startRow > 0) {
        type(0, 0, QStringLiteral("Vorher"));
        type(0, 1, QStringLiteral("45"));
        type(1, 0, QStringLiteral("Zweite"));
        QTRY_COMPARE(listRows(), 3);
    }
    // The cursor stands in the points column, yet pasted names must land in the name column: two
    // columns are not simply laid out from the cursor to the right.
    window_->tblScores->setCurrentIndex(listCell(startRow, 1));
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(window_->tblScores, Qt::Key_V, Qt::ControlModifier);
    // Compared without waiting, since a paste has graded the list by the time it returns.
    QCOMPARE(column(0), names);
    QCOMPARE(column(2), grades);
}

void tst_Notenspiegel::deleteClearsSelectedCells()
{
    calculate(60);
    open();
    window_->PasteText(QStringLiteral("Anna\t60\nBen\t40\n"));
    // Pasting marked the list as changed. Cleared here, the mark checked at the end can come from
    // the Delete key alone.
    window_->setWindowModified(false);
    // Selected outright: the list opens with the cursor there, and with the
    // Ctrl an earlier test's key click leaves behind, setCurrentIndex would toggle it.
    window_->tblScores->selectionModel()->setCurrentIndex(listCell(0, 0), QItemSelectionModel::ClearAndSelect);
    // Added to the selection, so that the key has to clear the name and the points together and
    // not just the cursor's cell.
    window_->tblScores->selectionModel()->select(listCell(0, 1), QItemSelectionModel::Select);
    QTest::keyClick(window_->tblScores, Qt::Key_Delete);
    // The emptied row stays where it is: there are still three rows, and the second student does
    // not move up.
    QCOMPARE(column(0), (QStringList{"", "Ben", ""}));
    QCOMPARE(column(2), (QStringList{"", "3", ""}));
    QVERIFY(window_->isWindowModified());
}

void tst_Notenspiegel::gapIsMarkedInWordsAndColour()
{
    // In the key for 60 points grade 2 ends at 50. With grade 1 raised to 52, the points from 50,5
    // to 51,5 belong to no grade.
    calculate(60);
    form().Result().tblResult->setCell(1, 1, QStringLiteral("  52,0"));   // grade 1 now starts at 52
    open();
    window_->PasteText(QStringLiteral("51\n52\n"));
    // 51 lies in the hole and gets the grade below it with the word for it; 52 is the first value
    // of grade 1. mid() leaves out the empty last row.
    QCOMPARE(column(2).mid(0, 2), (QStringList{"2 (Lücke)", "1"}));
    const QModelIndex gap = listCell(0, 2);
    QVERIFY(gap.data(Qt::ToolTipRole).toString().contains(QStringLiteral("Lücke")));
    // The colour comes from the window's own palette, so the check holds under a light or a dark
    // scheme.
    QCOMPARE(gap.data(Qt::BackgroundRole).value<QBrush>().color(), window_->palette().color(QPalette::ToolTipBase));
    // The neighbour with a plain grade must carry no hint, or the hint would say nothing about
    // gaps.
    QVERIFY(listCell(1, 2).data(Qt::ToolTipRole).toString().isEmpty());
    // Points run in steps of a half, so the gap is named by its first and last value and not by
    // the bounds 50 and 52 around it.
    QVERIFY(shownSummary().contains(QStringLiteral("Lücken im Schlüssel: 50,5–51,5")));
}

void tst_Notenspiegel::followsRecalculationAndEditedCells()
{
    calculate(60);
    open();
    window_->PasteText(QStringLiteral("30\n45\n"));
    // 30 is the last value of a 4, and 45 lies in the middle of the 2.
    QCOMPARE(column(2).mid(0, 2), (QStringList{"4", "2"}));
    // A 5 at half the points: five grades share the upper half.
    form().rdbCalcType->setItemIndex(1);
    form().edtMiddle->setEditText(QStringLiteral("5"));
    form().TakeGradeAtHalf();
    QCOMPARE(column(2).mid(0, 2), (QStringList{"4", "2"}));   // settings alone change nothing
    form().btnCalculate->click();
    // The upper half now holds five grades of six points each. Counted down from 60, the third of
    // them runs from 48 to just above 42, so 45 is a 3; 30 no longer reaches the 5 and is a 6.
    QTRY_COMPARE(column(2).mid(0, 2), (QStringList{"6", "3"}));
    // An edited result cell counts at once.
    const int row = form().Result().tblResult->rowCount() - 1;
    form().Result().tblResult->setCell(0, row, QStringLiteral("ungenügend"));
    // Row r of the result table, whose row 0 is the header, is row r - 1 of the counts table.
    QTRY_COMPARE(window_->tblCounts->item(row - 1, 0)->text(), QStringLiteral("ungenügend"));
}

void tst_Notenspiegel::keyLineNamesTheScheme_data()
{
    QTest::addColumn<int>("scheme");           // rdbMarkType's item
    QTest::addColumn<QStringList>("ticked");   // the option boxes
    QTest::addColumn<int>("percentTemplate");  // -1: equal steps, else the percentage key's template
    QTest::addColumn<QString>("line");
    QTest::newRow("grades 1 to 6") << 0 << QStringList{} << -1 << "Punkteverteilung für 60 Punkte, Noten 1 bis 6";
    // Each ticked option adds its own words to the line, so a row with one option and a row with
    // several are both needed to see how the words are joined.
    QTest::newRow("plus and minus") << 0 << QStringList{"cbxAdditionalSteps"} << -1
                                    << "Punkteverteilung für 60 Punkte, Noten 1 bis 6 mit Tendenzen";
    QTest::newRow("both, with 1+ and 6+")
        << 0 << QStringList{"cbxAdditionalSteps", "cbxMiddleSteps", "cbxAdditionalSteps_1plus", "cbxAdditionalSteps_6plus"}
        << -1 << "Punkteverteilung für 60 Punkte, Noten 1 bis 6 mit Tendenzen und Zwischennoten, auch 1+ und 6+";
    // Scheme 3 grades in tenths. The line must write its bounds with a decimal comma, 1,0 and 6,0,
    // where the plain scheme has whole numbers.
    QTest::newRow("tenths, with the comma") << 3 << QStringList{} << -1
                                            << "Punkteverteilung für 60 Punkte, Noten 1,0 bis 6,0 in Zehnteln";
    // Template 0 leaves the scheme's description in place, so own percentages read like equal
    // steps with the same options.
    QTest::newRow("own percentages") << 0 << QStringList{"cbxMiddleSteps"} << 0
                                     << "Punkteverteilung für 60 Punkte, Noten 1 bis 6 mit Zwischennoten";
    // With template 1 the name of the percentage key replaces the description: the ticked plus and
    // minus option does not appear in the line.
    QTest::newRow("the IHK key") << 0 << QStringList{"cbxAdditionalSteps"} << 1
                                 << "Punkteverteilung für 60 Punkte, Prozentschlüssel IHK";
}

// The window's line and the page's heading name the scheme the key was
// calculated with, and follow the next calculation.
void tst_Notenspiegel::keyLineNamesTheScheme()
{
    QFETCH(int, scheme);
    QFETCH(QStringList, ticked);
    QFETCH(int, percentTemplate);
    QFETCH(QString, line);
    calculate(60);
    open();
    form().rdbMarkType->setItemIndex(scheme);
    // Each of the four boxes is set either way, not just the row's ticked ones, so nothing from
    // the key calculated above carries over. They are matched by their object names.
    for (QCheckBox *box : {form().cbxAdditionalSteps, form().cbxMiddleSteps, form().cbxAdditionalSteps_1plus,
                           form().cbxAdditionalSteps_6plus})
        box->setChecked(ticked.contains(box->objectName()));
    // -1 leaves the calculation at equal steps. Otherwise item 3, the percentage key, is chosen
    // before its template.
    if (percentTemplate >= 0) {
        form().rdbCalcType->setItemIndex(3);
        form().cmbPercentTemplate->setCurrentIndex(percentTemplate);
    }
    form().btnCalculate->click();
    // The line follows the recalculation a little later, so it is awaited. The page then takes the
    // same words.
    QTRY_COMPARE(window_->labKey->text(), line);
    QCOMPARE(window_->Page().keyLine, line);
}

void tst_Notenspiegel::summaryAndCopy()
{
    calculate(60);
    open();
    // Pasted text may be separated by semicolons too, and its header line is dropped. 12 and 12,25
    // are a 5 each, 60 is a 1, 0 is a 6, and "x" is counted but not graded.
    window_->PasteText(QStringLiteral("Name;Punkte\nA;12\nB;12,25\nC;60\nD;0\nE;x\n"));
    // The points add up to 84,25, over four students 21,06 rounded. The grades 5, 5, 1 and 6 make
    // 17, so 4,25 on average. Three of four are worse than a 4, which is more than a third and
    // brings the notice. The fifth student counts in none of these, only as not graded.
    const QStringList expected{"Notenspiegel", "1\t1", "2\t0", "3\t0", "4\t0", "5\t2", "6\t1", "Bewertet\t4",
                               "Durchschnitt Punkte\t21,06", "Notendurchschnitt\t4,25",
                               "Schlechter als ausreichend\t3 von 4 (75,0 %)", Notice, "In einer Lücke\t0",
                               "Nicht bewertet\t1", "Lücken im Schlüssel\tkeine",
                               "Überschneidungen im Schlüssel\tkeine"};
    QCOMPARE(window_->SummaryLines(), expected);
    // The window writes a colon and a blank where the copy has a tab, so that pasted into a
    // spreadsheet the copy falls into two columns.
    QCOMPARE(shownSummary().first(), QStringLiteral("Bewertet: 4"));
    QCOMPARE(window_->chtCounts->accessibleDescription(), QStringLiteral("1: 1, 2: 0, 3: 0, 4: 0, 5: 2, 6: 1"));
    window_->btnCopy->click();
    // Each line ends with a carriage return and a line feed, the last one too.
    QCOMPARE(QGuiApplication::clipboard()->text(), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void tst_Notenspiegel::noticeFollowsTheChosenRule_data()
{
    // The rule is given as the box's item, while the store holds a word for it. The two columns
    // are checked apart, so neither can be derived from the other.
    QTest::addColumn<int>("rule");   // the box's item
    QTest::addColumn<QString>("scores");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("notice");   // the value of the "Hinweis" line, empty for none

    // Four of seven works are a 6, about 57 %: above a third and above the half.
    const QString fourOfSeven = QStringLiteral("0\n0\n0\n0\n60\n60\n60\n");
    // Six more good works make it four of thirteen, about 30,8 %. That is above 30 % but not above
    // a third, so this one list tells the two rules apart.
    const QString fourOfThirteen = fourOfSeven + QStringLiteral("60\n").repeated(6);
    QTest::newRow("third") << 0 << fourOfSeven << "Drittel"
                           << "Mehr als ein Drittel der Arbeiten ist schlechter als ausreichend.";
    QTest::newRow("third, 4 of 13 is not above") << 0 << fourOfThirteen << "Drittel" << "";
    QTest::newRow("30 %, 4 of 13 is above") << 1 << fourOfThirteen << "30Prozent"
                                            << "Mehr als 30 % der Arbeiten sind schlechter als ausreichend.";
    // 57 % is above the half, so the list that triggers the rule of a third triggers this one too,
    // with a sentence of its own.
    QTest::newRow("half") << 2 << fourOfSeven << "Haelfte"
                          << "Mehr als die Hälfte der Arbeiten ist schlechter als ausreichend.";
    QTest::newRow("half, 4 of 13 is not above") << 2 << fourOfThirteen << "Haelfte" << "";
    // The last item switches the notice off, even for the list that brings it under the rule of a
    // third.
    QTest::newRow("never") << 3 << fourOfSeven << "nie" << "";
}

void tst_Notenspiegel::noticeFollowsTheChosenRule()
{
    QFETCH(int, rule);
    QFETCH(QString, scores);
    QFETCH(QString, stored);
    QFETCH(QString, notice);
    const QString line = QStringLiteral("Hinweis\t") + notice;
    // In the copy the notice stands after the share; in the window it stands
    // apart from the summary, framed in a colour of its own with a warning
    // sign. The next start alike.
    const auto checkNotice = [&] {
        // The checks are in a lambda because they run before and after the new start. A failing
        // one leaves just the lambda, so the caller asks for the test's state in between.
        const QStringList lines = window_->SummaryLines();
        // The pattern has to match the whole line, hence the open end for the value. The result is
        // -1 if the line is missing, and 0 would be the heading's place.
        const qsizetype share = lines.indexOf(QRegularExpression(QStringLiteral("^Schlechter als ausreichend\t.*")));
        QVERIFY(share > 0);
        // The filter finds each line with the word, so a notice that appears twice fails here, as
        // does one that should not be there at all.
        QCOMPARE(lines.filter(QStringLiteral("Hinweis")), notice.isEmpty() ? QStringList() : QStringList{line});
        if (!notice.isEmpty())
            QCOMPARE(lines.at(share + 1), line);
        QVERIFY(shownSummary().filter(QStringLiteral("Hinweis")).isEmpty());
        // Asked relative to the window, so the answer does not depend on whether the window itself
        // is on the screen.
        QCOMPARE(window_->frmNotice->isVisibleTo(window_), !notice.isEmpty());
        QCOMPARE(window_->labNotice->text(), notice);
        QCOMPARE(window_->Page().notice, notice);
        // Without the filled background the frame's own colour would be set but never painted.
        QVERIFY(window_->frmNotice->autoFillBackground());
        QVERIFY(window_->frmNotice->palette().color(QPalette::Window) != window_->palette().color(QPalette::Window));
        QVERIFY(!window_->labNoticeIcon->pixmap().isNull());
        window_->btnCopy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    };

    calculate(60);
    open();
    // With nothing stored, the rule of a third is the one in force.
    QCOMPARE(window_->cbxNoticeRule->currentIndex(), 0);
    QCOMPARE(window_->labNoticeRule->buddy(), window_->cbxNoticeRule);
    window_->PasteText(scores);
    // Away and back, so that every row sees a change of the box.
    window_->cbxNoticeRule->setCurrentIndex(rule == 3 ? 0 : 3);
    window_->cbxNoticeRule->setCurrentIndex(rule);
    checkNotice();
    // Ends the test if the lambda found a fault; going on would report the same trouble again
    // after the new start.
    if (QTest::currentTestFailed())
        return;
    window_->setWindowModified(false);
    window_->close();
    const QString text = storeText();
    // The word is checked up to the line's end, so a longer word that begins alike does not pass.
    QVERIFY2(text.contains(QStringLiteral("Hinweisregel=") + stored + u'\n'), qPrintable(text));

    startAgain();
    calculate(60);
    open();
    QCOMPARE(window_->cbxNoticeRule->currentIndex(), rule);
    // The list is pasted again because the store remembers the rule and not the class.
    window_->PasteText(scores);
    checkNotice();
}

void tst_Notenspiegel::summaryIsReadByScreenReaders()
{
    calculate(60);
    open();
    window_->PasteText(QStringLiteral("12\n60\n"));
    QCOMPARE(window_->pnlSummary->accessibleName(), QStringLiteral("Auswertung"));
    const QFormLayout &summary = *window_->laySummary;
    QStringList heard;
    for (int row = 0; row < summary.rowCount(); ++row) {
        // Hidden rows are skipped, since the list built here is compared with the summary as
        // shown.
        if (!summary.isRowVisible(row))
            continue;
        // The value is a field of its own, named by its text and labelled by the line's name.
        QAccessibleInterface *value =
            QAccessible::queryAccessibleInterface(summary.itemAt(row, QFormLayout::FieldRole)->widget());
        QVERIFY(value);
        const auto labels = value->relations(QAccessible::Label);
        // Exactly one label per value: with none a reader would say a bare number, with two it
        // would say two names.
        QCOMPARE(labels.size(), 1);
        // The caption ends in its own colon, so joined with a blank the pair reads "Bewertet: 2",
        // like the line on the screen.
        heard << labels.first().first->text(QAccessible::Name) + u' ' + value->text(QAccessible::Name);
    }
    QCOMPARE(heard, shownSummary());
    QVERIFY(heard.contains(QStringLiteral("Bewertet: 2")));
    // 12 points are a 5 and 60 are a 1, so the mean is 3,00.
    QVERIFY(heard.contains(QStringLiteral("Notendurchschnitt: 3,00")));

    // Walking the panel's tree, a reader meets each caption before its value.
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(window_->pnlSummary);
    QVERIFY(panel);
    QStringList walked;
    for (int i = 0; i < panel->childCount(); ++i) {
        // Hidden children are passed over by their accessible state, as the rows were by the
        // layout's.
        if (const QAccessibleInterface *child = panel->child(i); !child->state().invisible)
            walked << child->text(QAccessible::Name);
    }
    QStringList pairs;
    // Goes in steps of two and relies on caption and value taking turns. A child out of order
    // shifts the pairs behind it, so the comparison below fails. The bound keeps an odd last child
    // from reading past the end.
    for (qsizetype i = 0; i + 1 < walked.size(); i += 2)
        pairs << walked[i] + u' ' + walked[i + 1];
    QCOMPARE(pairs, shownSummary());
}

void tst_Notenspiegel::copyTable()
{
    calculate(60);
    open();
    window_->PasteText(QStringLiteral("Anna\t50,5\nBen\tx\n"));
    window_->btnCopyTable->click();
    // The clipboard owns this object, and it lasts until the clipboard is set again, so both texts
    // are read before anything else is copied.
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    // The plain text ends its lines with a line feed alone, unlike the copied summary. Points that
    // cannot be read are copied as typed, next to the reason.
    QCOMPARE(copied->text(), QStringLiteral("Name\tPunkte\tNote\nAnna\t50,5\t1\nBen\tx\tnicht lesbar\n"));
    const QString html = copied->html();
    // The number is also given with a decimal point as the cell's value, so the spreadsheet need
    // not guess it from the text with its comma.
    QVERIFY2(html.contains(QStringLiteral("sdval=\"50.5\"")), qPrintable(html));
    // "@" is the spreadsheets' format for text. It keeps a name from being turned into a number or
    // a date.
    QVERIFY2(html.contains(QStringLiteral("<td sdnum=\"1033;0;@\" style='mso-number-format:\"\\@\"'>Anna</td>")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("'>1</td>")), qPrintable(html));
}

void tst_Notenspiegel::printWithoutPrinterOffersThePdf_data()
{
    // The answer is kept as a number, which the test also uses to name its file.
    QTest::addColumn<int>("answer");
    QTest::newRow("Als PDF speichern…") << int(QMessageBox::Save);
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel);
}

// No test here has a printer: "Drucken" offers the PDF file instead, which
// carries the page with the key as the main window shows it and the day.
void tst_Notenspiegel::printWithoutPrinterOffersThePdf()
{
    QFETCH(int, answer);
    const bool save = answer == QMessageBox::Save;
    calculate(60);
    open();
    window_->PasteText(QStringLiteral("0\n0\n60\n"));
    // Named after the answer, so the two rows have files of their own and the cancelled one can
    // check that none was written.
    const QString fileName = files.filePath(QStringLiteral("%1.pdf").arg(answer));
    // Answered in both rows, so that a file dialog opened despite "Abbrechen" would write the file
    // and be found out.
    answerFileDialogs(fileName);
    expectBox(QMessageBox::StandardButton(answer));
    // Taken before printing. Together with the date read afterwards it covers a run over midnight,
    // when the page may bear either day.
    const QDate before = QDate::currentDate();
    window_->btnPrint->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt."));
    QCOMPARE(boxes[0].buttons, (QStringList{"Als PDF speichern…", "Abbrechen"}));
    QCOMPARE(QFile::exists(fileName), save);
    if (!save)
        return;

    // The layout option keeps the cells of a table row on one line of text, which the pattern for
    // the rows below needs.
    const QString text = PdfText(fileName, {QStringLiteral("-layout")});
    const auto has = [&](const QString &part) { return text.contains(part); };
    QVERIFY2(has(before.toString(QStringLiteral("dd.MM.yyyy"))) || has(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
             qPrintable(text));
    QVERIFY2(has(window_->labKey->text()), qPrintable(text));
    QVERIFY2(has(QStringLiteral("Hinweis: Mehr als ein Drittel der Arbeiten ist schlechter als ausreichend.")),
             qPrintable(text));
    // Every row of the result table: grade, "Von" and "Bis" as the main window shows them, then the count.
    const GradeTableView &key = *form().Result().tblResult;
    // Row 0 is the table's header and is left out.
    for (int row = 1; row < key.rowCount(); ++row) {
        QStringList cells;
        // The cell is asked for by column first, then row. The first three columns are the grade
        // and its two bounds.
        for (int col = 0; col < 3; ++col)
            cells << QRegularExpression::escape(key.cell(col, row).trimmed());
        // The row must begin a line, its cells stand at least one blank apart, and a whole number,
        // the count, must follow. The cells are escaped because a grade such as 1+ would otherwise
        // be read as a pattern.
        const QRegularExpression line(QStringLiteral("(^|\n) *") + cells.join(QStringLiteral(" +")) + QStringLiteral(" +\\d+( |\\n)"));
        QVERIFY2(line.match(text).hasMatch(), qPrintable(line.pattern() + QStringLiteral(" in:\n") + text));
    }
}

void tst_Notenspiegel::csvRoundTrip_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("points");
    // The tab separates the pasted columns, so semicolon, comma and quotes belong to the names. In
    // the file the same characters have to be quoted to come back as part of a name. The "x" is
    // kept although it is no number.
    QTest::newRow("names with separators, quotes and umlauts")
        << "Müller; Anna\t12,5\n\"Ben\" Öztürk\t7\nZoë, Chloé\tx\n"
        << QStringList{"Müller; Anna", "\"Ben\" Öztürk", "Zoë, Chloé", ""} << QStringList{"12,5", "7", "x", ""};
    // 1.5 comes back as 1,5 after saving and opening. An export that is merely opened keeps its
    // 50.50 as it stands.
    QTest::newRow("both decimal separators") << "1.5\n2,5\n" << QStringList{"", "", ""}
                                             << QStringList{"1,5", "2,5", ""};
}

void tst_Notenspiegel::csvRoundTrip()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, names);
    QFETCH(QStringList, points);
    calculate(60);
    open();
    window_->PasteText(pasted);
    const QString file = files.filePath(QStringLiteral("klasse.csv"));
    answerFileDialogs(file);
    window_->btnSave->click();
    // Saving must clear the mark of unsaved changes.
    QVERIFY(!window_->isWindowModified());
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The byte order mark at the start tells other programs that the file is UTF-8.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFName;Punkte;Note\r\n"));

    // Emptied first, so the names and points compared below can come from the file alone.
    window_->SetList({});
    answerFileDialogs(file);
    window_->btnOpen->click();
    QCOMPARE(column(0), names);
    QCOMPARE(column(1), points);
    // A list just opened equals its file and does not count as changed.
    QVERIFY(!window_->isWindowModified());
}

void tst_Notenspiegel::opensForeignFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("grades");
    // Without a header the first line is already a student and must not be dropped.
    QTest::newRow("no BOM, no header, LF") << QByteArray("Anna;60\nBen;40\n") << QStringList{"Anna", "Ben", ""}
                                           << QStringList{"1", "3", ""};
    // The separator is found from the content: here the tab separates, and the comma in 10,5 is a
    // decimal one.
    QTest::newRow("tab separated") << QByteArray("Name\tPunkte\r\nAnna\t10,5\r\n") << QStringList{"Anna", ""}
                                   << QStringList{"5", ""};
    // The comma separates here, so the name that holds one is quoted and the points have a dot.
    // The file's own grade column does not bring up the column dialog, and 50.5 is graded anew.
    QTest::newRow("comma separated, dot decimals")
        << QByteArray("Name,Punkte,Note\r\n\"Müller, Anna\",50.5,1\r\n") << QStringList{"Müller, Anna", ""}
        << QStringList{"1", ""};
    // The byte FC does not form valid UTF-8 in this place, so the file has to be read as
    // Windows-1252 to give the umlaut.
    QTest::newRow("Windows-1252 from Excel") << QByteArray("Name;Punkte\r\nM\xFCller;60\r\n")
                                             << QStringList{"Müller", ""} << QStringList{"1", ""};
    // In a single column the comma is a decimal one. Read as a separator, 12,5 would become a name
    // 12 with 5 points; read rightly, 12,5 is a 5 and 40,5 a 2.
    QTest::newRow("one column of decimal commas") << QByteArray("12,5\n40,5\n") << QStringList{"", "", ""}
                                                  << QStringList{"5", "2", ""};
}

void tst_Notenspiegel::opensForeignFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QStringList, grades);
    calculate(60);
    open();
    // Two columns, or ours with the grade: no column dialog.
    QCOMPARE(openFile(fileWith(QStringLiteral("fremd.csv"), bytes)), 0);
    QCOMPARE(column(0), names);
    QCOMPARE(column(2), grades);
}

void tst_Notenspiegel::opensExportsThroughTheColumnDialog_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("preselected");   // name, second name and points as the boxes show them
    // The number is the box's item, which for the points is the column counted from 0.
    QTest::addColumn<int>("pointsColumn");          // the teacher's choice, -1 for the preselection
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QStringList>("grades");

    // Surname and first name come from two columns and are joined with a comma. The students keep
    // the order of the file.
    const QStringList platformNames{"Müller, Anna", "Özdemir, Cem", "Schulz, Ben", ""};
    // The course total is guessed although the test's column also holds points. 50.50 is a 1 and
    // 45.00 a 2; the dash for no grade is kept and reported as not readable.
    QTest::newRow("learning platform, the course total")
        << PlatformExport << QStringList{"Nachname", "Vorname", "Kurs gesamt (Punkte)"} << -1 << platformNames
        << QStringList{"50.50", "-", "45.00", ""} << QStringList{"1", "nicht lesbar", "2", ""};
    // With the test's column chosen, the last student has 12.50 points in place of 45.00, so a 5
    // in place of a 2. The others have the same entry in both columns.
    QTest::newRow("learning platform, the test chosen")
        << PlatformExport << QStringList{"Nachname", "Vorname", "Kurs gesamt (Punkte)"} << 6 << platformNames
        << QStringList{"50.50", "-", "12.50", ""} << QStringList{"1", "nicht lesbar", "5", ""};
    // The last student has no first name, and the surname then stands without a comma behind it. A
    // word in place of points is taken over as it is.
    QTest::newRow("school software, Windows-1252, a blank first name")
        << SchoolExport << QStringList{"Nachname", "Vorname", "Punkte"} << -1
        << QStringList{"Müller, Anna", "Özdemir, Cem", "Schulz", ""} << QStringList{"50,5", "abwesend", "12,5", ""}
        << QStringList{"1", "nicht lesbar", "5", ""};
}

void tst_Notenspiegel::opensExportsThroughTheColumnDialog()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, preselected);
    QFETCH(int, pointsColumn);
    QFETCH(QStringList, names);
    QFETCH(QStringList, points);
    QFETCH(QStringList, grades);
    calculate(60);
    open();
    // Split here without regard to quotes, which is enough because neither header line has a
    // quoted field. Trimming takes off the carriage return of the school's file.
    const QList<QByteArray> header = bytes.left(bytes.indexOf('\n')).trimmed().split(bytes.contains(';') ? ';' : ',');
    // The checks run while the dialog is open. A failing one leaves this function alone, and
    // openFile then goes on with the dialog.
    const int shown = openFile(fileWith(QStringLiteral("export.csv"), bytes), [&](ClassListImportDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Spalten wählen"));
        QVERIFY(dialog.cbxHeader->isChecked());
        QCOMPARE((QStringList{dialog.cbxName->currentText(), dialog.cbxSecondName->currentText(),
                              dialog.cbxPoints->currentText()}),
                 preselected);
        QVERIFY(dialog.btnOk->isEnabled());
        QVERIFY(dialog.labProblem->isHidden());
        // The file as it stands, its header line as the view's header.
        const QAbstractItemModel &preview = *dialog.tblPreview->model();
        // Three students: the ticked header line is not counted among the rows.
        QCOMPARE(preview.rowCount(), 3);
        QCOMPARE(preview.columnCount(), header.size());
        for (int col = 0; col < header.size(); ++col)
            QCOMPARE(preview.headerData(col, Qt::Horizontal).toString(), QString::fromLatin1(header[col]));
        // The preview is indexed by the file's columns, and so is the box for the name, which has
        // no entry for "none" in front.
        QCOMPARE(preview.index(0, dialog.cbxName->currentIndex()).data().toString(), QStringLiteral("Müller"));
        const int chosen = dialog.cbxPoints->currentIndex();
        QVERIFY(preview.index(0, chosen).data(Qt::BackgroundRole).isValid());
        // Column 2 is used for nothing in either file, so it must stay uncoloured; otherwise the
        // colour would not point out the chosen columns.
        QVERIFY(!preview.index(0, 2).data(Qt::BackgroundRole).isValid());
        // Changed after the checks above, which are about the preselection.
        if (pointsColumn >= 0)
            dialog.cbxPoints->setCurrentIndex(pointsColumn);
    });
    // Files with more columns than name, points and grade have to bring up the dialog, once.
    QCOMPARE(shown, 1);
    QCOMPARE(column(0), names);
    QCOMPARE(column(1), points);
    QCOMPARE(column(2), grades);
    QVERIFY(!window_->isWindowModified());
}

void tst_Notenspiegel::columnDialogRefusesOneColumnTwiceAndCancels()
{
    calculate(60);
    open();
    window_->PasteText(QStringLiteral("Anna\t60\n"));
    window_->setWindowModified(false);
    const int shown = openFile(fileWith(QStringLiteral("schule.csv"), SchoolExport), [](ClassListImportDialog &dialog) {
        const auto problem = [&] { return dialog.labProblem->isHidden() ? QString() : dialog.labProblem->text(); };
        // The points are put on the name's column. The message names the two roles that clash, so
        // each pair of roles is tried in turn.
        dialog.cbxPoints->setCurrentIndex(dialog.cbxName->currentIndex());
        QVERIFY(!dialog.btnOk->isEnabled());
        QCOMPARE(problem(), QStringLiteral("Name und Punkte können nicht in derselben Spalte stehen."));
        // A disabled button ignores the click, so the result stays at its initial value, Rejected.
        dialog.btnOk->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The box for the second name has an extra first item for "none". Its item is therefore
        // one more than the column, and taking one off gives the same column in the points box.
        dialog.cbxPoints->setCurrentIndex(dialog.cbxSecondName->currentIndex() - 1);
        QCOMPARE(problem(), QStringLiteral("Vorname und Punkte können nicht in derselben Spalte stehen."));
        // Points back to their own column, so that the next message can come only from the two
        // names.
        dialog.cbxPoints->setCurrentIndex(4);
        // The other way round: one more than the name's item selects the name's column in the
        // second box.
        dialog.cbxSecondName->setCurrentIndex(dialog.cbxName->currentIndex() + 1);
        QCOMPARE(problem(), QStringLiteral("Name und Vorname können nicht in derselben Spalte stehen."));
        // The first item means no second name, which clashes with nothing.
        dialog.cbxSecondName->setCurrentIndex(0);
        QCOMPARE(problem(), QString());
        QVERIFY(dialog.btnOk->isEnabled());
        // Without a header line its fields are a student's, and the columns have numbers.
        dialog.cbxHeader->setChecked(false);
        // Numbered from 1, so item 4 reads as the fifth column.
        QCOMPARE(dialog.cbxPoints->currentText(), QStringLiteral("Spalte 5"));
        QCOMPARE(dialog.tblPreview->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Spalte 1"));
        // Three students and the former header line make four rows.
        QCOMPARE(dialog.tblPreview->model()->rowCount(), 4);
        QCOMPARE(dialog.tblPreview->model()->index(0, 0).data().toString(), QStringLiteral("Nachname"));
    }, false);
    QCOMPARE(shown, 1);
    // As after cancelling the file dialog: the list, its state and the store stay.
    QCOMPARE(column(0), (QStringList{"Anna", ""}));
    QVERIFY(!window_->isWindowModified());
    window_->close();
    // A cancelled dialog leaves no choice of columns behind in the store.
    QVERIFY(!storeText().contains(QStringLiteral("Spalten")));
}

void tst_Notenspiegel::columnChoiceIsRememberedForTheSameHeaderLine()
{
    // The same header line with another class. The test gave 40.00 points and the course 55.00, so
    // the points in the list tell which column was taken.
    const QByteArray otherClass =
        PlatformHeader + "Dana,Yilmaz,,,8a,dana@schule.example,40.00,55.00,1709543800\n";
    // Item 6 is the test's column, not the course total that the guess prefers.
    const auto chooseTest = [](ClassListImportDialog &dialog) { dialog.cbxPoints->setCurrentIndex(6); };
    QStringList preselected;
    const auto seePreselection = [&](ClassListImportDialog &dialog) {
        preselected = QStringList{dialog.cbxName->currentText(), dialog.cbxSecondName->currentText(),
                                  dialog.cbxPoints->currentText()};
    };
    const QStringList test{"Nachname", "Vorname", "Test:Klassenarbeit 1 (Punkte)"};

    calculate(60);
    open();
    QCOMPARE(openFile(fileWith(QStringLiteral("7b.csv"), PlatformExport), chooseTest), 1);
    QCOMPARE(openFile(fileWith(QStringLiteral("8a.csv"), otherClass), seePreselection), 1);
    QCOMPARE(preselected, test);
    // 40.00 is the test's column: the choice made for the first class was not just shown but used.
    QCOMPARE(column(1), (QStringList{"40.00", ""}));
    // Another header line gets its own guess.
    QCOMPARE(openFile(fileWith(QStringLiteral("schule.csv"), SchoolExport), seePreselection), 1);
    // The choice is tied to the header line. With this one the dialog falls back on its own guess.
    QCOMPARE(preselected, (QStringList{"Nachname", "Vorname", "Punkte"}));

    window_->close();
    const QString text = storeText();
    QVERIFY2(text.contains(QStringLiteral("\nSpalten=")), qPrintable(text));
    // The store may remember the choice, but not the words of the header line and nothing about a
    // student.
    for (const char *personal : {"Klassenarbeit", "Nachname", "Yilmaz", "40.00"})
        QVERIFY2(!text.contains(QLatin1String(personal)), personal);

    startAgain();
    calculate(60);
    open();
    // The school's file was opened in between, so the choice for the first header line has to
    // outlast a later one as well as the new start.
    QCOMPARE(openFile(fileWith(QStringLiteral("8a.csv"), otherClass), seePreselection), 1);
    QCOMPARE(preselected, test);
}

// The class belongs to the test: the window's close asks nothing and
// keeps it; the test asks when it is set aside.
void tst_Notenspiegel::closingKeepsTheClass()
{
    calculate(60);
    open();
    window_->PasteText(QStringLiteral("Anna\t60\n"));
    window_->close();
    QVERIFY(!window_->isVisible());
    // The class is still unsaved here, and closing the window must not ask about it.
    QCOMPARE(boxes.size(), 0);
    open();
    // The window is opened again in the same run and shows the list that it had.
    QCOMPARE(column(0).value(0), QStringLiteral("Anna"));
}

void tst_Notenspiegel::programCloseAsksToo()
{
    calculate(60);
    form().show();
    open();
    window_->PasteText(QStringLiteral("Anna\t60\n"));
    // Cancel has to stop the whole close: the main window refuses, and the class's window stays
    // open beside it.
    expectBox(QMessageBox::Cancel);
    QVERIFY(!form().close());
    QVERIFY(form().isVisible());
    QVERIFY(window_->isVisible());
    // No gives up the unsaved class, and the close goes through. One question per attempt makes
    // two in the end.
    expectBox(QMessageBox::No);
    QVERIFY(form().close());
    QCOMPARE(boxes.size(), 2);
}

// In the program's own event loop: a cancelled close leaves nothing behind
// that ends the program later, and the main window's close ends it.
void tst_Notenspiegel::onlyTheMainWindowsCloseEndsTheProgram()
{
    calculate(60);
    form().show();
    open();
    window_->PasteText(QStringLiteral("Anna\t60\n"));
    // Set from within the event loop. Should the program end too early, they stay false and say
    // how far the steps came.
    bool cancelledAndOpened = false;
    bool closedAtTheEnd = false;
    // Without an end, a program that never quits would hang the test.
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
    // A timer of zero waits until exec() runs, so the steps take place in the program's own loop
    // and not before it.
    QTimer::singleShot(0, this, [&] {
        expectBox(QMessageBox::Cancel);
        form().close();
        answerFileDialogs({});   // the file dialog cancelled
        // Opening a file sets the unsaved class aside and therefore asks first. With No the file
        // dialog follows, which was told above to cancel, so the class remains.
        expectBox(QMessageBox::No);
        window_->btnOpen->click();
        cancelledAndOpened = true;
        // After whatever the steps above posted.
        QTimer::singleShot(0, this, [&] {
            QVERIFY(form().isVisible());
            QVERIFY(window_->isVisible());
            // The class is still there and unsaved, so the final close asks once more.
            expectBox(QMessageBox::No);
            closedAtTheEnd = form().close();
        });
    });
    // Returns when the program quits, through the main window's close or at the latest after the
    // minute set above.
    QApplication::exec();
    QVERIFY(cancelledAndOpened);
    QVERIFY2(closedAtTheEnd, "the program ended before its main window was closed");
    QVERIFY(!form().isVisible());
    // One question for the cancelled close, one before opening a file and one for the last close.
    QCOMPARE(boxes.size(), 3);
}

void tst_Notenspiegel::placeIsRememberedNamesAreNot()
{
    calculate(60);
    open();
    // A name that appears nowhere else, so a search of the store cannot hit it by chance.
    window_->PasteText(QStringLiteral("Geheimname\t60\n"));
    window_->move(40, 50);
    window_->resize(800, 600);
    answerFileDialogs(files.filePath(QStringLiteral("ort.csv")));
    // Saved to a file of its own, so the class has been written somewhere and yet must not turn up
    // in the store.
    window_->btnSave->click();
    window_->close();
    const QString text = storeText();
    QVERIFY2(text.contains(QStringLiteral("[Notenspiegel]")), qPrintable(text));
    // The size is stored by name, which shows that the section holds the window's place and not
    // just a heading.
    QVERIFY2(text.contains(QStringLiteral("Breite=800")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Geheimname")));
    QVERIFY(!text.contains(QStringLiteral("60\n")));

    startAgain();
    calculate(60);
    open();
    QCOMPARE(window_->size(), QSize(800, 600));
}

void tst_Notenspiegel::taskDialogMovesPointsWithTheirTasks_data()
{
    // A step is a word, a row counted from 0 and, where needed, a text. The rows are those at the
    // time of the step, so an earlier move or removal changes what a number means.
    QTest::addColumn<QStringList>("steps");      // "rename ROW NAME", "max ROW TEXT", "up ROW", "down ROW", "remove ROW", "add"
    QTest::addColumn<QList<int>>("answers");     // to the removal questions, in order
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("firstRow");   // name, the tasks' cells, points

    const QList<int> none;
    const QStringList unchanged{"Name", "A1 (10)", "A2 (8,5)", "Punkte", "Note"};
    // Moving the second task up changes the columns and the cells together: 4 and 3 become 3 and
    // 4. The sum stays 7 and the maxima 10 + 8,5 = 18,5.
    QTest::newRow("renamed and moved up")
        << QStringList{"rename 0 Teil 1", "up 1"} << none << "Summe der Maxima: 18,5 von 60 Punkten"
        << QStringList{"Name", "A2 (8,5)", "Teil 1 (10)", "Punkte", "Note"} << QStringList{"Anna", "3", "4", "7"};
    // The new task is named A3 by itself, and its maximum typed with a dot is shown as 0,25. It
    // adds to the maxima, 18,75, but its empty cell adds nothing to the points.
    QTest::newRow("moved down, a quarter-point task added")
        << QStringList{"down 0", "add", "max 2 0.25"} << none << "Summe der Maxima: 18,75 von 60 Punkten"
        << QStringList{"Name", "A2 (8,5)", "A1 (10)", "A3 (0,25)", "Punkte", "Note"}
        << QStringList{"Anna", "3", "4", "", "7"};
    // The new task holds no points, so nothing is lost and no question may come: the list of
    // answers is empty.
    QTest::newRow("a new task goes without a question")
        << QStringList{"add", "remove 2"} << none << "Summe der Maxima: 18,5 von 60 Punkten" << unchanged
        << QStringList{"Anna", "4", "3", "7"};
    QTest::newRow("removal of points, Nein keeps them")
        << QStringList{"remove 0"} << QList<int>{int(QMessageBox::No)} << "Summe der Maxima: 18,5 von 60 Punkten"
        << unchanged << QStringList{"Anna", "4", "3", "7"};
    // The 4 points of the first task go with it, and the 3 of the second are left as task and as
    // sum.
    QTest::newRow("removal of points, Ja drops them")
        << QStringList{"remove 0"} << QList<int>{int(QMessageBox::Yes)} << "Summe der Maxima: 8,5 von 60 Punkten"
        << QStringList{"Name", "A2 (8,5)", "Punkte", "Note"} << QStringList{"Anna", "3", "3"};
    // Both tasks held points, so both removals ask. The points column keeps the 7 from before the
    // dialog and does not fall to 4 or to nothing in between.
    QTest::newRow("all removed, the sum stays as points")
        << QStringList{"remove 1", "remove 0"} << QList<int>{int(QMessageBox::Yes), int(QMessageBox::Yes)}
        << "Summe der Maxima: 0 von 60 Punkten" << QStringList{"Name", "Punkte", "Note"}
        << QStringList{"Anna", "7"};
}

void tst_Notenspiegel::taskDialogMovesPointsWithTheirTasks()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, answers);
    QFETCH(QString, sum);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, firstRow);
    calculate(60);
    open();
    addTasks({QStringLiteral("10"), QStringLiteral("8,5")});
    window_->PasteText(QStringLiteral("Anna\t4\t3\n"));
    for (int answer : answers)
        expectBox(QMessageBox::StandardButton(answer));
    editTasks([&](TaskDialog &dialog) {
        for (const QString &step : steps) {
            // value(1) gives an empty text for "add", which becomes row 0 and is not used.
            const QStringList words = step.split(u' ');
            const int row = words.value(1).toInt();
            if (words[0] == u"add") {
                dialog.btnAdd->click();
                continue;
            }
            // The three buttons act on the current row, so it is chosen before each step.
            dialog.tblTasks->setCurrentCell(row, 0);
            // A new name may hold blanks, as "Teil 1" does, so the remaining words are joined
            // again.
            if (words[0] == u"rename")
                dialog.tblTasks->item(row, 0)->setText(words.mid(2).join(u' '));
            else if (words[0] == u"max")
                dialog.tblTasks->item(row, 1)->setText(words[2]);
            else
                (words[0] == u"up" ? dialog.btnUp : words[0] == u"down" ? dialog.btnDown : dialog.btnRemove)->click();
        }
        // Read inside the dialog: the sum must follow the steps at once, not after OK.
        QCOMPARE(dialog.labSum->text(), sum);
    });
    // Fewer boxes would mean that points went without a question, more that an empty task was
    // asked about.
    QCOMPARE(boxes.size(), answers.size());
    for (const ShownBox &box : boxes)
        QVERIFY2(box.text.startsWith(QStringLiteral("Die Aufgabe A")) && box.text.contains(QStringLiteral("Punkte")),
                 qPrintable(box.text));
    // The test's own column of the same name hides the fixture's function, hence the this.
    QCOMPARE(this->headers(), headers);
    QStringList row;
    for (int col = 0; col < firstRow.size(); ++col)
        row << listCell(0, col).data().toString();
    QCOMPARE(row, firstRow);
    // The points are typed again once no task is left.
    QCOMPARE(bool(listCell(0, firstRow.size() - 1).flags() & Qt::ItemIsEditable), headers.size() == 3);
}

// The teacher's way without a mouse, typed faster than the event loop
// runs: Alt+H opens the new task's maximum, Return takes the cell, the next
// Return is OK. OK pressed without taking the focus (as assistive tools
// press it) takes a cell still open.
void tst_Notenspiegel::taskDialogByKeyboard()
{
    calculate(60);
    open();
    const auto typeTasks = [&](const QStringList &keys, const std::function<void(TaskDialog &)> &finish) {
        // The function runs in place of the dialog's own loop, so it shows the dialog itself and
        // hands back its result.
        answerFileDialogs(QString(), nullptr, [&](QDialog &shown) {
            auto &dialog = static_cast<TaskDialog &>(shown);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            // The keys go to the widget with the focus, which exists only in an active window. If
            // it cannot be made active, the dialog is rejected and the comparison of the headers
            // fails.
            if (!QTest::qWaitForWindowActive(&dialog))
                return int(QDialog::Rejected);
            for (const QString &key : keys) {
                // The focus is asked for anew at each key, since Alt+H opens an editor that takes
                // the focus and Return gives it back.
                if (key == QLatin1String("Alt+H"))
                    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
                else if (key == QLatin1String("Return"))
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                else
                    QTest::keyClicks(QApplication::focusWidget(), key);
            }
            finish(dialog);
            return dialog.result();
        });
        window_->btnTasks->click();
    };
    // Alt+H adds A1, 30 goes into its maximum and Return takes it; the same again with 20 for A2.
    // The last Return finds no open cell and presses OK, so nothing is left to do at the end.
    typeTasks({"Alt+H", "30", "Return", "Alt+H", "20", "Return", "Return"}, [](TaskDialog &) {});
    QCOMPARE(headers(), QStringList({"Name", "A1 (30)", "A2 (20)", "Punkte", "Note"}));

    // No Return after the 10: the editor is still open when OK is pressed, and A3 would lose its
    // maximum if the dialog did not take the cell first.
    typeTasks({"Alt+H", "10"}, [](TaskDialog &dialog) { dialog.btnOk->click(); });
    QCOMPARE(headers(), QStringList({"Name", "A1 (30)", "A2 (20)", "A3 (10)", "Punkte", "Note"}));
}

void tst_Notenspiegel::taskDialogRefusesBadMaxima_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("message");
    // The message quotes the maximum as typed, so even an empty one shows up between the quotation
    // marks.
    const QString notPoints = QStringLiteral("Das Maximum der Aufgabe A1 ist keine Punktzahl über 0 mit höchstens "
                                             "zwei Nachkommastellen: „%1“.");
    // Zero is not above 0, a sign is refused even when it is a plus, 1,125 has a decimal too many,
    // and a word or an empty cell is no number.
    for (const char *maximum : {"0", "-2", "+2", "1,125", "zehn", ""})
        QTest::newRow(maximum) << "A1" << maximum << notPoints.arg(QString::fromUtf8(maximum));
    // Refused although written in small letters: with a task of that name the file would have two
    // columns that read as the sum.
    QTest::newRow("named as the sum") << "punkte" << "10"
                                      << "Eine Aufgabe kann nicht „punkte“ heißen: so heißt die Spalte der Summe.";
}

void tst_Notenspiegel::taskDialogRefusesBadMaxima()
{
    QFETCH(QString, name);
    QFETCH(QString, maximum);
    QFETCH(QString, message);
    calculate(60);
    open();
    // Set before the dialog opens, since the message comes up from within it.
    expectBox(QMessageBox::Ok);
    editTasks([&](TaskDialog &dialog) {
        dialog.btnAdd->click();
        dialog.tblTasks->item(0, 0)->setText(name);
        dialog.tblTasks->item(0, 1)->setText(maximum);
        dialog.btnOk->click();
        // The dialog must still be open. Its result would be Accepted had OK gone through in spite
        // of the message.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        // Mended, the dialog closes with the task.
        dialog.tblTasks->item(0, 0)->setText(QStringLiteral("A1"));
        // The OK that follows this function has to succeed, which shows that one refusal does not
        // block the dialog for good.
        dialog.tblTasks->item(0, 1)->setText(QStringLiteral("7,5"));
    });
    QCOMPARE(headers(), (QStringList{"Name", "A1 (7,5)", "Punkte", "Note"}));
}

void tst_Notenspiegel::taskCellsAreSummedAndChecked_data()
{
    // The three maxima add up to the key's 60 points. An empty cell is one that is never typed
    // into.
    QTest::addColumn<QStringList>("cells");   // A1 (30), A2 (20,5), A3 (9,5)
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("marked");          // the task whose cell is marked, -1 for none
    QTest::addColumn<QString>("counted");     // the summary line that counts the student

    // 20,25 + 10,25 makes 30,5, the first value of a 3. Quarter points are added exactly,
    // whichever decimal separator they have.
    QTest::newRow("half and quarter points") << QStringList{"20,25", "10.25", ""} << "30,5" << "3" << -1
                                             << "Bewertet: 1";
    // A cell may equal its maximum: 30 + 20,5 + 0 is 50,5, just a 1.
    QTest::newRow("to the maxima") << QStringList{"30", "20,5", "0"} << "50,5" << "1" << -1 << "Bewertet: 1";
    // 2,75 + 9,5 gives 12,25. A student with one filled cell is graded, and the empty ones count
    // as nothing.
    QTest::newRow("empty cells count 0") << QStringList{"", "2,75", "9,5"} << "12,25" << "5" << -1
                                         << "Bewertet: 1";
    // A quarter point above 20,5 is enough. The reason names the task, and no sum is shown, since
    // the 10 alone would look like a result.
    QTest::newRow("above the maximum") << QStringList{"10", "20,75", ""} << "" << "A2 über dem Maximum" << 1
                                       << "Nicht bewertet: 1";
    QTest::newRow("negative") << QStringList{"-1", "", ""} << "" << "A1 negativ" << 0 << "Nicht bewertet: 1";
    QTest::newRow("not readable") << QStringList{"1", "2", "drei"} << "" << "A3 nicht lesbar" << 2
                                  << "Nicht bewertet: 1";
    // With every cell empty the student counts as absent, which is not the same as 0 points and
    // gives no cell to mend.
    QTest::newRow("all empty: absent") << QStringList{"", "", ""} << "" << "fehlt" << -1 << "Nicht bewertet: 1";
}

void tst_Notenspiegel::taskCellsAreSummedAndChecked()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, points);
    QFETCH(QString, grade);
    QFETCH(int, marked);
    QFETCH(QString, counted);
    calculate(60);
    open();
    addTasks({QStringLiteral("30"), QStringLiteral("20,5"), QStringLiteral("9,5")});
    type(0, 0, QStringLiteral("Anna"));
    for (int task = 0; task < cells.size(); ++task) {
        if (!cells[task].isEmpty())
            type(0, 1 + task, cells[task]);
    }
    // Name, three tasks and the points come before it, so the grade is column 5 and the sum column
    // 4.
    QTRY_COMPARE(listCell(0, 5).data().toString(), grade);
    QCOMPARE(listCell(0, 4).data().toString(), points);
    // With tasks the sum is calculated and can no longer be typed.
    QVERIFY(!(listCell(0, 4).flags() & Qt::ItemIsEditable));
    QVERIFY(shownSummary().contains(counted));
    for (int task = 0; task < cells.size(); ++task) {
        const QModelIndex cell = listCell(0, 1 + task);
        // Marked in words and by a sign as well as in colour, never the selection's.
        QCOMPARE(!cell.data(Qt::ToolTipRole).toString().isEmpty(), task == marked);
        QCOMPARE(!cell.data(Qt::DecorationRole).value<QIcon>().isNull(), task == marked);
        QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), task == marked);
        const QColor background = cell.data(Qt::BackgroundRole).value<QBrush>().color();
        QVERIFY(background != window_->palette().color(QPalette::Highlight));
    }
}

void tst_Notenspiegel::f1ShowsTheHelpOnWhatIsShown_data()
{
    QTest::addColumn<bool>("analysis");
    QTest::addColumn<QString>("page");
    QTest::newRow("the list") << false << QStringLiteral("Notenspiegel");
    QTest::newRow("the task analysis") << true << QStringLiteral("Aufgaben");
}

void tst_Notenspiegel::f1ShowsTheHelpOnWhatIsShown()
{
    QFETCH(bool, analysis);
    QFETCH(QString, page);
    calculate(60);
    open();
    if (analysis) {
        addTasks({QStringLiteral("30"), QStringLiteral("30")});
        // The page of the help is chosen by the tab in front, so the row on the analysis brings
        // that tab up.
        window_->tabResults->setCurrentWidget(window_->pnlTaskAnalysis);
    }
    // The main window stands on the result page, so the change to the help below is certain to
    // come from the key.
    QCOMPARE(form().pcMain->currentWidget(), form().tabResult);
    QVERIFY(activate());   // its F1, not the main window's
    // Sent to the list in both rows: what decides is the tab shown, not the widget that got the
    // key.
    QTest::keyClick(window_->tblScores, Qt::Key_F1);
    QCOMPARE(form().pcMain->currentWidget(), form().tabHelp);
    QCOMPARE(form().Help().pcHelp->tabText(form().Help().pcHelp->currentIndex()), page);
    auto *memo = form().Help().pcHelp->currentWidget()->findChild<QPlainTextEdit *>();
    QVERIFY(memo);
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Hilfe zum Zensurex")));
    QCOMPARE(window_->btnHelp->text(), QStringLiteral("&Hilfe"));
}

void tst_Notenspiegel::maximaNoticeAndAnalysisTab()
{
    calculate(60);
    open();
    // Looked up once. A hidden tab keeps its index, so it stays right while the tab comes and
    // goes.
    const int tab = window_->tabResults->indexOf(window_->pnlTaskAnalysis);
    QVERIFY(!window_->tabResults->isTabVisible(tab));
    QVERIFY(window_->labTaskNotice->isHidden());
    QVERIFY(!window_->Analysis());

    // 30 + 28 is two points short of the key's 60, which the notice has to say. Tasks also bring
    // the analysis with a row for each of them and one for the total.
    addTasks({QStringLiteral("30"), QStringLiteral("28")});
    QVERIFY(window_->tabResults->isTabVisible(tab));
    QVERIFY(!window_->labTaskNotice->isHidden());
    QCOMPARE(window_->labTaskNotice->text(), QStringLiteral("Die Aufgaben ergeben 58,0 von 60 Punkten."));
    QVERIFY(window_->Analysis());
    QCOMPARE(window_->Analysis()->rows.size(), std::size_t(3));

    // Now the maxima add up to 60 and the notice goes, without a new calculation.
    editTasks([](TaskDialog &dialog) { dialog.tblTasks->item(1, 1)->setText(QStringLiteral("30")); });
    QVERIFY(window_->labTaskNotice->isHidden());
    // A new key counts as well.
    calculate(50);
    // The tasks are the same, but the key is for 50 points now and 60 no longer fit. The notice
    // follows the key a little later, so it is awaited.
    QTRY_VERIFY(!window_->labTaskNotice->isHidden());
    QCOMPARE(window_->labTaskNotice->text(), QStringLiteral("Die Aufgaben ergeben 60,0 von 50 Punkten."));

    editTasks([](TaskDialog &dialog) {
        // Takes the first row until none is left. No student has points here, so no removal asks.
        while (dialog.tblTasks->rowCount() > 0) {
            dialog.tblTasks->setCurrentCell(0, 0);
            dialog.btnRemove->click();
        }
    });
    QVERIFY(!window_->tabResults->isTabVisible(tab));
    QVERIFY(window_->labTaskNotice->isHidden());
    QVERIFY(!window_->Analysis());
}

void tst_Notenspiegel::pasteFillsTaskColumns_data()
{
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");   // name|A1|A2|A3|Punkte

    // The header is dropped and the cells fill the tasks in order. The second student has 4 + 5,5
    // = 9,5, and the missing third value stays an empty cell.
    QTest::newRow("names, three columns and a header")
        << 0 << "Name\tA1\tA2\tA3\r\nAnna\t1\t2\t3\r\nBen\t4\t5,5\t\r\n" << QStringList{"Anna|1|2|3|6", "Ben|4|5,5||9,5"};
    // Counted from the name, column 2 is the second task. The pasted columns fill A2 and A3, and
    // neither the names nor A1 are touched.
    QTest::newRow("two columns from the second task") << 2 << "1\t2\n3\t4\n" << QStringList{"||1|2|3", "||3|4|7"};
    // From the third task there is room for one column. The 8 is left out and must not spill into
    // the sum.
    QTest::newRow("columns past the last task are left") << 3 << "7\t8\n" << QStringList{"|||7|7"};
    // Column 4 is the sum, which takes no input. The paste then begins as if from the front: the
    // name, and the points into the first task.
    QTest::newRow("from the points column, the first task") << 4 << "Cem\t5\n" << QStringList{"Cem|5|||5"};
}

void tst_Notenspiegel::pasteFillsTaskColumns()
{
    QFETCH(int, startColumn);
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    calculate(60);
    open();
    addTasks({QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")});
    window_->tblScores->setCurrentIndex(listCell(0, startColumn));
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(window_->tblScores, Qt::Key_V, Qt::ControlModifier);
    QStringList shown;
    // Leaves out the last row, the empty one to type into, which is checked on its own below.
    for (int row = 0; row + 1 < listRows(); ++row) {
        QStringList fields;
        for (int col = 0; col < 5; ++col)
            fields << listCell(row, col).data().toString();
        shown << fields.join(u'|');
    }
    QCOMPARE(shown, rows);
    QVERIFY(listCell(listRows() - 1, 0).data().toString().isEmpty());
}

void tst_Notenspiegel::csvRoundTripWithTasks()
{
    calculate(60);
    open();
    editTasks([](TaskDialog &dialog) {
        dialog.btnAdd->click();
        dialog.btnAdd->click();
        // A separator in one name and quotes in the other: both also have to survive with the
        // maximum that the header adds in brackets.
        dialog.tblTasks->item(0, 0)->setText(QStringLiteral("Teil; 1"));
        dialog.tblTasks->item(0, 1)->setText(QStringLiteral("10"));
        dialog.tblTasks->item(1, 0)->setText(QStringLiteral("\"B\""));
        dialog.tblTasks->item(1, 1)->setText(QStringLiteral("8.5"));
    });
    window_->PasteText(QStringLiteral("Müller; Anna\t4,5\t8,25\n\"Ben\" Öztürk\t\t9\n"));
    // Set through the model, since typing or pasting would take a line break as the end of a cell.
    // In the file it would break the student's line, so it is expected back as a blank.
    window_->ClassList().setData(listCell(2, 0), QStringLiteral("Zeile 1\nZeile 2"), Qt::EditRole);
    QTRY_COMPARE(listRows(), 4);
    const QString file = files.filePath(QStringLiteral("aufgaben.csv"));
    answerFileDialogs(file);
    window_->btnSave->click();
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // Fields with a separator or quotes are quoted, and quotes within them doubled. The maximum
    // typed as 8.5 is written with a comma.
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBFName;\"Teil; 1 (10)\";\"\"\"B\"\" (8,5)\";Punkte;Note\r\n"), bytes.constData());

    const QStringList names{"Müller; Anna", "\"Ben\" Öztürk", "Zeile 1 Zeile 2", ""};
    window_->SetList({});
    // Emptying the list takes the tasks away too, so the headers after opening come from the file.
    QCOMPARE(headers(), (QStringList{"Name", "Punkte", "Note"}));
    QCOMPARE(openFile(file), 0);
    QCOMPARE(headers(), (QStringList{"Name", "Teil; 1 (10)", "\"B\" (8,5)", "Punkte", "Note"}));
    QCOMPARE(column(0), names);
    QCOMPARE(column(1), (QStringList{"4,5", "", "", ""}));
    QCOMPARE(column(2), (QStringList{"8,25", "9", "", ""}));
    // 4,5 + 8,25 is 12,75, a 5. The 9 exceeds the 8,5 of its task, so the second student has no
    // sum, and the third has a name and no points.
    QCOMPARE(column(3), (QStringList{"12,75", "", "", ""}));
    QCOMPARE(column(4), (QStringList{"5", "\"B\" über dem Maximum", "fehlt", ""}));
    QVERIFY(!window_->isWindowModified());
}

void tst_Notenspiegel::byteOrderMarksInNamesStay_data()
{
    QTest::addColumn<QByteArray>("bytes");   // as the window saves them
    const QByteArray bom("\xEF\xBB\xBF");
    // The first mark is the file's own. The next two belong to a name, so a reader that strips one
    // or more at a cell's start would change the data. The grades are those the program gives,
    // since the saved file must equal these bytes.
    QTest::newRow("names") << bom + "Name;Punkte;Note\r\n" + bom + bom + "Anna;50,5;1\r\nBen;40;3\r\n" + bom
                                  + "Cem;12,5;5\r\n";
    // Here the first task's name begins with two marks, and the last student's reason repeats the
    // name with them. 10 + 40,5 is 50,5 and a 1, 40 a 3 and 5 a 6.
    QTest::newRow("tasks") << bom + "Name;" + bom + bom + "A1 (10);A2 (50);Punkte;Note\r\n" + bom + bom
                                  + "Anna;10;40,5;50,5;1\r\nBen;;40;40;3\r\n" + bom + "Cem;5;;5;6\r\nDora;x;;;" + bom
                                  + bom + "A1 nicht lesbar\r\n";
}

// The file's own byte order mark goes once, at its start; those that
// begin a name, a task or a grade stay through every opening, the task
// dialog and saving.
void tst_Notenspiegel::byteOrderMarksInNamesStay()
{
    QFETCH(QByteArray, bytes);
    calculate(60);
    open();
    QString file = fileWith(QStringLiteral("bom0.csv"), bytes);
    // Each round opens what the round before saved. A single mark lost or added per round would
    // show at the first comparison or build up by the third.
    for (int cycle = 1; cycle <= 3; ++cycle) {
        QCOMPARE(openFile(file), 0);
        // The task dialog hands the tasks back as it got them.
        editTasks([](TaskDialog &) {});
        file = files.filePath(QStringLiteral("bom%1.csv").arg(cycle));
        answerFileDialogs(file);
        window_->btnSave->click();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray written = saved.readAll();
        // Checked apart from the full comparison, so that a wrong start of the file is told from a
        // change further down.
        QVERIFY2(written.startsWith("\xEF\xBB\xBFName;"), written.constData());
        QCOMPARE(written, bytes);
    }
}

void tst_Notenspiegel::opensTaskFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QStringList>("grades");
    // The 99 points and the 1 in the file are not believed: 5 + 3 is 8, a 6. The maximum written
    // as 8.5 is shown as 8,5.
    QTest::newRow("points and grade made again")
        << QByteArray("Name;A1 (10);A2 (8.5);Punkte;Note\r\nAnna;5;3;99;1\r\n")
        << QStringList{"Name", "A1 (10)", "A2 (8,5)", "Punkte", "Note"} << QStringList{"8", ""}
        << QStringList{"6", ""};
    // Saving trims them, so the cells grade as they will read back.
    QTest::newRow("no-break spaces and a form feed around cells")
        << QByteArray("Name;A1 (10);A2 (8.5)\r\nAnna;\xC2\xA0" "5\xC2\xA0;3\f\r\n")
        << QStringList{"Name", "A1 (10)", "A2 (8,5)", "Punkte", "Note"} << QStringList{"8", ""}
        << QStringList{"6", ""};
    // A task is told by the maximum in brackets. The column for the class has none and is left
    // out. 30 + 20.5 gives 50,5, although the file has no column for the sum.
    QTest::newRow("comma separated, no Punkte, a column that is no task")
        << QByteArray("Name,Klasse,Teil 1 (30),Teil 2 (30)\nAnna,7b,30,20.5\n")
        << QStringList{"Name", "Teil 1 (30)", "Teil 2 (30)", "Punkte", "Note"} << QStringList{"50,5", ""}
        << QStringList{"1", ""};
}

void tst_Notenspiegel::opensTaskFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, points);
    QFETCH(QStringList, grades);
    calculate(60);
    open();
    // More columns than name and points, but ours: no column dialog.
    QCOMPARE(openFile(fileWith(QStringLiteral("aufgaben.csv"), bytes)), 0);
    QCOMPARE(this->headers(), headers);
    // Counted from the end, because the number of tasks differs between the rows while the points
    // and the grade are the last two columns.
    QCOMPARE(column(headers.size() - 2), points);
    QCOMPARE(column(headers.size() - 1), grades);
}

void tst_Notenspiegel::copiesWithTasks()
{
    calculate(60);
    open();
    addTasks({QStringLiteral("30"), QStringLiteral("30")});
    // The second student has 31 of 30 points in the first task, so is not graded and must not
    // count in the analysis either.
    window_->PasteText(QStringLiteral("Anna\t20\t10,5\nBen\t31\t\n"));
    const QStringList lines = window_->SummaryLines();
    // One graded student: 20 of 30 is 66,7 %, 10,5 of 30 is 35 % and 30,5 of 60 is 50,8 %. Nobody
    // has full points or none. The empty line first keeps the table apart from the summary.
    const QStringList analysis{"", "Aufgabe\tMaximum\tDurchschnitt\tLösungsquote\tVolle Punkte\tNull Punkte",
                               "A1\t30,0\t20,00\t66,7 %\t0\t0", "A2\t30,0\t10,50\t35,0 %\t0\t0",
                               "Gesamt\t60,0\t30,50\t50,8 %\t0\t0"};
    // Compared from the end, as the analysis follows the whole summary, whose length is not fixed
    // here.
    QCOMPARE(lines.mid(lines.size() - analysis.size()), analysis);
    QVERIFY(lines.contains(QStringLiteral("Nicht bewertet\t1")));
    window_->btnCopy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    window_->btnCopyTable->click();
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(),
             QStringLiteral("Name\tA1 (30)\tA2 (30)\tPunkte\tNote\nAnna\t20\t10,5\t30,5\t3\n"
                            "Ben\t31\t\t\tA1 über dem Maximum\n\n")
                 + analysis.mid(1).join(u'\n') + u'\n');
    // Two tables in the HTML, so a spreadsheet keeps their columns apart.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->html().count(QStringLiteral("<table>")), 2);

    // What a result slip gets: the graded students alone.
    const std::vector<StudentTaskResult> students = window_->StudentResults();
    // The student with the bad cell gets no slip, so the list may hold the graded one alone.
    // Points and maxima are handed over as the texts the page prints.
    QCOMPARE(students.size(), std::size_t(1));
    QCOMPARE(students[0].name, QStringLiteral("Anna"));
    QCOMPARE(students[0].tasks.size(), std::size_t(2));
    QCOMPARE(students[0].tasks[1].task, QStringLiteral("A2"));
    QCOMPARE(students[0].tasks[1].points, QStringLiteral("10,5"));
    QCOMPARE(students[0].tasks[1].maximum, QStringLiteral("30"));
    QCOMPARE(students[0].total, QStringLiteral("30,5"));
    QCOMPARE(students[0].grade, QStringLiteral("3"));
}

void tst_Notenspiegel::titleIsKeptAndHeadsThePage()
{
    const QString title = QStringLiteral("2. Klassenarbeit Mathematik 7b, 12.03.");
    calculate(60);
    open();
    QVERIFY(window_->edtTitle->text().isEmpty());
    QCOMPARE(window_->labTitle->buddy(), window_->edtTitle);
    window_->close();
    // An empty title leaves no entry in the store at all.
    QVERIFY(!storeText().contains(QStringLiteral("Titel=")));

    startAgain();
    calculate(60);
    open();
    window_->edtTitle->setText(title);
    // The page takes the title at once, without saving or closing first.
    QCOMPARE(window_->Page().title, title);
    window_->close();
    // The store is read after the close, when the title must have been written.
    QVERIFY2(storeText().contains(QStringLiteral("\nTitel=")), qPrintable(storeText()));

    startAgain();
    calculate(60);
    open();
    QCOMPARE(window_->edtTitle->text(), title);
    // Clearing has to remove the stored title too. Were an empty one merely not written, the old
    // title would be back after the next start.
    window_->edtTitle->clear();
    QVERIFY(window_->Page().title.isEmpty());
    window_->close();

    startAgain();
    calculate(60);
    open();
    QVERIFY(window_->edtTitle->text().isEmpty());
}

void tst_Notenspiegel::openList(const QStringList &maxima, const QStringList &names)
{
    calculate(60);
    open();
    if (!maxima.isEmpty())
        addTasks(maxima);
    for (int row = 0; row < names.size(); ++row) {
        // A name fills the empty last row, and the next such row appears a little later. Without
        // the wait the second name could find no cell to go to.
        QTRY_VERIFY(row < listRows());
        // Set through the model and not typed, so no editor opens and no Return moves the cursor
        // before the test begins.
        window_->ClassList().setData(listCell(row, 0), names[row], Qt::EditRole);
    }
    // The names and the empty row after them.
    QTRY_COMPARE(listRows(), names.size() + 1);
}

bool tst_Notenspiegel::activate()
{
    window_->show();
    QApplication::setActiveWindow(window_);
    // False if the window does not become active in time. The caller has to stop then, since
    // without an active window no widget has the focus for the keys.
    return QTest::qWaitForWindowActive(window_);
}

void tst_Notenspiegel::typeKeys(const QString &keys)
{
    for (const QChar key : keys) {
        // Asked for at each character: the first one opens an editor that takes the focus, and
        // Return closes it again.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus, "no widget has the focus");
        if (key == u'\n')
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClick(focus, key.toLatin1());
    }
}

QString tst_Notenspiegel::cursor() const
{
    // Without a current cell both numbers are -1, so a lost cursor shows as "-1,-1".
    const QModelIndex current = window_->tblScores->currentIndex();
    return QStringLiteral("%1,%2").arg(current.row()).arg(current.column());
}

void tst_Notenspiegel::focusOnOpening_data()
{
    QTest::addColumn<QByteArray>("file");   // opened into the list, none when empty
    QTest::addColumn<QString>("cell");
    QTest::newRow("empty list: the first name") << QByteArray() << "0,0";
    // The second student is the first without points; the third has none either but comes later.
    QTest::newRow("names: the first without points")
        << QByteArray("Name;Punkte\r\nAnna;12\r\nBen;\r\nCem;\r\n") << "1,1";
    // One filled task is enough to count as marked, so the first student is passed over in spite
    // of the empty A1.
    QTest::newRow("tasks: the first task of the first student without points")
        << QByteArray("Name;A1 (10);A2 (10)\r\nAnna;;5\r\nBen;;\r\n") << "1,1";
    // Nobody is left to mark, so the cursor goes to the name in the empty row, which is row 2
    // after two students.
    QTest::newRow("all marked: the new row's name") << QByteArray("Name;Punkte\r\nAnna;12\r\nBen;30\r\n") << "2,0";
}

void tst_Notenspiegel::focusOnOpening()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, cell);
    calculate(60);
    open();
    if (!file.isEmpty())
        QCOMPARE(openFile(fileWith(QStringLiteral("klasse.csv"), file)), 0);
    QCOMPARE(cursor(), cell);
    // Asked of the window, which remembers the widget that gets the keys even while the window is
    // not active.
    QCOMPARE(window_->focusWidget(), window_->tblScores);
}

void tst_Notenspiegel::returnMovesOn_data()
{
    QTest::addColumn<QStringList>("maxima");    // the tasks, none for points alone
    QTest::addColumn<QStringList>("names");     // in the list before
    QTest::addColumn<QString>("start");         // the cursor's cell, empty as the window leaves it
    QTest::addColumn<QString>("keys");          // each Return ends a step
    QTest::addColumn<QStringList>("cursors");   // after each step
    QTest::addColumn<QStringList>("rows");      // name|points, or name|task cells

    const QStringList none;
    const QStringList twoTasks{"10", "10"};
    // Return goes from the name to the points. From there it goes to the next row's name, since
    // that row is still empty.
    QTest::newRow("name, points, the next student's name")
        << none << none << "" << "Anna\n12\nBen\n7\n" << QStringList{"0,1", "1,0", "1,1", "2,0"}
        << QStringList{"Anna|12", "Ben|7"};
    // The columns after the name are the two tasks, and from the last one the way leads to the
    // next name. The sum and the grade in between are passed over.
    QTest::newRow("after the task dialog: name, tasks, the next student's name")
        << twoTasks << none << "" << "Anna\n5\n3\nBen\n" << QStringList{"0,1", "0,2", "1,0", "1,1"}
        << QStringList{"Anna|5|3", "Ben||"};
    // The next student already has a name, so Return skips it and goes straight to the first task.
    QTest::newRow("named students: the last task to the next one's first")
        << twoTasks << QStringList{"Anna", "Ben"} << "0,1" << "5\n3\n4\n" << QStringList{"0,2", "1,1", "1,2"}
        << QStringList{"Anna|5|3", "Ben|4|"};
    // After the last named student comes the empty row, and there the name is what is missing.
    QTest::newRow("named students without tasks: down the points")
        << none << QStringList{"Anna", "Ben"} << "0,1" << "12\n7\n" << QStringList{"1,1", "2,0"}
        << QStringList{"Anna|12", "Ben|7"};
    // The first step is Return without a text: the cell stays empty and the cursor moves on to A2.
    QTest::newRow("Return alone leaves the cell as it is")
        << twoTasks << QStringList{"Anna"} << "0,1" << "\n4\n" << QStringList{"0,2", "1,0"}
        << QStringList{"Anna||4"};
    // The student has no name, so the teacher is taken to be entering points alone, and Return
    // stays in their column.
    QTest::newRow("no names: points below points") << none << none << "0,1" << "12\n7\n"
                                                   << QStringList{"1,1", "2,1"} << QStringList{"|12", "|7"};
    // From the name the cursor goes to the points once and then stays there: an empty row has
    // nothing to finish, and no further row may appear.
    QTest::newRow("the empty last row keeps the cursor") << none << none << "0,0" << "\n\n\n"
                                                         << QStringList{"0,1", "0,1", "0,1"} << QStringList{};
}

void tst_Notenspiegel::returnMovesOn()
{
    QFETCH(QStringList, maxima);
    QFETCH(QStringList, names);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QStringList, cursors);
    QFETCH(QStringList, rows);
    openList(maxima, names);
    QVERIFY(activate());
    if (!start.isEmpty()) {
        const QStringList cell = start.split(u',');
        window_->tblScores->setCurrentIndex(listCell(cell[0].toInt(), cell[1].toInt()));
    }
    QStringList visited;
    // The last Return is taken off before splitting, as it would leave an empty step at the end.
    // Each step gets its own back, so "\n4\n" makes two steps, the first one Return alone.
    for (const QString &step : keys.chopped(1).split(u'\n')) {
        typeKeys(step + u'\n');
        visited << cursor();
    }
    QCOMPARE(visited, cursors);
    QTRY_COMPARE(listRows(), rows.size() + 1);
    QStringList shown;
    for (int row = 0; row < rows.size(); ++row) {
        QStringList fields;
        // Without tasks there is the one column for the points, with tasks one for each of them.
        // The sum and the grade are not compared.
        for (int col = 0; col <= std::max<int>(1, maxima.size()); ++col)
            fields << listCell(row, col).data().toString();
        shown << fields.join(u'|');
    }
    QCOMPARE(shown, rows);
}

void tst_Notenspiegel::cursorSkipsCellsWithoutInput_data()
{
    QTest::addColumn<QStringList>("maxima");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");    // a key's name, or text typed ("\n" is Return)
    QTest::addColumn<QString>("cell");    // the cursor's after them
    QTest::addColumn<QString>("typed");   // "row,column=text" of a cell the text went to

    const QStringList none;
    const QStringList twoTasks{"10", "10"};
    // Column 2 is the grade. It takes no input, so Tab goes on to the next name.
    QTest::newRow("Tab from the points past the grade") << none << "0,1" << "Tab" << "1,0" << "";
    QTest::newRow("Tab from the last task past Punkte and Note") << twoTasks << "0,2" << "Tab" << "1,0" << "";
    // The way back is the same: from a name past the grade and the sum of the row above.
    QTest::newRow("Backtab from a name to the last task") << twoTasks << "1,0" << "Backtab" << "0,2" << "";
    // To the right there are just the sum and the grade, so the cursor stays and does not go to
    // the next row as with Tab.
    QTest::newRow("Right from the last task stays") << twoTasks << "0,2" << "Right" << "0,2" << "";
    QTest::newRow("Left from the grade to the points") << none << "0,2" << "Left" << "0,1" << "";
    QTest::newRow("End to the last task") << twoTasks << "0,0" << "End" << "0,2" << "";
    // A click can leave the cursor on the grade. Down then goes to the row below and at the same
    // time back to a cell that takes input.
    QTest::newRow("Down from the grade to the points below") << none << "0,2" << "Down" << "1,1" << "";
    // The 7 must not be lost because the cursor stands on the grade. It goes to the points beside
    // it, and Return leads on to the next student's points.
    QTest::newRow("typed on the grade, into the points") << none << "0,2" << "7\n" << "1,1" << "0,1=7";
    QTest::newRow("typed on Punkte, into the last task") << twoTasks << "0,3" << "7\n" << "1,1" << "0,2=7";
    // The 4 opens an editor, so the Tab reaches the editor first. It has to take the text and then
    // skip the same columns as a Tab in the list.
    QTest::newRow("Tab in a task's editor past Punkte and Note") << twoTasks << "0,2" << "4\t" << "1,0" << "0,2=4";
}

void tst_Notenspiegel::cursorSkipsCellsWithoutInput()
{
    QFETCH(QStringList, maxima);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QFETCH(QString, typed);
    const auto at = [this](const QString &cell) {
        const QStringList parts = cell.split(u',');
        return listCell(parts[0].toInt(), parts[1].toInt());
    };
    openList(maxima, {QStringLiteral("Anna"), QStringLiteral("Ben")});
    QVERIFY(activate());
    // As a click puts it, on a cell that takes input or not.
    window_->tblScores->setCurrentIndex(at(start));
    const QMap<QString, Qt::Key> named{{"Tab", Qt::Key_Tab}, {"Backtab", Qt::Key_Backtab}, {"Right", Qt::Key_Right},
                                       {"Left", Qt::Key_Left},  {"End", Qt::Key_End},         {"Down", Qt::Key_Down}};
    // A text that is exactly a key's name is that key; other text is typed, and a tab at its end
    // is pressed on its own.
    if (named.contains(keys))
        QTest::keyClick(QApplication::focusWidget(), named[keys]);
    else if (keys.endsWith(u'\t')) {
        typeKeys(keys.chopped(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else
        typeKeys(keys);
    QCOMPARE(cursor(), cell);
    if (!typed.isEmpty()) {
        // The cell and its text are split at the equals sign, so a check can name a cell other
        // than the cursor's.
        const QStringList parts = typed.split(u'=');
        QCOMPARE(at(parts[0]).data().toString(), parts[1]);
    }
}

void tst_Notenspiegel::badCellsAreMarked_data()
{
    QTest::addColumn<QStringList>("maxima");
    // The cells are listed by column from the name on, so the number of the cell looked at also
    // finds its typed text in this list.
    QTest::addColumn<QStringList>("cells");    // the name, then the points or the task cells
    QTest::addColumn<int>("column");           // the cell looked at
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("reason");       // empty: not marked

    const QStringList none;
    const QStringList twoTasks{"10", "10"};
    QTest::newRow("points not readable") << none << QStringList{"Anna", "zwoelf"} << 1 << "nicht lesbar"
                                         << "nicht lesbar";
    QTest::newRow("points negative") << none << QStringList{"Anna", "-1"} << 1 << "negativ" << "negativ";
    QTest::newRow("points above the maximum") << none << QStringList{"Anna", "61"} << 1 << "über dem Maximum"
                                              << "über dem Maximum";
    QTest::newRow("points in order") << none << QStringList{"Anna", "60"} << 1 << "1" << "";
    // No points are no mistake: the grade says that the student is absent, and there is nothing in
    // the cell to mend.
    QTest::newRow("a name without points: absent") << none << QStringList{"Anna", ""} << 1 << "fehlt" << "";
    // The grade names the task, because its column speaks for the whole row. The mark stands in
    // the task's own cell and gives the reason alone.
    QTest::newRow("task not readable") << twoTasks << QStringList{"Anna", "x", "5"} << 1 << "A1 nicht lesbar"
                                       << "nicht lesbar";
    QTest::newRow("task above its maximum") << twoTasks << QStringList{"Anna", "5", "10,5"} << 2
                                            << "A2 über dem Maximum" << "über dem Maximum";
    // 10 equals the maximum and is not marked. 5 + 10 is 15, a 5.
    QTest::newRow("tasks in order") << twoTasks << QStringList{"Anna", "5", "10"} << 2 << "5" << "";
}

// Marked by a colour unlike the selection's, by a sign that needs no colour
// and in words for the mouse and a screen reader; the cell's text, as saved
// and copied, stays as typed.
void tst_Notenspiegel::badCellsAreMarked()
{
    QFETCH(QStringList, maxima);
    QFETCH(QStringList, cells);
    QFETCH(int, column);
    QFETCH(QString, grade);
    QFETCH(QString, reason);
    openList(maxima, {});
    for (int col = 0; col < cells.size(); ++col) {
        if (!cells[col].isEmpty())
            type(0, col, cells[col]);
    }
    // The name and either the tasks with their sum or the points alone come first: column 2
    // without tasks, column 4 with two.
    const int gradeColumn = static_cast<int>(maxima.size()) + 2;
    QTRY_COMPARE(listCell(0, gradeColumn).data().toString(), grade);
    const QModelIndex cell = listCell(0, column);
    const bool marked = !reason.isEmpty();
    QCOMPARE(cell.data().toString(), cells[column]);
    QCOMPARE(!cell.data(Qt::DecorationRole).value<QIcon>().isNull(), marked);
    QCOMPARE(!cell.data(Qt::ToolTipRole).toString().isEmpty(), marked);
    // A reader hears the typed text and the reason, as in "61, über dem Maximum". Without a mark
    // the text is empty, and Qt then reads out what the cell shows.
    QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(),
             marked ? cells[column] + QStringLiteral(", ") + reason : QString());
    QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), marked);
    if (marked) {
        const QColor background = cell.data(Qt::BackgroundRole).value<QBrush>().color();
        QVERIFY(background != window_->palette().color(QPalette::Highlight));
        // It must also differ from the list's plain background, or the colour would be there
        // without being seen.
        QVERIFY(background != window_->palette().color(QPalette::Base));
    }
    window_->btnCopyTable->click();
    const QString copied = QGuiApplication::clipboard()->mimeData()->text();
    // The tab behind the last cell shows that the typed text ends there and that neither the
    // reason nor anything else was added to it.
    QVERIFY2(copied.contains(u'\n' + cells.join(u'\t') + u'\t'), qPrintable(copied));
}

// Forty tasks: every task column shows its header and a value, the list
// scrolls sideways to the cursor, and the maxima's notice keeps one line.
void tst_Notenspiegel::manyTasksStayReadable()
{
    calculate(60);
    open();
    addTasks(QStringList(40, QStringLiteral("10")));
    // Too narrow for forty columns, so the list has to scroll rather than squeeze them.
    window_->resize(760, 560);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // With this many tasks the sum is column 41, after the name in column 0 and the tasks in 1 to
    // 40.
    type(0, 12, QStringLiteral("7,75"));
    QTRY_COMPARE(listCell(0, 41).data().toString(), QStringLiteral("7,75"));
    ClassListView &list = *window_->tblScores;
    const QHeaderView &header = *list.horizontalHeader();
    // Measured in the list's own font, and the captions in the header's, so the check does not
    // depend on the font of the machine.
    const int value = list.fontMetrics().horizontalAdvance(QStringLiteral("7,75"));
    const QStringList captions = headers();
    for (int task = 1; task <= 40; ++task) {
        const int caption = header.fontMetrics().horizontalAdvance(captions[task]);
        // The wider of the two decides: a column has to show its caption with the maximum as well
        // as a value with two decimals.
        QVERIFY2(header.sectionSize(task) >= std::max(caption, value),
                 qPrintable(QStringLiteral("%1: %2").arg(captions[task]).arg(header.sectionSize(task))));
    }
    // A range above 0 means that the columns together are wider than the view. Otherwise the next
    // check would hold without any scrolling.
    QVERIFY(list.horizontalScrollBar()->maximum() > 0);
    list.setCurrentIndex(listCell(0, 40));
    // The whole cell has to lie inside the view, not just its edge. The scrolling may come a
    // little later, so it is awaited.
    QTRY_VERIFY(list.viewport()->rect().contains(list.visualRect(listCell(0, 40))));

    QVERIFY(window_->labTaskNotice->isVisible());
    QCOMPARE(window_->labTaskNotice->text(), QStringLiteral("Die Aufgaben ergeben 400,0 von 60 Punkten."));
    // Less than two lines high means that the text was not wrapped, although forty maxima went
    // into its sum of 400.
    QVERIFY(window_->labTaskNotice->height() < 2 * window_->labTaskNotice->fontMetrics().lineSpacing());
}

QTEST_MAIN(tst_Notenspiegel)
#include "tst_notenspiegel.moc"
