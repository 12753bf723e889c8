// The forms' own controls: spin edit, radio group, the grade combo box,
// the grade table view, the link label's click and the one-line label, and
// the conversion of font sizes.
#include "design_fonts.h"
#include "elided_label.h"
#include "grade_combo.h"
#include "grade_table_view.h"
#include "label_click.h"
#include "radio_group.h"
#include "report_edit.h"
#include "spin_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using namespace zensurex;

// Checks the small controls one at a time, without the main window. Values and texts are set
// through the methods of a control or sent as real keys, clicks and accessibility actions, and
// QSignalSpy counts how often the control reports a change. The spies are created after the
// starting state is set, so they count what the tested step causes. Several expectations fix
// limits: numbers out of range, an index past the end, table cells outside the grid, a text too
// long for its label.
class tst_Widgets : public QObject {
    Q_OBJECT

private slots:
    void spinEditValue_data();
    void spinEditValue();
    void spinEditTyping_data();
    void spinEditTyping();
    void spinEditSteps();
    void radioGroupIndex_data();
    void radioGroupIndex();
    void radioGroupChoice_data();
    void radioGroupChoice();
    void comboRefillKeepsTextSilently();
    void reportTextFollowsTheLinesWhenShown();
    void gridCells();
    void gridGeometry();
    void pointSizes_data();
    void pointSizes();
    void labelClick_data();
    void labelClick();
    void elidedLabel_data();
    void elidedLabel();
};

// Text that is not a whole number within the range of int has the value 0. 3000000000 is above
// 2147483647 and so counts like a text without a number; it is not cut to the largest value.
void tst_Widgets::spinEditValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "60" << 60;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("decimal") << "7,5" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("beyond the integer range") << "3000000000" << 0;
}

void tst_Widgets::spinEditValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    SpinEdit edit;
    // setText() goes past the filter for typed keys, so texts can be tried here that typing would
    // not produce.
    edit.findChild<QLineEdit *>()->setText(text);
    QCOMPARE(edit.value(), value);
}

// The filter judges single characters and not the number as a whole: "+-12" gets through although
// it is no number. The last two rows depend on a locale whose decimal separator is the comma.
void tst_Widgets::spinEditTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits and signs") << "+-12" << "+-12";
    QTest::newRow("decimal separator of the locale") << "1,5" << "1,5";
    QTest::newRow("letters refused") << "1a2" << "12";
    QTest::newRow("other separator refused") << "1.5" << "15";
}

void tst_Widgets::spinEditTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    SpinEdit edit;
    QLineEdit *field = edit.findChild<QLineEdit *>();
    // Emptied first, so that a text the control starts with does not mix with the typed one.
    field->clear();
    // The keys arrive one by one. A refused one is dropped and the next still counts, which is how
    // "1a2" becomes "12".
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), text);
}

void tst_Widgets::spinEditSteps()
{
    SpinEdit edit;
    QSignalSpy changes(&edit, &SpinEdit::changed);
    edit.setValue(5);
    edit.setValue(5);   // same text: no change
    QCOMPARE(changes.count(), 1);
    edit.stepBy(1);
    QCOMPARE(edit.value(), 6);
    // Text without a number steps as if it were 0, so one step down gives -1.
    edit.findChild<QLineEdit *>()->setText(QStringLiteral("abc"));
    edit.stepBy(-1);    // from the value 0
    QCOMPARE(edit.value(), -1);
    // A step beyond the largest int must stay there; plain addition would overflow.
    edit.setValue(INT_MAX);
    edit.stepBy(1);
    QCOMPARE(edit.value(), INT_MAX);
}

