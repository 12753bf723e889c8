// The window's print and copy commands: the print-size items and their
// marks, what the printout reads from tblResult, the confirmation and the
// error of the print command, and what the two copy commands put on the
// clipboard. No test here reaches a real printer: the tests' print system
// address leads nowhere, so there is no default queue.
#include "ui_fixture.h"

#include "print_size.h"
#include "printable_grade_table.h"
#include "result_page.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

using namespace zensurex;

namespace {

// Dark pixels of a picture inside rect.
int Ink(const QImage &picture, const QRect &rect)
{
    int dark = 0;
    // QRect's right() and bottom() are the last pixels inside, so both loops include them. The
    // rect must lie within the picture, as pixel() is given each position unchecked.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    return dark;
}

} // namespace

class tst_WindowOutput : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void setPrintSize_data();
    void setPrintSize();
    void printSizeItems_data();
    void printSizeItems();
    void printReadsTheTableAsShown();
    void printCommand_data();
    void printCommand();
    void copyText_data();
    void copyText();
    void copyPicture();
    void copyPictureOfAPageNeverShown();

private:
    std::array<QAction *, 4> items();
    QList<bool> marks();
    void calculate60();
    // Opens the editor of a data cell and types text without committing it.
    QLineEdit *typeIntoCell(int col, int row, const QString &text);
};

// The order is full page, 75%, 50%, 33%. The marks, the captions and PrintSizeItems are all
// matched to these actions by index, so it must stay the same everywhere.
std::array<QAction *, 4> tst_WindowOutput::items()
{
    return {form().mniPrintFullPage, form().mniPrintBig, form().mniPrintMiddle, form().mniPrintSmall};
}

QList<bool> tst_WindowOutput::marks()
{
    QList<bool> checked;
    for (QAction *item : items())
        checked << item->isChecked();
    return checked;
}

void tst_WindowOutput::calculate60()
{
    form().edtMaxPoints->setValue(60);
    form().cbxAdditionalSteps->setChecked(false);   // plain grades, not the first-run plus/minus
    form().btnCalculate->click();
    QCOMPARE(form().Result().tblResult->rowCount(), 7);
}

// Column and row count the table's header as 0, while the model starts at the first data cell: (3,
// 2) becomes index(1, 2). Returns null if no line edit took the focus, so callers check before
// they use it. The typed text stays uncommitted until a caller presses Return.
QLineEdit *tst_WindowOutput::typeIntoCell(int col, int row, const QString &text)
{
    GradeTableView *grid = form().Result().tblResult;
    const QModelIndex index = grid->model()->index(row - 1, col - 1);
    grid->setFocus();
    grid->setCurrentIndex(index);
    grid->edit(index);
    // Opening the editor moves the focus into it, which is how it is found here.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (editor) {
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    return editor;
}

void tst_WindowOutput::setPrintSize_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<bool>>("marked");
    QTest::newRow("1") << 1.0 << QList<bool>{true, false, false, false};
    QTest::newRow("0.75") << 0.75 << QList<bool>{false, true, false, false};
    QTest::newRow("0.5") << 0.5 << QList<bool>{false, false, true, false};
    QTest::newRow("0.33") << 0.33 << QList<bool>{false, false, false, true};
    // A size between the offered ones is kept as it is, but marks no item.
    QTest::newRow("stored 0.6") << 0.6 << QList<bool>{false, false, false, false};
    // The mark needs the exact value: even the next double above 0.33 leaves all four items
    // unmarked.
    QTest::newRow("0.33 plus one unit in the last place") << std::nextafter(0.33, 1.0)
                                                          << QList<bool>{false, false, false, false};
    QTest::newRow("0, the store's value without a key") << 0.0 << QList<bool>{false, false, false, false};
}

void tst_WindowOutput::setPrintSize()
{
    QFETCH(double, value);
    QFETCH(QList<bool>, marked);

    // At start the design value: full page.
    QCOMPARE(form().PrintSize, 1.0);
    QCOMPARE(marks(), (QList<bool>{true, false, false, false}));

    // Overwrites the captions, so that the comparison below shows SetPrintSize writing them anew.
    for (QAction *item : items())
        item->setText(QStringLiteral("x"));
    form().SetPrintSize(value);
    // QCOMPARE allows doubles a tiny relative difference, so it cannot tell 0.33 from its
    // neighbour; the marks on the next line do.
    QCOMPARE(form().PrintSize, value);
    QCOMPARE(marks(), marked);
    const QStringList captions{"Ganze Seite", "75%", "50%", "33%"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(items()[i]->text(), captions[i]);
}

// Three start values for each of the four items give twelve rows. The other item is the next one
// in order, and the last wraps round: (3 + 1) % 4 is 0.
void tst_WindowOutput::printSizeItems_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("startValue");
    for (int item = 0; item < 4; ++item) {
        const QByteArray caption = PrintSizeItems[item].caption;
        QTest::newRow(caption + ", none marked before") << item << 0.6;
        QTest::newRow(caption + ", itself marked before") << item << PrintSizeItems[item].value;
        QTest::newRow(caption + ", another marked before") << item << PrintSizeItems[(item + 1) % 4].value;
    }
}

