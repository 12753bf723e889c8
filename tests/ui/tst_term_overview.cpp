// The term overview's window: typed marks and the means, the band and the
// decided grade they mark; an unreadable mark; the copy and the PDF file;
// weighted categories and joined names;
// saved and opened again to the same bytes; a linked test followed when it
// is saved again and said when it is gone; a file that is no overview
// refused with the open one kept; the question before unsaved changes go;
// and F7 in the main window.
#include "ui_fixture.h"

#include "design_colors.h"
#include "guarded.h"
#include "help_page.h"
#include "term_window.h"
#include "test_file.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTableWidget>
#include <QFont>
#include <QTest>
#ifdef ZENSUREX_PYTHON
#include "xlsx_read_back.h"
#include <QJsonObject>
#endif

using namespace zensurex;

// Drives the term overview window through the form of the fixture and checks what its table, files
// and notices show. Most tests begin with startTyped(), which puts a known overview straight into
// the model; type() then enters marks by row and column, and cell() reads back what the table
// would display, colour or explain. File dialogs and message boxes block the call that opens them,
// so their answers are set up with answerFileDialogs() and expectBox() before that call. Files go
// to the fixture's folder, and changes that arrive through the event loop are awaited with the
// QTRY macros.
class tst_TermOverview : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void meansBandAndDecidedAreShown_data();
    void meansBandAndDecidedAreShown();
    void unreadableMarkIsMarked();
    void copyAndPdfCarryTheTable();
    void workbookHoldsTheTableAndTheWeights();
    void categoriesWeighTheMean();
    void nearNamesAreJoined();
    void savedAndOpenedGivesTheSameBytes();
    void linkedTestIsFollowedAndMissedWhenGone();
    void unreadableFileIsRefused();
    void unsavedChangesAskBeforeClosing();
    void mainWindowOpensTheOverview();

private:
    // Asks the form on every call and keeps no pointer, so that the tests may go on using window()
    // and model() after startAgain().
    TermWindow &window() { return form().TermOverviewWindow(); }
    TermModel &model() { return window().Model(); }
    // Two categories alike, one typed column each, three students, no marks yet.
    void startTyped()
    {
        // NewTermOverview() supplies what is not set below, among it the two categories that
        // copyAndPdfCarryTheTable() expects by name and the band that
        // meansBandAndDecidedAreShown() relies on. A change of those defaults shows up in these
        // tests.
        TermOverview overview = NewTermOverview();
        // This scale lets marks such as "2-" count, which the tests type and expect as 2,30.
        overview.scale = TermScale::GradesWithTendencies;
        // The number after the title is the index of the category: the first column counts for
        // category 0, the second for category 1. With one column in each, a mark is also the mean
        // of its category.
        overview.assessments = {{"Klassenarbeit", 0, Rational(1), ""}, {"Mündlich", 1, Rational(1), ""}};
        // The inner list holds one mark for each assessment, in the order of the assessments, so
        // its length has to follow if a column is added above.
        overview.students = {{"Anna", {"", ""}, "", {}}, {"Ben", {"", ""}, "", {}}, {"Cara", {"", ""}, "", {}}};
        model().SetOverview(overview);
    }
    // Enters a mark as an edit in the table would. Column 0 is the name, so the first assessment
    // is column 1. A failed QVERIFY here returns from this helper only; the test is marked as
    // failed but goes on.
    void type(int row, int column, const QString &text)
    {
        QVERIFY(model().setData(model().index(row, column), text, Qt::EditRole));
    }
    // A role without data comes back as an invalid QVariant: toString() then gives an empty text
    // and isValid() false, which the tests use to say that a cell has no colour or no tip.
    QVariant cell(int row, int column, int role = Qt::DisplayRole)
    {
        return model().index(row, column).data(role);
    }
    // Expected numbers are written with a comma and turned to the model's separator, so "2,50" is
    // compared as "2.50" where that is a point. Every comma in the text is replaced, so it suits
    // texts whose commas are all decimal ones.
    QString decimal(const char *text)
    {
        return QString::fromLatin1(text).replace(u',', QChar::fromLatin1(model().DecimalSeparator()));
    }
    // Writes a test file from pairs of name and grade. Students and grades are two lists matched
    // by position, so both must grow in the same step. The title set here is the one the linked
    // column shows as its heading.
    void writeTest(const QString &file, const std::vector<std::pair<std::string, std::string>> &grades)
    {
        TestDocument test;
        test.classList.title = "1. Klassenarbeit";
        for (const auto &[name, grade] : grades) {
            test.classList.students.push_back({name, "10", {}});
            test.grades.push_back(grade);
        }
        WriteTestFile(file, test);
    }
    // A file that cannot be opened reads as empty, without a failure of its own.
    QByteArray bytesOf(const QString &file) const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