// "runs" is how often the group reports a new index. Setting the same index again reports nothing.
void tst_Widgets::radioGroupIndex_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("runs");
    QTest::newRow("another item") << 0 << 2 << 2 << 1;
    QTest::newRow("the same item") << 1 << 1 << 1 << 0;
    // An index past the end is taken as the last item: 9 becomes 2 with three items.
    QTest::newRow("past the last item") << 0 << 9 << 2 << 1;
    // 9 is first cut to 2, which is already selected, so there is nothing to report.
    QTest::newRow("past the last, already last") << 2 << 9 << 2 << 0;
    // Clearing the choice changes the index but is not reported. Code that listens to the signal
    // does not learn of it.
    QTest::newRow("none") << 1 << -1 << -1 << 0;
    // Everything below -1 is taken as -1, so the index never holds another negative number.
    QTest::newRow("below -1") << 1 << -5 << -1 << 0;
    QTest::newRow("from none to an item") << -1 << 0 << 0 << 1;
}

void tst_Widgets::radioGroupIndex()
{
    QFETCH(int, from);
    QFETCH(int, set);
    QFETCH(int, index);
    QFETCH(int, runs);
    RadioGroup group;
    group.setItems({"a", "b", "c"});
    // Done before the spy exists, as this step may itself report a change.
    group.setItemIndex(from);
    QSignalSpy changes(&group, &RadioGroup::indexChanged);
    group.setItemIndex(set);
    QCOMPARE(group.itemIndex(), index);
    QCOMPARE(changes.count(), runs);
    // The buttons must agree with the index in every row. With -1 no i matches, so none may be
    // checked.
    const QList<QRadioButton *> buttons = group.findChildren<QRadioButton *>();
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->isChecked(), i == index);
}

void tst_Widgets::radioGroupChoice_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("runs");
    QTest::newRow("click on another item") << "click" << 1 << 1 << 1;
    QTest::newRow("click on the selected item") << "click" << 0 << 0 << 0;
    QTest::newRow("arrow key") << "key" << 0 << 1 << 1;
    QTest::newRow("assistive toggle of another item") << "toggle" << 1 << 1 << 1;
    QTest::newRow("assistive toggle of the selected item") << "toggle" << 0 << 0 << 0;
}

// However an item gets checked, the group follows once.
void tst_Widgets::radioGroupChoice()
{
    QFETCH(QString, how);
    QFETCH(int, item);
    QFETCH(int, index);
    QFETCH(int, runs);
    RadioGroup group;
    group.setItems({"a", "b"});
    // Item 0 is the one selected at the start, so the rows with item 0 try an item that is already
    // chosen.
    group.setItemIndex(0);
    group.resize(150, 80);
    group.show();
    // The window has to be on screen before mouse and keys are sent to its buttons.
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QSignalSpy changes(&group, &RadioGroup::indexChanged);
    QRadioButton *button = group.findChildren<QRadioButton *>().at(item);
    if (how == QStringLiteral("click")) {
        // Six pixels from the left edge hits the round mark of the button, halfway up its height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    } else if (how == QStringLiteral("key")) {
        // For the key, the item is the button that has the focus. The Down key moves the choice on
        // from it, from 0 to 1.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Down);
    } else {
        // Goes the way a screen reader does, through the accessibility interface. This checks a
        // button without a mouse click or a key press.
        QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::toggleAction());
    }
    QCOMPARE(group.itemIndex(), index);
    // Counted exactly: a group that followed both the button and its own index would report one
    // choice twice.
    QCOMPARE(changes.count(), runs);
    const QList<QRadioButton *> buttons = group.findChildren<QRadioButton *>();
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->isChecked(), i == index);
}

void tst_Widgets::comboRefillKeepsTextSilently()
{
    GradeCombo combo;
    // This text is in none of the lists below, so it can only stay if refilling leaves the edit
    // field alone.
    combo.setEditText(QStringLiteral("4+ "));
    QSignalSpy edits(&combo, &GradeCombo::edited);
    // The signal of QComboBox itself is watched too, since listeners may be connected to it and
    // not to edited().
    QSignalSpy texts(&combo, &QComboBox::currentTextChanged);
    combo.replaceItems({"1  ", "2  "});
    // The empty list in between is the hard case: a plain combo box loses its text when its items
    // go.
    combo.replaceItems({});
    combo.replaceItems({"15 ", "14 "});
    QCOMPARE(combo.currentText(), QStringLiteral("4+ "));
    QCOMPARE(combo.count(), 2);
    QCOMPARE(edits.count(), 0);
    QCOMPARE(texts.count(), 0);
}

