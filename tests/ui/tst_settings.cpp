// The settings and favorites of the real window against the real store
// file: what a start shows, what every way of closing saves, the window's
// outer size from run to run, and the menu "&Favoriten".
#include "ui_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace zensurex;

namespace {

// Runs the main window against its store file on disk and checks both directions: what a start
// makes of the file, and what closing writes into it. A test prepares the file with writeStore()
// or works the controls, then starts again or closes, and compares the controls or the values
// storedValue() reads. Sizes are stored with the window frame, so Frame() converts between outer
// and client size. The favorites are chosen in the real menu, with the answers to their prompts
// lined up beforehand.
const QString TitleLine = QStringLiteral("Veltrano Zensurex Version 2.3");
// Without the frame. The window has this size when the store gives no usable one.
const QSize DesignedClientSize(456, 491);

// The bytes of a literal, NULs included.
template <size_t N>
QByteArray Bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, which is left out. The length is passed on because
    // QByteArray would otherwise stop at the first NUL inside the data.
    return QByteArray(text, N - 1);
}

// The menu also holds entries that are hidden for now, such as empty favorite slots. Adding,
// removing and the separator are visible and come first, so the callers find the listed favorites
// from index 3 on.
QList<QAction *> VisibleActions(const QMenu *menu)
{
    QList<QAction *> visible;
    for (QAction *action : menu->actions()) {
        if (action->isVisible())
            visible << action;
    }
    return visible;
}

QMargins Frame(const QWidget &window)
{
    // Both rectangles give right and bottom as the last pixel inside, so the differences need no
    // correction by one. The result is right only once the window has its frame.
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

class tst_Settings : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void firstRun();
    void storedValues_data();
    void storedValues();
    void roundTrip();
    void everyWayOfClosingSaves_data();
    void everyWayOfClosingSaves();
    void unusableStore_data();
    void unusableStore();
    void keyThatCannotBeOpened();
    void windowSize_data();
    void windowSize();
    void favoritesThroughTheMenu();
    void favoritePrompts_data();
    void favoritePrompts();
    void favoriteRemovalPrompts_data();
    void favoriteRemovalPrompts();

private:
    // Works on the file only. The window reads it at its start, so startAgain() has to follow.
    void writeStore(const QByteArray &content);
    void typeMiddleGrade(const QString &grade);
    // Prompts that the item brings up must have their answers set before this call, because they
    // appear during the click.
    void chooseFavoritesItem(QAction *item);
    void waitForOuterSize(QSize outer);
};