// Each row gives the marks for one student and what the mean cell and the decided cell must then
// show. The three flags are independent signs, each checked on its own in the test.
void tst_TermOverview::meansBandAndDecidedAreShown_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("oral");
    QTest::addColumn<QString>("decided");
    QTest::addColumn<QString>("mean");
    QTest::addColumn<bool>("band");       // the teacher decides
    QTest::addColumn<bool>("missing");    // computed from one category
    QTest::addColumn<bool>("differs");    // the decided grade is not the suggestion
    // (2 + 2) / 2 = 2,00 lies on a grade, so nothing is left to the teacher.
    QTest::newRow("clear mean") << "2" << "2" << "" << "2,00" << false << false << false;
    // (2 + 3) / 2 = 2,50 lies between two grades, inside the band.
    QTest::newRow("in the band") << "2" << "3" << "" << "2,50" << true << false << false;
    // "2-" counts as 2,3 and not as 2, so the mean of the two is 2,30, still outside the band.
    QTest::newRow("tendencies") << "2-" << "2-" << "" << "2,30" << false << false << false;
    // An empty mark leaves its category out of the mean. Counted as 0 it would give 2,00 here.
    QTest::newRow("one category only") << "" << "4" << "" << "4,00" << false << true << false;
    // "fehlt" is a known word and acts like an empty mark: the mean is the 1 of the other
    // category, with the same hint that something is missing.
    QTest::newRow("absent counts not") << "fehlt" << "1" << "" << "1,00" << false << true << false;
    QTest::newRow("decided as suggested") << "2" << "2" << "2" << "2,00" << false << false << false;
    // The marks suggest 2 and the teacher decides 3: the decided grade is set off, while the mean
    // stays at 2,00.
    QTest::newRow("decided otherwise") << "2" << "2" << "3" << "2,00" << false << false << true;
}

void tst_TermOverview::meansBandAndDecidedAreShown()
{
    QFETCH(QString, written);
    QFETCH(QString, oral);
    QFETCH(QString, decided);
    QFETCH(QString, mean);
    QFETCH(bool, band);
    QFETCH(bool, missing);
    QFETCH(bool, differs);
    startTyped();
    // The marks go to the middle row, so that row 0 can show at the end that nothing spilled over
    // to another student.
    type(1, 1, written);
    type(1, 2, oral);
    type(1, model().DecidedColumn(), decided);
    QCOMPARE(cell(1, model().MeanColumn()).toString(), decimal(qPrintable(mean)));
    // A suggestion inside the band ends in a question mark. The same state must also give the mean
    // cell a background and a sentence in its tip, so all three are compared with the one flag.
    const QString suggestion = cell(1, model().SuggestedColumn()).toString();
    QCOMPARE(suggestion.endsWith(u'?'), band);
    QCOMPARE(cell(1, model().MeanColumn(), Qt::BackgroundRole).isValid(), band);
    QCOMPARE(cell(1, model().MeanColumn(), Qt::ToolTipRole).toString().contains(QStringLiteral("Sie entscheiden")), band);
    QCOMPARE(cell(1, model().MeanColumn(), Qt::ToolTipRole).toString().contains(QStringLiteral("aus dem Vorhandenen")),
             missing);
    // A cell without emphasis may return no font at all. The validity is asked first, since
    // value<QFont>() on an invalid variant gives a default font that says nothing about the cell.
    const QVariant font = cell(1, model().DecidedColumn(), Qt::FontRole);
    QCOMPARE(font.isValid() && font.value<QFont>().bold(), differs);
    QCOMPARE(cell(1, model().DecidedColumn(), Qt::ToolTipRole).toString().startsWith(QStringLiteral("Weicht vom Vorschlag")),
             differs);
    // The others stay without marks.
    QCOMPARE(cell(0, model().MeanColumn()).toString(), QString());
}