void tst_Widgets::reportTextFollowsTheLinesWhenShown()
{
    ReportEdit report;
    // The lines are collected while the control is hidden. The document then counts 1 character,
    // which is what an empty QTextDocument has for its closing paragraph mark.
    report.appendLine(QStringLiteral("  Notenkalkulation"));
    report.appendLine(QString());
    report.appendLine(QStringLiteral("  1      57,5 -   60,0"));
    // Hidden, as txtPrint always is: no text is laid out for nobody.
    QCOMPARE(report.document()->characterCount(), 1);
    // Showing brings in all lines gathered so far; the empty one stays as a blank line.
    report.show();
    QCOMPARE(report.toPlainText(), QStringLiteral("  Notenkalkulation\n\n  1      57,5 -   60,0"));
    // Now that the control is visible, clearing and adding reach the text at once, with nothing
    // left of the old lines.
    report.clearLines();
    report.appendLine(QStringLiteral("neu"));
    QCOMPARE(report.toPlainText(), QStringLiteral("neu"));
    QCOMPARE(report.lines(), QStringList{QStringLiteral("neu")});
}

void tst_Widgets::gridCells()
{
    GradeTableView grid;
    grid.setColCount(4);
    grid.setRowCount(3);
    // setCell() takes the column before the row and counts the heading row and column, while the
    // model has them as headers. So cell (3, 2) is the model's row 1, column 2, and cell (1, 0) is
    // its horizontal header 0.
    grid.setCell(0, 0, QStringLiteral("Note"));
    grid.setCell(1, 0, QStringLiteral("Von"));
    grid.setCell(0, 2, QStringLiteral("2  "));
    grid.setCell(3, 2, QStringLiteral("gut"));
    // Outside the 4 × 3 grid: the text is dropped without an error, and reading the place gives an
    // empty text.
    grid.setCell(9, 9, QStringLiteral("dropped"));
    QCOMPARE(grid.cell(0, 0), QStringLiteral("Note"));
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Von")));
    QCOMPARE(grid.model()->headerData(1, Qt::Vertical), QVariant(QStringLiteral("2  ")));
    QCOMPARE(grid.model()->index(1, 2).data(), QVariant(QStringLiteral("gut")));
    QCOMPARE(grid.cell(9, 9), QString());

    grid.setRowCount(2);   // rows beyond the new end are gone, also when the grid grows again
    grid.setRowCount(3);
    QCOMPARE(grid.cell(3, 2), QString());
    QCOMPARE(grid.rowCount(), 3);
    // The heading row cannot be removed, so 0 is raised to 1 and the headings keep their text.
    grid.setRowCount(0);
    QCOMPARE(grid.rowCount(), 1);
    QCOMPARE(grid.cell(1, 0), QStringLiteral("Von"));

    // The user edits ordinary cells only.
    grid.setRowCount(2);
    QVERIFY(grid.model()->flags(grid.model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
    // Row 0, column 2 of the model is column 3, row 1 of the grid, one more in both.
    grid.model()->setData(grid.model()->index(0, 2), QStringLiteral("edited"));
    QCOMPARE(grid.cell(3, 1), QStringLiteral("edited"));
}

void tst_Widgets::gridGeometry()
{
    GradeTableView grid;
    grid.setColCount(4);
    grid.setRowCount(7);
    const QList<int> widths{55, 55, 55, 300};
    for (int col = 0; col < 4; ++col)
        grid.setGridColWidth(col, widths[col]);
    // Taking away the last column must not reset the widths of the others.
    grid.setColCount(3);   // remaining widths stay
    for (int col = 0; col < 3; ++col)
        QCOMPARE(grid.gridColWidth(col), widths[col]);
    QCOMPARE(grid.fixedCols(), 1);
    QCOMPARE(grid.fixedRows(), 1);
    // The heading row and the last row have the same height, so the picture of the table can be
    // reckoned from the number of rows.
    QCOMPARE(grid.gridRowHeight(0), 24);
    QCOMPARE(grid.gridRowHeight(6), 24);
    QCOMPARE(grid.gridLineWidth(), 1);
    QCOMPARE(GradeTableView::fixedColor(grid.palette()), grid.palette().color(QPalette::Button));
    grid.resize(300, 200);
    // The grabbed picture has the size of the whole control, frame included.
    QCOMPARE(grid.grab().size(), QSize(300, 200));   // the picture copy's outer size
}

void tst_Widgets::pointSizes_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("points");
    QTest::newRow("table font") << 13 << 10;
    QTest::newRow("window font") << 11 << 8;
    QTest::newRow("update page") << 16 << 12;
    QTest::newRow("author credit") << 19 << 14;
    QTest::newRow("program name") << 27 << 20;
    QTest::newRow("half rounds up") << 2 << 2;
}

void tst_Widgets::pointSizes()
{
    QFETCH(int, pixels);
    QFETCH(int, points);
    QCOMPARE(PixelsToPoints(pixels), points);
    QFont font(QStringLiteral("MS Sans Serif"));
    // A QFont sized in pixels reports -1 as its point size, so FontPointSize() has to work out the
    // size itself.
    font.setPixelSize(pixels);
    QCOMPARE(FontPointSize(font), points);
}

// A click needs the left button and a release within the label. The label is 20 pixels high, so a
// release at y = 50 is below it.
void tst_Widgets::labelClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << Qt::LeftButton << QPoint(10, 5) << 1;
    QTest::newRow("dragged off before release") << Qt::LeftButton << QPoint(10, 50) << 0;
    QTest::newRow("right click") << Qt::RightButton << QPoint(10, 5) << 0;
}