void tst_Settings::writeStore(const QByteArray &content)
{
    // The folder may not exist yet, and opening a file for writing does not create it.
    QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
    QFile file(storePath());
    // Raw bytes, so that damaged content can be stored as well. The file is closed when the
    // function ends, before the window is started on it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

void tst_Settings::typeMiddleGrade(const QString &grade)
{
    QLineEdit *field = form().edtMiddle->lineEdit();
    field->setFocus();
    // Selected text is replaced by the first key, so the old grade does not stay in front of the
    // new one.
    field->selectAll();
    QTest::keyClicks(field, grade);
    // Closes the drop-down list in case it is open, so that later input goes to the window.
    form().edtMiddle->hidePopup();
}

void tst_Settings::chooseFavoritesItem(QAction *item)
{
    QMenu *menu = form().mnuFavoriten;
    form().mnuMainMenu->setActiveAction(menu->menuAction());
    // The items have their places only when the menu is laid out, so the click waits until it is
    // visible.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The frame is placed once the window has been shown and framed.
void tst_Settings::waitForOuterSize(QSize outer)
{
    QTRY_COMPARE(form().frameGeometry().size(), outer);
    // The frame must surround the client area, not be taken from it twice: client size plus frame
    // is the outer size.
    QCOMPARE(form().size(), outer.shrunkBy(Frame(form())));
}

void tst_Settings::firstRun()
{
    QCOMPARE(form().edtMaxPoints->text(), QStringLiteral("60"));
    QCOMPARE(form().rdbCalcType->itemIndex(), 0);
    QCOMPARE(form().rdbMarkType->itemIndex(), 0);
    QVERIFY(!form().cbxMiddleSteps->isChecked());
    QVERIFY(form().cbxAdditionalSteps->isChecked());
    QVERIFY(!form().cbxAdditionalSteps_1plus->isChecked());
    QVERIFY(!form().cbxAdditionalSteps_6plus->isChecked());
    QVERIFY(!form().cbxMaxValue->isChecked());
    QVERIFY(!form().cbxMinValue->isChecked());
    QCOMPARE(form().edtMaxValue->value(), 10);
    QCOMPARE(form().edtMinValue->value(), 10);
    // Grades are padded to three characters, so the blank belongs to the value.
    QCOMPARE(form().edtMiddle->currentText(), QStringLiteral("4+ "));
    QCOMPARE(form().MiddleGradeText, QStringLiteral("4+ "));
    QCOMPARE(form().PrintSize, 1.0);
    QCOMPARE(form().size(), DesignedClientSize);
    // The separator has no member of its own in the form and is taken by its position, the third
    // action.
    const QList<QAction *> favorites{form().mniAddToFavorites, form().mniRemoveFavorite,
                                     form().mnuFavoriten->actions().at(2), form().mniNoItems};
    QCOMPARE(VisibleActions(form().mnuFavoriten), favorites);
    QVERIFY(favorites[2]->isSeparator());
    QVERIFY(!form().mniNoItems->isEnabled());
    // Starting creates the key, nothing more; the values come at the close.
    QVERIFY(QFileInfo(QFileInfo(storePath()).absolutePath()).isDir());
    // A file here would mean that a start alone already writes settings.
    QVERIFY(!QFileInfo::exists(storePath()));
}

void tst_Settings::storedValues_data()
{
    // Each row gives the file's content and, in the other columns, what the window shows after
    // starting on it. Keys the file does not have keep the values of a first run.
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QString>("points");   // the field's text
    QTest::addColumn<int>("calcType");
    QTest::addColumn<QString>("grade");    // edtMiddle and MiddleGradeText
    QTest::addColumn<bool>("plusMinus");
    QTest::addColumn<double>("printSize");

    QTest::newRow("grade at 50 % set after the handlers") << QByteArray("[General]\nRW=\"3  \"\nMuster=1\n")
                                                           << "60" << 1 << "3  " << true << 1.0;
    // A negative number is still a number and is taken over, while text that is no number gives
    // way to the default of 60.
    QTest::newRow("negative points") << QByteArray("[General]\nPunkte=-5\n") << "-5" << 0 << "4+ " << true << 1.0;
    QTest::newRow("points not a number") << QByteArray("[General]\nPunkte=abc\n") << "60" << 0 << "4+ " << true << 1.0;
    // A kind above the last is held at 3, and a negative one becomes -1, with no item chosen.
    QTest::newRow("kind past the last") << QByteArray("[General]\nMuster=7\n") << "60" << 3 << "4+ " << true << 1.0;
    QTest::newRow("negative kind") << QByteArray("[General]\nMuster=-3\n") << "60" << -1 << "4+ " << true << 1.0;
    // Of the values tried here, only 0 takes the tick away; 2 and a word leave it set.
    QTest::newRow("plus/minus 2") << QByteArray("[General]\nPlusMinus=2\n") << "60" << 0 << "4+ " << true << 1.0;
    QTest::newRow("plus/minus ja") << QByteArray("[General]\nPlusMinus=ja\n") << "60" << 0 << "4+ " << true << 1.0;
    QTest::newRow("plus/minus 0") << QByteArray("[General]\nPlusMinus=0\n") << "60" << 0 << "4+ " << false << 1.0;
    // The number is read with a decimal comma. The same size written with a point does not count
    // and leaves the full page, 1.0.
    QTest::newRow("print size with the locale's comma") << QByteArray("[General]\nDruckgroesse=\"0,5\"\n") << "60" << 0
                                                        << "4+ " << true << 0.5;
    QTest::newRow("print size with a point") << QByteArray("[General]\nDruckgroesse=0.5\n") << "60" << 0 << "4+ "
                                             << true << 1.0;
    // The values before and after the damaged line are both still read.
    QTest::newRow("readable lines among damaged ones")
        << QByteArray("[General]\nPunkte=75\n%%%\xff\xfe garbage\nMuster=1\n[unclosed\n") << "75" << 1 << "4+ " << true << 1.0;
    QTest::newRow("binary garbage") << Bytes("\x00\x01\xff[\x89PNG\r\n\x1a\n=\n\x00") << "60" << 0 << "4+ " << true
                                    << 1.0;
    // A favorite uses the same key names in a group of its own. They must not be mistaken for the
    // window's own settings.
    QTest::newRow("favorites do not count") << QByteArray("[item1]\nName=A\nPunkte=33\nMuster=2\nRW=\"2  \"\n") << "60" << 0
                                            << "4+ " << true << 1.0;
}

void tst_Settings::storedValues()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, points);
    QFETCH(int, calcType);
    QFETCH(QString, grade);
    QFETCH(bool, plusMinus);
    QFETCH(double, printSize);

    writeStore(store);
    startAgain();

    QCOMPARE(form().edtMaxPoints->text(), points);
    QCOMPARE(form().rdbCalcType->itemIndex(), calcType);
    QCOMPARE(form().edtMiddle->currentText(), grade);
    // The form keeps the grade a second time beside the field, and both must agree after the
    // start.
    QCOMPARE(form().MiddleGradeText, grade);
    QCOMPARE(form().cbxAdditionalSteps->isChecked(), plusMinus);
    QCOMPARE(form().PrintSize, printSize);
    // The window set-up marks the print-size item of the stored size.
    QCOMPARE(form().mniPrintFullPage->isChecked(), printSize == 1.0);
    QCOMPARE(form().mniPrintMiddle->isChecked(), printSize == 0.5);
}