void tst_TermOverview::unreadableMarkIsMarked()
{
    startTyped();
    type(0, 1, QStringLiteral("2"));
    type(0, 2, QStringLiteral("zwei"));
    // The colour depends on the palette, so the expected brush is worked out from the palette of
    // this window and not written as a fixed colour.
    QCOMPARE(cell(0, 2, Qt::BackgroundRole).value<QBrush>(), QBrush(ProblemBackground(window().palette())));
    QVERIFY(cell(0, 2, Qt::ToolTipRole).toString().startsWith(QStringLiteral("Diese Note zählt nicht")));
    QCOMPARE(cell(0, 2).toString(), QStringLiteral("zwei"));   // kept as typed
    // The readable mark beside it stays plain: the sign belongs to the cell, not to the row.
    QVERIFY(!cell(0, 1, Qt::BackgroundRole).isValid());
}

void tst_TermOverview::copyAndPdfCarryTheTable()
{
    startTyped();
    type(0, 1, QStringLiteral("2"));
    type(0, 2, QStringLiteral("3"));
    window().Copy();
    // The copy is plain text with a line for each row and a tab between cells, which is what
    // spreadsheets take when pasted.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // value(0) gives an empty text if the line is missing, so a failed copy ends in a readable
    // comparison and not in an index out of range. The tabs become bars to keep the expected text
    // legible.
    QCOMPARE(lines.value(0).split(u'\t').join(u'|'),
             QStringLiteral("Name|Klassenarbeit|Mündlich|Schriftlich|Sonstige Leistungen|Schnitt|Vorschlag|Zeugnisnote"));
    // Compared up to the mean: name, two marks, two category means and (2 + 3) / 2 = 2,50. The
    // suggestion and the decided grade are cut off by mid(0, 6).
    QCOMPARE(lines.value(1).split(u'\t').mid(0, 6).join(u'|'), decimal("Anna|2|3|2,00|3,00|2,50"));

    // The umlaut in the name also takes a path outside ASCII through the dialog and the writer.
    const QString pdf = files.filePath(QStringLiteral("übersicht.pdf"));
    answerFileDialogs(pdf);
    window().SavePdf();
    // Looks at the signature at the start of the file, not at the pages. A file that was never
    // written reads as empty and fails here too.
    QVERIFY(bytesOf(pdf).startsWith("%PDF"));
}