void tst_WindowOutput::printSizeItems()
{
    QFETCH(int, item);
    QFETCH(double, startValue);

    form().SetPrintSize(startValue);
    // A click as the menu delivers it: Qt would toggle the item's own mark.
    items()[item]->trigger();

    QCOMPARE(form().PrintSize, PrintSizeItems[item].value);
    // Exactly one mark may be left, also when the chosen item was marked before and the click by
    // itself would have cleared it.
    QList<bool> expected{false, false, false, false};
    expected[item] = true;
    QCOMPARE(marks(), expected);
    QVERIFY(boxes.isEmpty());   // it neither prints nor confirms
}

// Builds the printable table while a column is resized and an editor is open, to show that the
// printout follows what is on the screen, not only the committed values.
void tst_WindowOutput::printReadsTheTableAsShown()
{
    calculate60();
    GradeTableView *grid = form().Result().tblResult;
    // The header's sections leave out the fixed "Note" column, so section 2 is the table's column
    // 3.
    grid->horizontalHeader()->resizeSection(2, 180);   // as a drag of the last column's edge
    QLineEdit *editor = typeIntoCell(3, 2, QStringLiteral("nachschreiben"));
    QVERIFY(editor);

    const PrintableGradeTable table(*grid);
    // The text is still only in the editor; the printable table must pick it up from there.
    QCOMPARE(table.Cell(3, 2), QStringLiteral("nachschreiben"));
    QCOMPARE(QApplication::focusWidget(), editor);   // the editor stays open
    QCOMPARE(table.Cell(0, 0), QStringLiteral("Note"));
    QCOMPARE(table.Cell(2, 1), QStringLiteral("  60,0"));
    QCOMPARE(table.ColCount(), 4);
    QCOMPARE(table.RowCount(), 7);
    QCOMPARE(table.FixedCols(), 1);
    QCOMPARE(table.FixedRows(), 1);
    // The first width is that of the fixed "Note" column; the last is the one set by the drag
    // above.
    const QList<int> widths{55, 55, 55, 180};
    for (int col = 0; col < 4; ++col)
        QCOMPARE(table.ColWidth(col), widths[col]);
    for (int row = 0; row < 7; ++row)
        QCOMPARE(table.RowHeight(row), 24);
    const GridFont font = table.Font();
    // At 96 dots per inch, 13 pixels are 13 * 72 / 96 = 9.75 points, rounded to 10.
    QCOMPARE(font.points, 10);   // the page control's 13 pixels
    QVERIFY(font.face.bold());
    QCOMPARE(font.color, grid->palette().color(QPalette::WindowText));
    QCOMPARE(table.Color(), grid->palette().color(QPalette::Base));
    QCOMPARE(table.FixedColor(), grid->palette().color(QPalette::Button));
    QCOMPARE(table.GridLineWidth(), 1);
}

void tst_WindowOutput::printCommand_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    // Shown without an icon and also at print size 0, where nothing is printed: those rows get
    // this confirmation although there is no default printer.
    const QString printed = QStringLiteral("Tabelle wurde an den Drucker weitergeleitet!");
    const QString noPrinter = QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt.");
    // A print size of 0 prints nothing and never asks for the printer.
    QTest::newRow("size 0, button") << "button" << 0.0 << printed << int(QMessageBox::NoIcon);
    QTest::newRow("size 0, Ctrl+P in the points field") << "field" << 0.0 << printed << int(QMessageBox::NoIcon);
    QTest::newRow("size 0, Ctrl+P in a cell editor") << "editor" << 0.0 << printed << int(QMessageBox::NoIcon);
    QTest::newRow("no default printer, button") << "button" << 1.0 << noPrinter << int(QMessageBox::Critical);
    QTest::newRow("no default printer, Ctrl+P") << "field" << 0.33 << noPrinter << int(QMessageBox::Critical);
}

// Runs the command by the button or by Ctrl+P and expects exactly one message box. The shortcut
// must also work while a line edit has the focus, be it the points field or an open cell editor.
void tst_WindowOutput::printCommand()
{
    QFETCH(QString, how);
    QFETCH(double, size);
    QFETCH(QString, text);
    QFETCH(int, icon);

    calculate60();
    form().SetPrintSize(size);
    // The box opens while the click or key press is being handled, so its answer has to be set up
    // first.
    expectBox(QMessageBox::Ok);
    if (how == QStringLiteral("button")) {
        QTest::mouseClick(form().btnPrint, Qt::LeftButton);
    } else {
        // The cell editor is left open with an uncommitted "x" when Ctrl+P arrives.
        QWidget *target = how == QStringLiteral("editor") ? typeIntoCell(3, 1, QStringLiteral("x"))
                                                          : form().edtMaxPoints->findChild<QLineEdit *>();
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
    }

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, QStringLiteral("Zensurex"));
    QCOMPARE(boxes[0].text, text);
    QCOMPARE(int(boxes[0].icon), icon);
    QCOMPARE(boxes[0].buttons, QStringList{"OK"});
    QCOMPARE(form().PrintSize, size);
}

