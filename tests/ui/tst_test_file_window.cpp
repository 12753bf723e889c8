// A test as one file, in the window: saved and opened again exactly, also
// when zensurex-calc wrote it; an edited bound kept and said; the question
// before unsaved changes go; a file that cannot be opened leaves the test
// as it was; the recent files; the recovery copy of unsaved changes; a
// dropped file; and a newer version's file, whose unknown lines stay.
#include "notenspiegel_fixture.h"

#include "grade_table_model.h"
#include "guarded.h"
#include "recovery_copy.h"
#include "result_page.h"
#include "test_document_controller.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace zensurex;

// Takes one test through the main window's document handling: typed, saved, opened again,
// replaced, dropped and recovered. markClass() builds the usual class through the controls, test()
// gives the controller that saves and opens, and the results are read back from the table columns,
// the result rows and the bytes of the file. Answers for file dialogs and message boxes are set up
// before the call that opens them, and the boxes shown are collected in order. After startAgain()
// the form is a fresh start, so what a test finds there has come from files or stored settings.
class tst_TestFileWindow : public NotenspiegelFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishWindowTest(); }

    void savedTestOpensAndSavesTheSame();
    void writtenByTheCalculatorSavesTheSame();
    void editedBoundIsKeptAndSaid();
    void unsavedChangesAskFirst_data();
    void unsavedChangesAskFirst();
    void unopenableFileLeavesTheTest();
    void missingRecentFileIsForgotten();
    void unsavedChangesHaveACopy();
    void droppedFileOpens();
    void newerFileOpensAndKeepsWhatItDoesNotKnow();

private:
    TestDocumentController &test() { return form().TestDocument(); }
    // Gives no bytes for a file that cannot be opened, so the tests that look for a certain text
    // in it fail there.
    QByteArray bytesOf(const QString &file) const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // A class of two with two tasks, typed as a teacher does.
    void markClass()
    {
        // 60 points in all, matched by the two tasks of 30 below. Ben's second score stays empty
        // on purpose, so the class holds an unfinished row as well.
        calculate(60);
        open();
        addTasks({QStringLiteral("30"), QStringLiteral("30")});
        window_->edtTitle->setText(QStringLiteral("Probe 7b"));
        type(0, 0, QStringLiteral("Anna"));
        type(0, 1, QStringLiteral("25"));
        type(0, 2, QStringLiteral("27,5"));
        type(1, 0, QStringLiteral("Ben"));
        type(1, 1, QStringLiteral("12"));
        // The grade follows the typing with a delay. Waiting for it means that callers start from
        // a calculated class: 25 + 27,5 = 52,5 of 60 points is a 1.
        QTRY_COMPARE(column(4).value(0), QStringLiteral("1"));
    }
};

void tst_TestFileWindow::savedTestOpensAndSavesTheSame()
{
    markClass();
    const QString file = files.filePath(QStringLiteral("probe.arbeit"));
    answerFileDialogs(file);
    QVERIFY(test().SaveTest());
    QTRY_COMPARE(form().windowTitle(), QStringLiteral("Probe 7b[*] – Zensurex"));
    QVERIFY(!form().isWindowModified());
    const QByteArray saved = bytesOf(file);
    // A student's line holds the name, the sum, the grade and then the scores, separated by tabs.
    // The sum 52,5 is stored although it follows from 25 and 27,5.
    QVERIFY2(saved.contains("Anna\t52,5\t1\t25\t27,5\n"), saved.constData());
    const std::vector<GradeRowText> rows = form().ResultRows();
    const QStringList grades = column(4);

    startAgain();
    RunGuarded([&] { test().OpenFile(file); });
    // The pointer from before the restart belongs to the old form, so the window has to be looked
    // up again before column() can be used.
    window_ = form().findChild<NotenspiegelWindow *>();
    QVERIFY(window_ && window_->isVisible());
    QCOMPARE(form().ResultRows(), rows);
    QTRY_COMPARE(column(4), grades);
    // The flag settles after loading. It is awaited before saving, so that the load itself is
    // shown not to count as a change.
    QTRY_VERIFY(!form().isWindowModified());
    QVERIFY(test().SaveTest());
    QCOMPARE(bytesOf(file), saved);
    // No box came up that the test had not announced.
    QVERIFY(unexpected.isEmpty());
}