void tst_TermOverview::workbookHoldsTheTableAndTheWeights()
{
#ifdef ZENSUREX_PYTHON
    startTyped();
    type(0, 1, QStringLiteral("2-"));
    // Typed as a mark, this looks like a formula to a spreadsheet. It has to arrive as text, and
    // as it is no readable mark it must not enter the mean.
    type(0, 2, QStringLiteral("=1+1"));
    const QString file = files.filePath(QStringLiteral("übersicht.xlsx"));
    answerFileDialogs(file);
    window().SaveWorkbook();
    const QJsonArray sheets = ReadXlsxBack(file);
    // QCOMPARE leaves the test when the count differs, so the indexing of both sheets below stays
    // in range.
    QCOMPARE(sheets.size(), 2);
    const QJsonObject overview = sheets[0].toObject();
    QCOMPARE(overview[QStringLiteral("name")].toString(), QStringLiteral("Übersicht"));
    const QJsonArray rows = overview[QStringLiteral("rows")].toArray();
    // A cell read back is a pair, the kind first ("s" for text, "n" for a number) and then the
    // value. Row 0 holds the headings, so Anna is row 1.
    const auto at = [&](int row, int col) { return rows[row].toArray()[col].toArray(); };
    QCOMPARE(at(0, 0)[1].toString(), QStringLiteral("Name"));
    // Marks are text, whatever they look like; the means are numbers.
    QCOMPARE(at(1, 1)[0].toString(), QStringLiteral("s"));
    QCOMPARE(at(1, 1)[1].toString(), QStringLiteral("2-"));
    QCOMPARE(at(1, 2)[0].toString(), QStringLiteral("s"));
    QCOMPARE(at(1, 2)[1].toString(), QStringLiteral("=1+1"));
    QCOMPARE(at(1, 3)[0].toString(), QStringLiteral("n"));
    // "2-" counts as 2.3 and "=1+1" counts not at all, so the mean of the written category is 2.3.
    QCOMPARE(at(1, 3)[1].toDouble(), 2.3);
    const QJsonObject weights = sheets[1].toObject();
    QCOMPARE(weights[QStringLiteral("name")].toString(), QStringLiteral("Gewichte"));
    QCOMPARE(weights[QStringLiteral("rows")].toArray()[1].toArray()[0].toArray()[1].toString(),
             QStringLiteral("Schriftlich"));
#else
    QSKIP("openpyxl reads the workbook back on Linux");
#endif
}

void tst_TermOverview::categoriesWeighTheMean()
{
    startTyped();
    type(0, 1, QStringLiteral("2"));
    type(0, 2, QStringLiteral("3"));
    // Both categories weigh the same at first. This pins the starting value, so that the 2,33
    // below can come from the new weight alone.
    QCOMPARE(cell(0, model().MeanColumn()).toString(), decimal("2,50"));
    // "Kategorien und Einstellungen…": the written work counts twice, the band shrinks.
    answerFileDialogs({}, nullptr, [](QDialog &dialog) {
        auto *categories = dialog.findChild<QTableWidget *>(QStringLiteral("tblCategories"));
        auto *bandTo = dialog.findChild<QSpinBox *>(QStringLiteral("spnBandTo"));
        // If a control was renamed, the dialog is rejected and the comparisons after it fail,
        // where a null pointer would crash the whole run.
        if (!categories || !bandTo)
            return int(QDialog::Rejected);
        // Row 0 is the first category, the written work, and column 1 its weight.
        categories->item(0, 1)->setText(QStringLiteral("2"));
        bandTo->setValue(49);
        return int(QDialog::Accepted);
    });
    window().EditSettings();
    QCOMPARE(model().Overview().categories.front().weight, Rational(2));
    // (2 × 2 + 1 × 3) / 3 = 7 / 3, shown as 2,33.
    QCOMPARE(cell(0, model().MeanColumn()).toString(), decimal("2,33"));
    QCOMPARE(model().Overview().bandTo, 49);
    QVERIFY(!cell(0, model().SuggestedColumn()).toString().endsWith(u'?'));
}

void tst_TermOverview::nearNamesAreJoined()
{
    startTyped();
    // The students are replaced within the model. Each of the two has a mark where the other has
    // none, so the joined row can take both without a conflict.
    model().Change([](TermOverview &overview) {
        overview.students = {{"Müller, J.", {"2", ""}, "", {}}, {"Müller, Jürgen", {"", "3"}, "", {}}};
    });
    // Accepts the one dialog meant here, known by its title, and rejects every other, so an
    // unexpected dialog cannot be agreed to unseen.
    answerFileDialogs({}, nullptr, [](QDialog &dialog) { return dialog.windowTitle() == "Namen zusammenführen"
                                                                   ? int(QDialog::Accepted)
                                                                   : int(QDialog::Rejected); });
    window().JoinNames();
    // One row is left with the 2 of the first and the 3 of the second, each in its own column.
    QCOMPARE(model().rowCount(), 1);
    QCOMPARE(cell(0, 1).toString(), QStringLiteral("2"));
    QCOMPARE(cell(0, 2).toString(), QStringLiteral("3"));
    // Nothing near is left: a word says so.
    expectBox(QMessageBox::Ok);
    window().JoinNames();
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("Keine Namen")));
}