void tst_Settings::roundTrip()
{
    // Every value set from here on differs from the one of a first run, so a setting that was not
    // saved or not read shows up as its default.
    form().edtMaxPoints->setValue(75);
    form().rdbCalcType->setItemIndex(1);
    form().rdbMarkType->setItemIndex(3);
    typeMiddleGrade(QStringLiteral("3.5"));
    form().cbxMiddleSteps->setChecked(true);
    form().cbxAdditionalSteps->setChecked(false);
    form().cbxAdditionalSteps_1plus->setChecked(true);
    form().cbxAdditionalSteps_6plus->setChecked(true);
    form().cbxMaxValue->setChecked(true);
    form().edtMaxValue->setValue(7);
    form().cbxMinValue->setChecked(true);
    form().edtMinValue->setValue(-4);
    form().mniPrintBig->trigger();
    form().resize(600, 650);
    // A window may take a new size only after events have been handled, so the outer size is
    // measured when the client size has arrived.
    QTRY_COMPARE(form().size(), QSize(600, 650));
    const QSize outer = form().frameGeometry().size();
    QVERIFY(outer != form().size());   // the offscreen platform draws a frame

    form().btnClose->click();
    QVERIFY(!form().isVisible());
    // The values as text in the file: ticks as 1 or 0, the print size with a decimal comma, the
    // grade exactly as typed, and height and width with the frame.
    const QList<std::pair<QString, QString>> values{
        {"RW", "3.5"}, {"Punkte", "75"}, {"Muster", "1"}, {"Notentyp", "3"},
        {"Height", QString::number(outer.height())}, {"Width", QString::number(outer.width())},
        {"Bonuspunkte_Value", "7"}, {"Mindestpunkte_Value", "-4"}, {"Zwischennoten", "1"}, {"PlusMinus", "0"},
        {"Eins_Plus", "1"}, {"Sechs_Plus", "1"}, {"Bonuspunkte", "1"}, {"Mindestpunkte", "1"}, {"Druckgroesse", "0,75"}};
    for (const auto &[name, value] : values)
        QCOMPARE(storedValue(name), value);

    // Three more runs: everything comes back, and the window never grows by its frame.
    for (int run = 0; run < 3; ++run) {
        startAgain();
        QCOMPARE(form().edtMaxPoints->value(), 75);
        QCOMPARE(form().rdbCalcType->itemIndex(), 1);
        QCOMPARE(form().rdbMarkType->itemIndex(), 3);
        QCOMPARE(form().edtMiddle->currentText(), QStringLiteral("3.5"));
        QCOMPARE(form().MiddleGradeText, QStringLiteral("3.5"));
        QVERIFY(form().cbxMiddleSteps->isChecked());
        QVERIFY(!form().cbxAdditionalSteps->isChecked());
        QVERIFY(form().cbxAdditionalSteps_1plus->isChecked());
        QVERIFY(form().cbxAdditionalSteps_6plus->isChecked());
        QVERIFY(form().cbxMaxValue->isChecked());
        QCOMPARE(form().edtMaxValue->value(), 7);
        QVERIFY(form().cbxMinValue->isChecked());
        QCOMPARE(form().edtMinValue->value(), -4);
        QCOMPARE(form().PrintSize, 0.75);
        QVERIFY(form().mniPrintBig->isChecked());
        // If the outer size were used as the client size at a start, the window would be larger by
        // its frame on each run. Comparing with the same outer size three times rules that out.
        waitForOuterSize(outer);
        QCOMPARE(form().size(), QSize(600, 650));
        // Closing writes the size again, so the next run starts from what this one saved.
        form().close();
        QCOMPARE(storedValue(QStringLiteral("Height")), QString::number(outer.height()));
        QCOMPARE(storedValue(QStringLiteral("Width")), QString::number(outer.width()));
    }
}