void tst_TestFileWindow::writtenByTheCalculatorSavesTheSame()
{
    // The heading carries the points of each task, 40 and 20. Ben's "x" puts an entry that is no
    // number into the file.
    const QString scores = fileWith(QStringLiteral("klasse.csv"), "Name;A1 (40);A2 (20)\nAnna;30;15\nBen;10,5;x\n");
    const QString file = files.filePath(QStringLiteral("calc.arbeit"));
    QProcess calc;
    // The calculator runs as a process of its own and takes its locale from the environment. The
    // German one is set so that "10,5" is read as a decimal and the file matches what the window
    // writes.
    calc.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        return environment;
    }());
    calc.start(QStringLiteral(ZENSUREX_CALC), {"--plus-minus", "--scores", scores, "--write-test", file, "--title", "Probe"});
    QVERIFY(calc.waitForFinished());
    // Checked before the file is read, so a failed run is reported as such and not as differing
    // bytes.
    QCOMPARE(calc.exitCode(), 0);
    const QByteArray written = bytesOf(file);

    RunGuarded([&] { test().OpenFile(file); });
    QVERIFY(unexpected.isEmpty());
    window_ = form().findChild<NotenspiegelWindow *>();
    QTRY_VERIFY(!form().isWindowModified());
    form().TestDocument().FinishRecoveryCopy();
    QVERIFY(test().SaveTest());
    // Both programs have to write the same form to the byte; a difference in order or number
    // format on either side fails here.
    QCOMPARE(bytesOf(file), written);
}

void tst_TestFileWindow::editedBoundIsKeptAndSaid()
{
    calculate(60);
    // setCell() takes the column first: column 1 is the lower bound and row 2 the grade 2. The
    // padding belongs to the text of the cell.
    form().Result().tblResult->setCell(1, 2, QStringLiteral("  49,0"));   // grade 2 from 49 instead of 40,5
    const std::vector<GradeRowText> edited = form().ResultRows();
    const QString file = files.filePath(QStringLiteral("hand.arbeit"));
    answerFileDialogs(file);
    QVERIFY(test().SaveTestAs());

    startAgain();
    RunGuarded([&] { test().OpenFile(file); });
    // The rows must be the edited ones. A key calculated anew from the settings would bring back
    // the old bound.
    QCOMPARE(form().ResultRows(), edited);
    QVERIFY(form().Result().labKeyNotice->isVisibleTo(&form()));
    QVERIFY2(form().Result().labKeyNotice->text().contains(QStringLiteral("von Hand")), qPrintable(form().Result().labKeyNotice->text()));
    // A new calculation replaces the edited key, so both the notice and the edited bound have to
    // go.
    form().btnCalculate->click();
    QVERIFY(!form().Result().labKeyNotice->isVisibleTo(&form()));
    QVERIFY(form().ResultRows() != edited);
}

void tst_TestFileWindow::unsavedChangesAskFirst_data()
{
    // The button travels as an int and is cast back in the test, which spares registering the enum
    // for the data table.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("newTest");   // the list is empty afterwards
    QTest::addColumn<bool>("saved");
    QTest::newRow("Ja saves, then a new test") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("Nein drops the changes") << int(QMessageBox::No) << true << false;
    // Cancel stops the whole action: nothing is written and the class stays, still unsaved.
    QTest::newRow("Abbrechen keeps the test") << int(QMessageBox::Cancel) << false << false;
}

void tst_TestFileWindow::unsavedChangesAskFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, newTest);
    QFETCH(bool, saved);
    markClass();
    QTRY_VERIFY(form().isWindowModified());
    // Each answer gets a file name of its own, so a file from one row cannot pass for the result
    // of another.
    const QString file = files.filePath(QString::number(answer) + QStringLiteral(".arbeit"));
    // Set for all three answers, though just "Ja" leads to a file. For the other two, the check
    // that no file exists shows that none was written.
    answerFileDialogs(file);
    expectBox(QMessageBox::StandardButton(answer));
    form().mniNew->trigger();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Änderungen an der Arbeit „Probe 7b“ speichern?"));
    QCOMPARE(column(0).value(0), newTest ? QString() : QStringLiteral("Anna"));
    QCOMPARE(QFile::exists(file), saved);
    // After "Ja" and "Nein" an empty test without changes is open; after "Abbrechen" the old one
    // is still modified.
    QTRY_COMPARE(form().isWindowModified(), !newTest);
}