void tst_WindowOutput::copyText_data()
{
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<bool>("cellEdited");
    QTest::addColumn<QString>("how");
    QTest::newRow("before any calculation") << false << false << "menu";
    QTest::newRow("after a calculation, menu") << true << false << "menu";
    QTest::newRow("after a calculation, Ctrl+C in the points field") << true << false << "field";
    QTest::newRow("after a cell was edited") << true << true << "menu";
}

// The copied text comes from the lines of txtPrint, not from the table, so editing a cell must not
// change it.
void tst_WindowOutput::copyText()
{
    QFETCH(bool, calculated);
    QFETCH(bool, cellEdited);
    QFETCH(QString, how);

    // Stays empty without a calculation: the command then still replaces the clipboard, with empty
    // text.
    QString expected;
    if (calculated) {
        calculate60();
        // Every line ends with a carriage return and line feed, the last one too, which join alone
        // would leave out.
        expected = form().Result().txtPrint->lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QVERIFY(expected.startsWith(
            QStringLiteral("\r\n  Gleichverteilte Notenkalkulation...\r\n\r\n  1       50,5 -   60,0\r\n")));
        QVERIFY(expected.endsWith(QStringLiteral("  6        0,0 -   10,0\r\n")));
    }
    if (cellEdited) {
        // Changes the lower limit of grade 1 in the table after expected was taken, so a copy made
        // from the table would show up as a difference.
        QLineEdit *editor = typeIntoCell(1, 1, QStringLiteral("  99,0"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);   // commits once back in the event loop
        QTRY_COMPARE(form().Result().tblResult->cell(1, 1), QStringLiteral("  99,0"));
    }
    // Known old content, so that a command that does nothing cannot pass, not even in the row that
    // expects empty text.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));

    if (how == QStringLiteral("menu")) {
        form().mniCopy->trigger();
    } else {
        QLineEdit *field = form().edtMaxPoints->findChild<QLineEdit *>();
        field->setFocus();
        // With its text selected, the field's own copy would put just the number on the clipboard;
        // the window's command must win over it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    }

    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
    QVERIFY(boxes.isEmpty());
}

// Copies the table twice, with an empty and with a filled remark, and counts dark pixels in that
// one cell.
void tst_WindowOutput::copyPicture()
{
    calculate60();
    GradeTableView *grid = form().Result().tblResult;
    grid->horizontalHeader()->resizeSection(0, 90);   // as a drag of "Von"'s right edge
    // The visible part of the first grade's remark, inside its lines.
    const QModelIndex remark = grid->model()->index(0, 2);
    // visualRect is relative to the viewport, but the picture covers the whole grid, so the
    // rectangle is moved by the viewport's position. It is first cut to the viewport, since the
    // wider column may push part of the cell out of view, and then shrunk by 2 pixels to keep the
    // grid lines out of the count.
    const QRect cell = grid->visualRect(remark)
                           .intersected(grid->viewport()->rect())
                           .translated(grid->viewport()->pos())
                           .adjusted(2, 2, -2, -2);

    form().mniCopyPicture->trigger();
    const QImage before = QGuiApplication::clipboard()->image();
    // The picture has the size of the whole widget, headers included, not just of its cells.
    QCOMPARE(before.size(), grid->size());
    QCOMPARE(Ink(before, cell), 0);   // the remark of the first grade is empty

    QLineEdit *editor = typeIntoCell(3, 1, QStringLiteral("WWWWWWWW"));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid->cell(3, 1), QStringLiteral("WWWWWWWW"));
    grid->clearSelection();   // the selection's colour would count as ink
    // Replaces the first picture, which could otherwise be taken for the result of the second
    // copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    form().mniCopyPicture->trigger();

    const QImage after = QGuiApplication::clipboard()->image();
    QCOMPARE(after.size(), grid->size());
    QVERIFY(Ink(after, cell) > 20);
    // The picture replaces the clipboard's earlier text instead of being added to it.
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
    QVERIFY(boxes.isEmpty());
}

// The result page is page 1 and has not been shown when the command runs, so the table must get
// its final size and look without being on the screen.
void tst_WindowOutput::copyPictureOfAPageNeverShown()
{
    QCOMPARE(form().pcMain->currentIndex(), 0);
    form().mniCopyPicture->trigger();
    const QImage picture = QGuiApplication::clipboard()->image();
    // Copying must not switch the visible page.
    QCOMPARE(form().pcMain->currentIndex(), 0);

    // The page is shown only after the copy was taken; grabbing the table now gives the picture
    // the copy has to match pixel for pixel.
    form().ShowPage(form().pcMain, 1);
    QCOMPARE(picture.size(), form().Result().tblResult->size());
    QCOMPARE(picture, form().Result().tblResult->grab().toImage());
}

QTEST_MAIN(tst_WindowOutput)
#include "tst_window_output.moc"