void tst_TermOverview::savedAndOpenedGivesTheSameBytes()
{
    startTyped();
    window().edtTitle->setText(QStringLiteral("Deutsch 8a"));
    // setText() does not emit textEdited, which QLineEdit keeps for input by the user. It is
    // emitted by hand so that the title counts as typed.
    emit window().edtTitle->textEdited(window().edtTitle->text());
    type(0, 1, QStringLiteral("2-"));
    type(0, 2, QStringLiteral("1"));
    // A word in place of a mark and a row with an empty column have to survive the file as well.
    type(2, 2, QStringLiteral("fehlt"));
    type(0, model().DecidedColumn(), QStringLiteral("2"));
    const QString file = files.filePath(QStringLiteral("deutsch.uebersicht"));
    answerFileDialogs(file);
    QVERIFY(window().Save());
    // windowTitle() returns the title with its "[*]", the place where Qt puts the sign for unsaved
    // changes, so it is part of the expected text whether or not there are any.
    QTRY_COMPARE(window().windowTitle(), QStringLiteral("Übersicht – Deutsch 8a[*]"));
    QVERIFY(!window().isWindowModified());
    const QByteArray saved = bytesOf(file);
    // A copy of the overview, to compare with after the restart; the bytes alone would not show
    // that reading understood them.
    const TermOverview shown = model().Overview();

    startAgain();
    // RunGuarded turns an error while opening into a message box, as unreadableFileIsRefused()
    // relies on.
    RunGuarded([&] { window().OpenFile(file); });
    QVERIFY(model().Overview() == shown);
    QCOMPARE(window().edtTitle->text(), QStringLiteral("Deutsch 8a"));
    QTRY_VERIFY(!window().isWindowModified());
    // Nothing was edited since opening. A changed order or another spelling of a number would show
    // in the bytes even where the overview compares equal.
    QVERIFY(window().Save());
    QCOMPARE(bytesOf(file), saved);
}

void tst_TermOverview::linkedTestIsFollowedAndMissedWhenGone()
{
    // The test lies in the folder where the overview is saved later, which is why the link can
    // become a bare file name.
    const QString test = files.filePath(QStringLiteral("ka1.arbeit"));
    writeTest(test, {{"Anna", "2"}, {"Ben", "4"}});
    // The file dialog picks the test; the column dialog is taken as offered.
    answerFileDialogs(test, nullptr, [](QDialog &) { return int(QDialog::Accepted); });
    window().AddTests();
    QCOMPARE(model().Overview().assessments.size(), std::size_t(1));
    QCOMPARE(model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("1. Klassenarbeit"));
    // startTyped() is not called here, so both rows come from the students of the linked test.
    QCOMPARE(model().rowCount(), 2);
    QCOMPARE(cell(0, 1).toString(), QStringLiteral("2"));
    // The marks of a linked column belong to the test file. An edit here would be lost at the next
    // change of that file, so the cells are locked.
    QVERIFY(!(model().flags(model().index(0, 1)) & Qt::ItemIsEditable));
    const QString file = files.filePath(QStringLiteral("klasse.uebersicht"));
    answerFileDialogs(file);
    QVERIFY(window().SaveAs());
    // Once the overview has a place of its own, the link is kept relative to it, so both files can
    // be moved together.
    QCOMPARE(model().Overview().assessments.front().testFile, "ka1.arbeit");

    // Saved again in one piece, as the main window or zensurex-calc save it.
    writeTest(test, {{"Anna", "1"}, {"Ben", "4"}, {"Cara", "3"}});
    // The change is noticed through the event loop, so the comparison is repeated until it holds
    // or the time runs out.
    QTRY_COMPARE(cell(0, 1).toString(), QStringLiteral("1"));
    // A student new in the test gets a row too, not just new marks for the known ones.
    QTRY_COMPARE(model().rowCount(), 3);
    // A second rewrite shows that the link is still followed after the file was replaced once.
    writeTest(test, {{"Anna", "1-"}, {"Ben", "4"}, {"Cara", "3"}});
    QTRY_COMPARE(cell(0, 1).toString(), QStringLiteral("1-"));

    QVERIFY(QFile::remove(test));
    // isVisibleTo() asks whether the notice would show together with its window. The test does not
    // show the window itself, so isVisible() would not do.
    QTRY_VERIFY(window().labNotice->isVisibleTo(&window()));
    QCOMPARE(window().labNotice->text(),
             QStringLiteral("Arbeit „ka1.arbeit“ nicht gefunden – die gespeicherten Noten bleiben."));
    // Losing the file does not take the marks away: the last one read is still there.
    QCOMPARE(cell(0, 1).toString(), QStringLiteral("1-"));
}