void tst_Widgets::labelClick()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    QLabel label(QStringLiteral("Hier klicken"));
    label.resize(120, 20);
    label.show();
    QSignalSpy clicked(new LabelClick(&label), &LabelClick::clicked);
    // The press is inside the label in every row, so the result depends on the button and the
    // place of the release.
    QTest::mousePress(&label, button, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, button, {}, release);
    QCOMPARE(clicked.count(), clicks);
}

// Eight copies of the sentence are far wider than the window of 400 pixels in the test, while one
// copy fits.
void tst_Widgets::elidedLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << "Die Aufgaben ergeben 58,0 von 60 Punkten." << false;
    QTest::newRow("too long") << QStringLiteral("Die Aufgaben ergeben 58,0 von 60 Punkten. ").repeated(8) << true;
}

// In a narrow window the label keeps one line and leaves the window's width
// alone; a text cut short ends in "…" and shows whole in the tool tip.
void tst_Widgets::elidedLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new ElidedLabel(&window);
    layout->addWidget(label);
    label->setText(text);
    window.resize(400, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The layout would widen the window if the label asked for the full width of its text.
    QCOMPARE(window.width(), 400);
    // Less than two line spacings high means that the text was not wrapped.
    QVERIFY(label->height() < 2 * label->fontMetrics().lineSpacing());
    // text() still gives the whole text; what is cut is just the drawn one, read through
    // shownText().
    QCOMPARE(label->text(), text);
    const QString shown = label->shownText();
    QCOMPARE(shown != text, cut);
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    if (cut)
        QVERIFY(shown.endsWith(QChar(0x2026)));

    // The event is sent directly, which spares resting the mouse on the label and waiting for the
    // tip.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(label, &help);
    // The visibility is asked as well, so that a text left from an earlier tip does not count. A
    // label whose text fits must show no tip.
    QTRY_COMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), cut ? text : QString());
    // Taken away so that the tip does not stay into the next row.
    QToolTip::hideText();
}

QTEST_MAIN(tst_Widgets)
#include "tst_widgets.moc"