void tst_TestFileWindow::unopenableFileLeavesTheTest()
{
    markClass();
    // Begins like a good file and breaks off in the title line, without the closing "[Ende]" that
    // the file in newerFileOpensAndKeepsWhatItDoesNotKnow() has.
    const QString file = fileWith(QStringLiteral("kaputt.arbeit"), "Zensurex-Arbeit 1\nTitel=abgeschnitten");
    expectBox(QMessageBox::No);   // the unsaved class: not saved
    expectBox(QMessageBox::Ok);   // the error box, as the menu's boundary shows it
    RunGuarded([&] { test().OpenFile(file); });
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[1].text.contains(QDir::toNativeSeparators(file)), qPrintable(boxes[1].text));
    QVERIFY2(boxes[1].text.contains(QStringLiteral("unvollständig")), qPrintable(boxes[1].text));
    // The class is still there although saving was declined: the old test is given up once the new
    // one has been read, not before.
    QCOMPARE(column(0).value(0), QStringLiteral("Anna"));
    QTRY_VERIFY(form().isWindowModified());
}

void tst_TestFileWindow::missingRecentFileIsForgotten()
{
    calculate(60);
    const QString file = files.filePath(QStringLiteral("weg.arbeit"));
    answerFileDialogs(file);
    QVERIFY(test().SaveTestAs());
    // Saving under a name is enough to enter the file in the menu; it need not have been opened.
    QCOMPARE(test().RecentMenu()->actions().size(), 1);
    QVERIFY(QFile::remove(file));
    expectBox(QMessageBox::Ok);
    test().RecentMenu()->actions().front()->trigger();
    QVERIFY2(boxes.back().text.contains(QStringLiteral("gibt es nicht mehr")), qPrintable(boxes.back().text));
    QVERIFY(test().RecentMenu()->actions().isEmpty());
    // Started again to see that the entry was also removed from what is stored, not just from the
    // open menu.
    startAgain();
    QVERIFY(test().RecentMenu()->actions().isEmpty());
}

void tst_TestFileWindow::unsavedChangesHaveACopy()
{
    markClass();
    // Reads the folder anew at each call, so that QTRY_COMPARE can wait for the copy to appear.
    const auto copies = [] { return QDir(RecoveryFolder()).entryList({QStringLiteral("*.arbeit")}, QDir::Files); };
    QTRY_COMPARE(copies().size(), 1);
    // The copy is finished before it is read, since a file name in the folder does not yet mean
    // that all of its content is there.
    test().FinishRecoveryCopy();
    const QByteArray copy = bytesOf(RecoveryFolder() + u'/' + copies().front());
    QVERIFY2(copy.contains("Ben\t"), copy.constData());
    const QString file = files.filePath(QStringLiteral("gerettet.arbeit"));
    answerFileDialogs(file);
    QVERIFY(test().SaveTest());
    test().FinishRecoveryCopy();
    // Once the test is saved under its own name, the copy has no more use and must be gone, or it
    // would be taken for unsaved work.
    QCOMPARE(copies(), QStringList());
}

void tst_TestFileWindow::droppedFileOpens()
{
    calculate(60);
    const QString file = files.filePath(QStringLiteral("abgelegt.arbeit"));
    answerFileDialogs(file);
    QVERIFY(test().SaveTestAs());
    // After the restart no file is open, so the name found at the end must come from the drop.
    startAgain();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // Qt offers a drop to a widget that has accepted the entering drag, so that is checked first.
    // Both events hold a pointer to the data, which therefore has to outlive them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &drop);
    // Waited for, as the file need not be open yet when the drop event returns.
    QTRY_COMPARE(test().FileName(), file);
    // This test has no title, so the window shows the file name in its place.
    QCOMPARE(form().windowTitle(), QStringLiteral("abgelegt.arbeit[*] – Zensurex"));
}

void tst_TestFileWindow::newerFileOpensAndKeepsWhatItDoesNotKnow()
{
    // A higher version number and a key this version does not know, closed properly with "[Ende]",
    // so the file is newer but not damaged.
    const QString file = fileWith(QStringLiteral("neuer.arbeit"), "Zensurex-Arbeit 2\nFarbe=blau\n[Ende]\n");
    expectBox(QMessageBox::Ok);
    RunGuarded([&] { test().OpenFile(file); });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.contains(QStringLiteral("neueren Version")), qPrintable(boxes[0].text));
    QVERIFY(test().SaveTest());
    const QByteArray saved = bytesOf(file);
    // The version must stay 2 and the unknown line must come back whole. The line breaks around it
    // make sure it is not just part of another line.
    QVERIFY2(saved.startsWith("Zensurex-Arbeit 2\n") && saved.contains("\nFarbe=blau\n"), saved.constData());
}

QTEST_MAIN(tst_TestFileWindow)
#include "tst_test_file_window.moc"