void tst_Settings::everyWayOfClosingSaves_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("menu item") << "menu";
    QTest::newRow("F10") << "F10";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close box";
}

void tst_Settings::everyWayOfClosingSaves()
{
    QFETCH(QString, how);

    // The number is typed and not confirmed with Enter, so every way of closing has to take over
    // text that is still being edited.
    QLineEdit *field = form().edtMaxPoints->findChild<QLineEdit *>();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("42"));
    if (how == QStringLiteral("button"))
        QTest::mouseClick(form().btnClose, Qt::LeftButton);
    else if (how == QStringLiteral("menu"))
        form().mniExit->trigger();
    else if (how == QStringLiteral("F10"))
        QTest::keyClick(field, Qt::Key_F10);
    else if (how == QStringLiteral("Escape"))
        QTest::keyClick(field, Qt::Key_Escape);
    else
        form().windowHandle()->close();   // what the window manager's close box and system menu ask

    // Closing through the window handle may take effect only when events are handled, so the check
    // waits.
    QTRY_VERIFY(!form().isVisible());
    QCOMPARE(storedValue(QStringLiteral("Punkte")), QStringLiteral("42"));
}

void tst_Settings::unusableStore_data()
{
    QTest::addColumn<bool>("folderInPlace");
    // Both rows must start with the defaults, but they part at the close: garbage can be
    // overwritten, a folder can't be opened as a file.
    QTest::newRow("garbage file") << false;
    QTest::newRow("folder in place of the file") << true;
}

void tst_Settings::unusableStore()
{
    QFETCH(bool, folderInPlace);

    if (folderInPlace)
        QVERIFY(QDir().mkpath(storePath()));
    else
        writeStore(Bytes("\xff\xfe\x00\x01 [[[ =\n\x7f"));
    startAgain();
    QCOMPARE(form().edtMaxPoints->value(), 60);
    QVERIFY(form().cbxAdditionalSteps->isChecked());
    QCOMPARE(form().MiddleGradeText, QStringLiteral("4+ "));
    QCOMPARE(form().PrintSize, 1.0);

    form().edtMaxPoints->setValue(42);
    // Only the save into the folder fails, so a box is expected there alone.
    if (folderInPlace)
        expectBox(QMessageBox::Ok);
    form().btnClose->click();
    QVERIFY(!form().isVisible());
    if (folderInPlace) {
        // The user learns now, not at the next start, that nothing was kept.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QStringLiteral("Zensurex"));
        // Only the beginning is compared, since the text goes on in parentheses after the path.
        QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ")
                                          + QDir::toNativeSeparators(storePath()) + QStringLiteral(" (")),
                 qPrintable(boxes[0].text));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // The failed save must not remove what stands in its place.
        QVERIFY(QFileInfo(storePath()).isDir());
    } else {
        QVERIFY(boxes.isEmpty());
        // Where it can write, the save leaves a good store behind.
        QCOMPARE(storedValue(QStringLiteral("Punkte")), QStringLiteral("42"));
        // The garbage is replaced as a whole: the grade, which the test never touched, is stored
        // too.
        QCOMPARE(storedValue(QStringLiteral("RW")), QStringLiteral("4+ "));
    }
}