void tst_TermOverview::unreadableFileIsRefused()
{
    startTyped();
    type(0, 1, QStringLiteral("3"));
    const TermOverview before = model().Overview();
    const QString broken = files.filePath(QStringLiteral("kaputt.uebersicht"));
    // The ending is right and the content is not, so the refusal has to come from reading the
    // file.
    QFile out(broken);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("Name;Note\nAnna;2\n");
    out.close();
    // The boxes are answered in this order: first the question about the unsaved mark, then the
    // error. Both must be set up before OpenFile() is called.
    expectBox(QMessageBox::No);   // the question for the unsaved mark: go on without saving
    expectBox(QMessageBox::Ok);
    RunGuarded([&] { window().OpenFile(broken); });
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die Übersicht „%1“ kann nicht geöffnet werden: ")
                                              .arg(QDir::toNativeSeparators(broken))),
             qPrintable(boxes.last().text));
    // "No" to saving does not yet give up the open overview: it must still be there when the new
    // file fails to load.
    QVERIFY(model().Overview() == before);
    // The name of the refused file is not taken over, so a later save cannot write over it.
    QVERIFY(window().FileName().isEmpty());
}

void tst_TermOverview::unsavedChangesAskBeforeClosing()
{
    // Shown first, as closing is judged by whether the window stays visible.
    window().show();
    startTyped();
    type(0, 1, QStringLiteral("3"));
    expectBox(QMessageBox::Cancel);
    // close() returns false when the window refuses, here because the question was answered with
    // Cancel.
    QVERIFY(!window().close());
    QVERIFY(window().isVisible());
    QCOMPARE(boxes.last().text, QStringLiteral("Änderungen an der neuen Übersicht speichern?"));
    expectBox(QMessageBox::No);
    QVERIFY(window().close());
}

void tst_TermOverview::mainWindowOpensTheOverview()
{
    QCOMPARE(form().mniTermOverview->shortcut(), QKeySequence(Qt::Key_F7));
    form().mniTermOverview->trigger();
    // Asked before the first call of window() in this test, so it is the menu item and not that
    // accessor that must have brought the window up.
    QVERIFY(form().ExistingTermOverviewWindow());
    QVERIFY(window().isVisible());
    QCOMPARE(window().windowTitle(), QStringLiteral("Übersicht[*]"));

    // F1 there shows the main window's help on the overview.
    QApplication::setActiveWindow(&window());
    // Waits until the window is active, so that the key press and the shortcut of F1 meet the
    // overview and not the main window.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(window().tblTerm, Qt::Key_F1);
    QCOMPARE(form().pcMain->currentWidget(), form().tabHelp);
    QCOMPARE(form().Help().pcHelp->tabText(form().Help().pcHelp->currentIndex()), QStringLiteral("Übersicht"));
}

QTEST_MAIN(tst_TermOverview)
#include "tst_term_overview.moc"