// The controls keep their design values; the grade at 50 % and the print
// size are the defaults, and the close tells that nothing was kept.
void tst_Settings::keyThatCannotBeOpened()
{
#ifdef Q_OS_WIN
    QSKIP("the key is made unopenable through the store's folder");
#endif
    const QString organization = QFileInfo(storePath()).absolutePath();
    // The folder has to go first, because the file that blocks it takes the same name. With a
    // plain file there, neither the folder nor the store below it can be created.
    QVERIFY(QDir(organization).removeRecursively());
    QFile blocker(organization);
    // Opening for writing creates the file, and it can stay empty.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    startAgain();

    // Here 0 and an unticked plus/minus box are expected, where a first run with an empty key
    // shows 60 and a tick. This tells a key that can't be opened from one without values.
    QCOMPARE(form().edtMaxPoints->text(), QStringLiteral("0"));
    QCOMPARE(form().rdbCalcType->itemIndex(), 0);
    QVERIFY(!form().cbxAdditionalSteps->isChecked());
    QCOMPARE(form().edtMiddle->currentText(), QStringLiteral("4+ "));
    QCOMPARE(form().MiddleGradeText, QStringLiteral("4+ "));
    QCOMPARE(form().PrintSize, 1.0);
    QVERIFY(form().mniPrintFullPage->isChecked());
    QCOMPARE(form().size(), DesignedClientSize);

    expectBox(QMessageBox::Ok);
    form().btnClose->click();
    QVERIFY(!form().isVisible());
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ")),
             qPrintable(boxes[0].text));
    // The close must not have replaced the blocking file.
    QVERIFY(QFileInfo(organization).isFile());
}

void tst_Settings::windowSize_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QString>("outer");   // "WxH", or the bound it is held to
    QTest::newRow("as stored") << QByteArray("[General]\nHeight=620\nWidth=500\n") << "500x620";
    // Zero and negative sizes are raised to the smallest window, sizes beyond the screen are cut
    // to it, and text that is no number counts as no size at all.
    QTest::newRow("zero") << QByteArray("[General]\nHeight=0\nWidth=0\n") << "least";
    QTest::newRow("negative") << QByteArray("[General]\nHeight=-5\nWidth=-300\n") << "least";
    QTest::newRow("larger than the screen") << QByteArray("[General]\nHeight=100000\nWidth=2147483647\n") << "screen";
    QTest::newRow("not numbers") << QByteArray("[General]\nHeight=abc\nWidth=\n") << "designed";
}

void tst_Settings::windowSize()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, outer);

    writeStore(store);
    startAgain();
    // Measured on the running window, because the width of the frame depends on the platform.
    const QMargins frame = Frame(form());
    const QRect screen = form().screen()->availableGeometry();
    QSize expected;
    // The smallest size is the larger of the layout's minimum and the one set on the window, taken
    // separately for width and height. Like the designed size it is a client size, so the frame is
    // added, while the stored size and the screen's are outer sizes already.
    if (outer == QStringLiteral("least"))
        expected = form().minimumSizeHint().expandedTo(form().minimumSize()).grownBy(frame);
    else if (outer == QStringLiteral("screen"))
        expected = screen.size();
    else if (outer == QStringLiteral("designed"))
        expected = DesignedClientSize.grownBy(frame);
    else
        expected = QSize(outer.section(u'x', 0, 0).toInt(), outer.section(u'x', 1, 1).toInt());
    // The position is checked after this wait, since the centre is meaningful only at the final
    // outer size.
    waitForOuterSize(expected);
    // Opens centred, frame included.
    QTRY_VERIFY((form().frameGeometry().center() - screen.center()).manhattanLength() <= 2);

    form().close();
    // The size in use is saved, not the one that was read: a stored height of 100000 is replaced
    // by the height of the screen.
    QCOMPARE(storedValue(QStringLiteral("Width")), QString::number(expected.width()));
    QCOMPARE(storedValue(QStringLiteral("Height")), QString::number(expected.height()));
}

void tst_Settings::favoritesThroughTheMenu()
{
    // These values go into the first favorite and are looked for again after it has been loaded.
    form().edtMaxPoints->setValue(80);
    form().rdbCalcType->setItemIndex(1);
    typeMiddleGrade(QStringLiteral("3- "));
    form().cbxMiddleSteps->setChecked(true);
    form().PrintSize = 0.5;

    // The answers are used in the order of the prompts, first the name and then the position.
    expectInputBox(QStringLiteral("Klasse 7"));
    expectInputBox(QStringLiteral("3"));
    chooseFavoritesItem(form().mniAddToFavorites);
    const QStringList buttons{"OK", "Abbrechen"};   // Qt's own texts in German
    const QList<ShownInputBox> asked{{"Neuer Eintrag...", "Name: ", "So soll meine Einstellung heißen", buttons},
                                     {"Neuer Eintrag...", "Position (1-10): ", "1", buttons}};
    QCOMPARE(inputBoxes, asked);
    // The ampersand makes the digit the item's shortcut key and is not shown.
    QCOMPARE(form().mniFavoriteItem3->text(), QStringLiteral("&3  Klasse 7"));
    // The first favorite takes the place of the entry that stands for an empty list.
    QCOMPARE(VisibleActions(form().mnuFavoriten).mid(3), QList<QAction *>{form().mniFavoriteItem3});

    // The item's hint reaches the status line while it is highlighted.
    QMenu *menu = form().mnuFavoriten;
    // The pointer is first put outside the menu, so that moving onto the item is a real change of
    // place.
    QTest::mouseMove(form().pnlStatusBar);
    form().mnuMainMenu->setActiveAction(menu->menuAction());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseMove(menu, menu->actionGeometry(form().mniFavoriteItem3).center());
    QTRY_COMPARE(form().pnlStatusBar->currentMessage(), QStringLiteral("Einstellung \"Klasse 7\" laden"));
    menu->close();
    // The title line comes back when the menu closes, so the hint does not stay behind.
    QTRY_COMPARE(form().pnlStatusBar->currentMessage(), TitleLine);

    expectInputBox(QStringLiteral("Zehn"));
    expectInputBox(QStringLiteral("10"));
    chooseFavoritesItem(form().mniAddToFavorites);
    QCOMPARE(form().mniFavoriteItem10->text(), QStringLiteral("&10  Zehn"));

    // The controls are changed first, otherwise loading the favorite would have nothing visible to
    // do.
    form().edtMaxPoints->setValue(20);
    form().rdbCalcType->setItemIndex(0);
    form().cbxMiddleSteps->setChecked(false);
    const QSize size = form().size();
    chooseFavoritesItem(form().mniFavoriteItem3);
    QCOMPARE(form().edtMaxPoints->value(), 80);
    QCOMPARE(form().rdbCalcType->itemIndex(), 1);
    QCOMPARE(form().edtMiddle->currentText(), QStringLiteral("3- "));
    QCOMPARE(form().MiddleGradeText, QStringLiteral("3- "));
    QVERIFY(form().cbxMiddleSteps->isChecked());
    QVERIFY(form().edtMiddle->isEnabled());   // the control-state rules ran
    // Loading a favorite leaves the window's size alone.
    QCOMPARE(form().size(), size);
    QCOMPARE(form().PrintSize, 0.5);

    expectInputBox(QStringLiteral("3"));
    chooseFavoritesItem(form().mniRemoveFavorite);
    QCOMPARE(inputBoxes.last().caption, QStringLiteral("Eintrag löschen..."));
    QCOMPARE(inputBoxes.last().prompt, QStringLiteral("Position (1-10): "));
    // Removing slot 3 does not move the others up: the remaining favorite keeps slot 10.
    QCOMPARE(VisibleActions(form().mnuFavoriten).mid(3), QList<QAction *>{form().mniFavoriteItem10});
    expectInputBox(QStringLiteral("10"));
    chooseFavoritesItem(form().mniRemoveFavorite);
    // With the last favorite gone, the entry for an empty list is visible again.
    QCOMPARE(VisibleActions(form().mnuFavoriten).mid(3), QList<QAction *>{form().mniNoItems});
}

void tst_Settings::favoritePrompts_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("cancelAt");   // the answer that cancels instead, -1 none
    QTest::addColumn<int>("listedSlot"); // 0: none
    QTest::addColumn<QString>("caption"); // the listed item's
    QTest::addColumn<bool>("refused");

    QTest::newRow("name cancelled") << QStringList{"x"} << 0 << 0 << QString() << false;
    QTest::newRow("position cancelled") << QStringList{"Name", "x"} << 1 << 0 << QString() << false;
    // Whole numbers outside 1 to 10 are refused with a message and nothing is added.
    QTest::newRow("position outside 1 to 10") << QStringList{"Name", "11"} << -1 << 0 << QString() << true;
    QTest::newRow("position 0") << QStringList{"Name", "0"} << -1 << 0 << QString() << true;
    QTest::newRow("position negative") << QStringList{"Name", "-4"} << -1 << 0 << QString() << true;
    // Text that is no whole number is not refused but falls back to position 1. "2,5" goes there
    // too and is not cut to 2.
    QTest::newRow("position not a number") << QStringList{"Name", "abc"} << -1 << 1 << "&1  Name" << false;
    QTest::newRow("position empty") << QStringList{"Name", ""} << -1 << 1 << "&1  Name" << false;
    QTest::newRow("position decimal") << QStringList{"Name", "2,5"} << -1 << 1 << "&1  Name" << false;
    QTest::newRow("position with plus sign") << QStringList{"Kurs", "+4"} << -1 << 4 << "&4  Kurs" << false;
    QTest::newRow("position 10") << QStringList{"Kurs", "10"} << -1 << 10 << "&10  Kurs" << false;
    // Each ampersand in the name is doubled for the menu, which shows a pair as one: "R&&D" is
    // written with four. The one before the digit stays single, as it marks the shortcut.
    QTest::newRow("ampersands in the name") << QStringList{"Mathe & Physik, R&&D", "2"} << -1 << 2
                                            << "&2  Mathe && Physik, R&&&&D" << false;
    QTest::newRow("empty name") << QStringList{"", "2"} << -1 << 0 << QString() << false;
}

void tst_Settings::favoritePrompts()
{
    QFETCH(QStringList, answers);
    QFETCH(int, cancelAt);
    QFETCH(int, listedSlot);
    QFETCH(QString, caption);
    QFETCH(bool, refused);

    // An answer of nullopt cancels the prompt, so the text at that place in the row is never used.
    // A row cancelled at the name has only one answer, as no second prompt may follow.
    for (int i = 0; i < answers.size(); ++i)
        expectInputBox(i == cancelAt ? std::nullopt : std::optional<QString>(answers[i]));
    if (refused)
        expectBox(QMessageBox::Ok);
    chooseFavoritesItem(form().mniAddToFavorites);

    QCOMPARE(boxes.size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(boxes[0].text, QStringLiteral("Bitte geben Sie eine Position von 1 bis 10 ein."));
    const QList<QAction *> listed = VisibleActions(form().mnuFavoriten).mid(3);
    // Exactly one entry follows the separator in every row, either the new favorite or the one for
    // an empty list.
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed[0]->objectName(),
             listedSlot ? QStringLiteral("mniFavoriteItem%1").arg(listedSlot) : QStringLiteral("mniNoItems"));
    if (listedSlot) {
        QCOMPARE(listed[0]->text(), caption);
        // The status line shows the name as typed, without doubled ampersands.
        QCOMPARE(listed[0]->statusTip(), QStringLiteral("Einstellung \"%1\" laden").arg(answers[0]));
    }
    if (cancelAt >= 0 || refused)
        QVERIFY(!QFileInfo::exists(storePath()));   // nothing stored
}

void tst_Settings::favoriteRemovalPrompts_data()
{
    QTest::addColumn<std::optional<QString>>("answer");   // nullopt: cancelled
    QTest::addColumn<bool>("refused");

    QTest::newRow("cancelled") << std::optional<QString>() << false;
    QTest::newRow("position 0") << std::optional<QString>("0") << true;
    QTest::newRow("position 11") << std::optional<QString>("11") << true;
    // The test fills slot 4, so dropping the sign would remove that favorite.
    QTest::newRow("position negative") << std::optional<QString>("-4") << true;
}

// A removal the user cancels or that names no slot changes nothing.
void tst_Settings::favoriteRemovalPrompts()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(bool, refused);

    expectInputBox(QStringLiteral("Kurs"));
    expectInputBox(QStringLiteral("4"));
    chooseFavoritesItem(form().mniAddToFavorites);
    // Copied after the favorite has been added, so that any difference later comes from the
    // removal.
    const QString before = storeText();

    expectInputBox(answer);
    if (refused)
        expectBox(QMessageBox::Ok);
    chooseFavoritesItem(form().mniRemoveFavorite);
    QCOMPARE(inputBoxes.last().caption, QStringLiteral("Eintrag löschen..."));
    QCOMPARE(boxes.size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(boxes[0].text, QStringLiteral("Bitte geben Sie eine Position von 1 bis 10 ein."));
    QCOMPARE(VisibleActions(form().mnuFavoriten).mid(3), QList<QAction *>{form().mniFavoriteItem4});
    // Comparing the whole text also catches a change that the menu would not show.
    QCOMPARE(storeText(), before);
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
