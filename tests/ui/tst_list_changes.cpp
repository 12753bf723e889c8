// Changes of the Notenspiegel's class list: a paste takes its first column
// as names only when they are names and asks before it replaces names in
// the list; every change (typing, paste, delete, the task dialog, opening
// a file) is undone and redone from the keys and the list's context menu,
// with the grades and the window's modified mark following.
#include "notenspiegel_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

using namespace zensurex;

namespace {

const QByteArray PlainFile("Name;Punkte\r\nAnna;40\r\nBen;25,5\r\nCem;x\r\n");
const QByteArray TaskFile("Name;A1 (30);A2 (30)\r\nAnna;20;10\r\nBen;5;\r\nCem;x;3\r\n");

} // namespace

class tst_ListChanges : public NotenspiegelFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishWindowTest(); }

    void firstColumnOfAPaste_data();
    void firstColumnOfAPaste();
    void oneOddCellKeepsEveryName();
    void askedBeforeNamesAreReplaced_data();
    void askedBeforeNamesAreReplaced();
    void undoAndRedo_data();
    void undoAndRedo();
    void listAsAValue_data();
    void listAsAValue();
    void savingAndClosingKeepTheHistory();
    void cellEditorKeepsItsOwnUndo();
    void contextMenu();

private:
    // The window with the file of the class, plain or with tasks, unmodified.
    void openClass(bool tasks);
    // Each student of the list's value as "name|points|cells...".
    QStringList students() const;
    // The header line, then each row's cells, joined by "|".
    QStringList listTexts() const;
    // The first rows as "name|cells|points", as many as `count`.
    QStringList firstRows(int count) const;
    void pasteAt(int row, int col, const QString &text);
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types into the cell and waits until the list has taken it.
    void typeAndTake(int row, int col, const QString &text);
    QMenu &listMenu() const;
};

void tst_ListChanges::openClass(bool tasks)
{
    calculate(60);
    open();
    QCOMPARE(openFile(fileWith(QStringLiteral("klasse.csv"), tasks ? TaskFile : PlainFile)), 0);
    QVERIFY(!window_->isWindowModified());
}

QStringList tst_ListChanges::students() const
{
    QStringList texts;
    for (const Student &student : window_->ClassList().classList().students) {
        QString text = QString::fromStdString(student.name + '|' + student.points);
        for (const std::string &cell : student.cells)
            text += u'|' + QString::fromStdString(cell);
        texts << text;
    }
    return texts;
}

QStringList tst_ListChanges::listTexts() const
{
    QStringList texts{headers().join(u'|')};
    for (int row = 0; row < listRows(); ++row) {
        QStringList cells;
        for (int col = 0; col < headers().size(); ++col)
            cells << listCell(row, col).data().toString();
        texts << cells.join(u'|');
    }
    return texts;
}

QStringList tst_ListChanges::firstRows(int count) const
{
    QStringList rows;
    for (int row = 0; row < count; ++row) {
        QStringList cells;
        // Without the grade.
        for (int col = 0; col + 1 < headers().size(); ++col)
            cells << listCell(row, col).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

void tst_ListChanges::pasteAt(int row, int col, const QString &text)
{
    window_->tblScores->setCurrentIndex(listCell(row, col));
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

void tst_ListChanges::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_->tblScores, Qt::Key(key), modifiers);
}

void tst_ListChanges::typeAndTake(int row, int col, const QString &text)
{
    type(row, col, text);
    QTRY_COMPARE(listCell(row, col).data().toString(), text);
}

QMenu &tst_ListChanges::listMenu() const
{
    auto *menu = window_->findChild<QMenu *>();
    Q_ASSERT(menu);
    return *menu;
}

void tst_ListChanges::firstColumnOfAPaste_data()
{
    QTest::addColumn<bool>("tasks");    // the class of TaskFile, else of PlainFile
    QTest::addColumn<int>("row");       // the current cell
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");   // name|points, with tasks name|A1|A2|points
    QTest::addColumn<bool>("asked");         // whether names are replaced, answered "Ja"

    QTest::newRow("points and grades: points first")
        << false << 0 << 1 << "45\t2\n30\t4\n" << QStringList{"Anna|45", "Ben|30", "Cem|x"} << false;
    QTest::newRow("one odd cell among points is no name")
        << false << 0 << 0 << "x\t1\n12\t2\n14\t3\n" << QStringList{"Anna|x", "Ben|12", "Cem|14"} << false;
    QTest::newRow("one name in two is not most")
        << false << 0 << 1 << "Dora\t1\n2\t3\n" << QStringList{"Anna|Dora", "Ben|2", "Cem|x"} << false;
    QTest::newRow("names alone leave the points")
        << false << 2 << 0 << "Cem\nDora\nEmil\n" << QStringList{"Anna|40", "Ben|25,5", "Cem|x", "Dora|", "Emil|"}
        << false;
    QTest::newRow("an empty name column leaves the names")
        << false << 0 << 1 << "\t50\n\t41\n" << QStringList{"Anna|50", "Ben|41", "Cem|x"} << false;
    QTest::newRow("the same names and a header")
        << false << 0 << 0 << "Name\tPunkte\nAnna\t41\nBen\t26\n" << QStringList{"Anna|41", "Ben|26", "Cem|x"}
        << false;
    QTest::newRow("other names") << false << 1 << 0 << "Dora\t1\n" << QStringList{"Anna|40", "Dora|1", "Cem|x"}
                                 << true;

    QTest::newRow("tasks: one odd cell in the first column, pasted at the names")
        << true << 0 << 0 << "x\t5\n1\t2\n4\t6\n" << QStringList{"Anna|x|5|", "Ben|1|2|3", "Cem|4|6|10"} << false;
    QTest::newRow("tasks: names and points in new rows")
        << true << 3 << 1 << "Dora\t7\t8\nEmil\t9\t\n"
        << QStringList{"Anna|20|10|30", "Ben|5||5", "Cem|x|3|", "Dora|7|8|15", "Emil|9||9"} << false;
    QTest::newRow("tasks: a header and the same names")
        << true << 0 << 0 << "Name\tA1\tA2\nAnna\t1\t2\nBen\t3\t4\n"
        << QStringList{"Anna|1|2|3", "Ben|3|4|7", "Cem|x|3|"} << false;
    QTest::newRow("tasks: names alone") << true << 3 << 0 << "Dora\nEmil\n"
                                        << QStringList{"Anna|20|10|30", "Ben|5||5", "Cem|x|3|", "Dora|||", "Emil|||"}
                                        << false;
    QTest::newRow("tasks: an empty first column is a task's")
        << true << 0 << 1 << "\t5\n\t6\n" << QStringList{"Anna||5|5", "Ben||6|6", "Cem|x|3|"} << false;
    QTest::newRow("tasks: other names") << true << 0 << 0 << "Dora\t1\t2\n"
                                        << QStringList{"Dora|1|2|3", "Ben|5||5", "Cem|x|3|"} << true;
}

void tst_ListChanges::firstColumnOfAPaste()
{
    QFETCH(bool, tasks);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QFETCH(bool, asked);
    openClass(tasks);
    if (asked)
        expectBox(QMessageBox::Yes);
    pasteAt(row, col, text);
    QCOMPARE(boxes.size(), asked ? 1 : 0);
    QCOMPARE(firstRows(static_cast<int>(rows.size())), rows);
}

// 28 students, four tasks: a block of task points whose first column has
// one "x" goes to the tasks, from the name column too, and every name stays.
void tst_ListChanges::oneOddCellKeepsEveryName()
{
    calculate(60);
    open();
    ClassList students;
    QStringList names;
    for (int i = 1; i <= 28; ++i) {
        names << QStringLiteral("Schüler %1").arg(i);
        students.students.push_back({names.last().toStdString(), "", {}});
    }
    window_->SetList(students);
    addTasks({QStringLiteral("15"), QStringLiteral("15"), QStringLiteral("15"), QStringLiteral("15")});
    QList<QStringList> tasks(4);
    QStringList lines;
    for (int i = 0; i < 28; ++i) {
        QStringList cells;
        for (int task = 0; task < 4; ++task)
            cells << (i == 12 && task == 0 ? QStringLiteral("x") : QString::number((i + 3 * task) % 16));
        for (int task = 0; task < 4; ++task)
            tasks[task] << cells[task];
        lines << cells.join(u'\t');
    }
    const QStringList emptyTasks = listTexts();
    pasteAt(0, 0, lines.join(u'\n') + u'\n');
    QVERIFY(boxes.isEmpty());
    QCOMPARE(column(0).mid(0, 28), names);
    for (int task = 0; task < 4; ++task)
        QCOMPARE(column(1 + task).mid(0, 28), tasks[task]);
    QCOMPARE(column(6).value(12), QStringLiteral("A1 nicht lesbar"));

    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listTexts(), emptyTasks);
}

void tst_ListChanges::askedBeforeNamesAreReplaced_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("pasted");   // the names after "Ja"

    const QString two = QStringLiteral("Das Einfügen ersetzt 2 Namen, die schon in der Liste stehen, zum Beispiel "
                                       "„Anna“ durch „Dora“.\n\nTrotzdem einfügen? Bei „Nein“ wird nichts eingefügt.");
    const QString one = QStringLiteral("Das Einfügen ersetzt den Namen „Cem“ durch „Emil“.\n\nTrotzdem einfügen? "
                                       "Bei „Nein“ wird nichts eingefügt.");
    const QString twoNew = QStringLiteral("Dora\t1\nBen\t2\nEmil\t3\n");
    QTest::newRow("two names, Ja") << twoNew << true << two << QStringList{"Dora", "Ben", "Emil"};
    QTest::newRow("two names, Nein") << twoNew << false << two << QStringList{"Dora", "Ben", "Emil"};
    QTest::newRow("one name, Ja") << "Anna\t1\n\t2\nEmil\t3\n" << true << one << QStringList{"Anna", "Ben", "Emil"};
}

void tst_ListChanges::askedBeforeNamesAreReplaced()
{
    QFETCH(QString, text);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QStringList, pasted);
    openClass(false);
    const QStringList before = listTexts();
    const int steps = window_->ClassList().history().index();
    expectBox(yes ? QMessageBox::Yes : QMessageBox::No);
    pasteAt(0, 0, text);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, QStringLiteral("Einfügen"));
    QCOMPARE(boxes[0].text, question);
    QCOMPARE(boxes[0].icon, QMessageBox::Question);
    QCOMPARE(boxes[0].buttons.size(), 2);
    if (yes) {
        QCOMPARE(column(0).mid(0, 3), pasted);
        QVERIFY(window_->isWindowModified());
    } else {
        // Nothing pasted, no step to undo.
        QCOMPARE(listTexts(), before);
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(window_->ClassList().history().index(), steps);
    }
}

void tst_ListChanges::undoAndRedo_data()
{
    QTest::addColumn<bool>("tasks");   // the class of TaskFile, else of PlainFile
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("redoKey");   // the key and its modifiers

    const QList<int> ctrlY{Qt::Key_Y, int(Qt::ControlModifier)};
    const QList<int> ctrlShiftZ{Qt::Key_Z, int(Qt::ControlModifier | Qt::ShiftModifier)};
    QTest::newRow("typing a name") << false << "type 0 0 Anja" << ctrlY;
    QTest::newRow("typing points") << false << "type 1 1 26" << ctrlShiftZ;
    QTest::newRow("typing a task cell") << true << "type 1 2 7" << ctrlY;
    QTest::newRow("paste") << false << "paste 3 0 Dora\t12\nEmil\t13\n" << ctrlY;
    QTest::newRow("paste of task points") << true << "paste 0 1 1\t2\n3\t4\n" << ctrlShiftZ;
    QTest::newRow("paste over names") << true << "paste 0 0 Dora\t1\nEmil\t2\n" << ctrlY;
    QTest::newRow("delete") << false << "delete" << ctrlY;
    QTest::newRow("delete of task cells") << true << "delete" << ctrlY;
    QTest::newRow("task dialog: a task moved up, a maximum changed") << true << "reorder" << ctrlY;
    QTest::newRow("task dialog: tasks for typed points") << false << "add tasks" << ctrlY;
    QTest::newRow("task dialog: a task with points removed") << true << "remove task" << ctrlY;
    QTest::newRow("opening a file with tasks") << false << "open" << ctrlY;
    QTest::newRow("opening a plain file") << true << "open" << ctrlShiftZ;
}

// Undone, the list holds what it held, graded again, and is unmodified as
// the file it came from; redone, it holds the change again. Opening a file
// is a step too: undone, the list is no longer the file's.
void tst_ListChanges::undoAndRedo()
{
    QFETCH(bool, tasks);
    QFETCH(QString, change);
    QFETCH(QList<int>, redoKey);
    openClass(tasks);
    const QStringList before = listTexts();
    const QStringList words = change.split(u' ');
    const int row = words.value(1).toInt();
    const int col = words.value(2).toInt();
    if (words[0] == u"type") {
        typeAndTake(row, col, words[3]);
    } else if (words[0] == u"paste") {
        if (row == 0 && col == 0)
            expectBox(QMessageBox::Yes);
        pasteAt(row, col, change.section(u' ', 3));
    } else if (words[0] == u"delete") {
        window_->tblScores->setCurrentIndex(listCell(0, 0));
        window_->tblScores->selectionModel()->select(listCell(1, 1), QItemSelectionModel::Select);
        press(Qt::Key_Delete);
    } else if (words[0] == u"reorder") {
        editTasks([](TaskDialog &dialog) {
            dialog.tblTasks->setCurrentCell(1, 0);
            dialog.btnUp->click();
            dialog.tblTasks->item(1, 1)->setText(QStringLiteral("35"));
        });
    } else if (words[0] == u"add") {
        expectBox(QMessageBox::Yes);
        addTasks({QStringLiteral("30"), QStringLiteral("30")});
    } else if (words[0] == u"remove") {
        expectBox(QMessageBox::Yes);
        editTasks([](TaskDialog &dialog) {
            dialog.tblTasks->setCurrentCell(0, 0);
            dialog.btnRemove->click();
        });
    } else {
        QCOMPARE(openFile(fileWith(QStringLiteral("andere.csv"), tasks ? PlainFile : TaskFile)), 0);
    }
    // The grades of a typed cell come with a queued regrade: compared without them.
    const auto withoutGrades = [](QStringList texts) {
        return texts.replaceInStrings(QRegularExpression(QStringLiteral("\\|[^|]*$")), QString());
    };
    const QStringList after = withoutGrades(listTexts());
    QVERIFY(listTexts() != before);
    const bool opened = words[0] == u"open";
    QCOMPARE(window_->isWindowModified(), !opened);

    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listTexts(), before);
    QCOMPARE(window_->isWindowModified(), opened);
    press(redoKey[0], Qt::KeyboardModifiers(redoKey[1]));
    const QStringList redone = listTexts();
    QCOMPARE(withoutGrades(redone), after);
    QCOMPARE(window_->isWindowModified(), !opened);
    // Graded already: grading again changes nothing.
    window_->Regrade();
    QCOMPARE(listTexts(), redone);
    QVERIFY(unexpected.isEmpty());
}

void tst_ListChanges::listAsAValue_data()
{
    QTest::addColumn<bool>("tasks");   // the class of TaskFile, else of PlainFile
    QTest::addColumn<int>("col");      // Ben's cell typed into
    QTest::addColumn<QStringList>("students");

    QTest::newRow("points") << false << 1 << QStringList{"Anna|40", "Ben| 12 ", "Cem|x", "|"};
    QTest::newRow("tasks, the points their sum") << true << 2
                                                 << QStringList{"Anna|30|20|10", "Ben|6|5| 1 ", "Cem||x|3", "|||"};
}

// Typed texts stand in the list's value as typed, the empty row to type
// into too; a list set in its place is one step of the history.
void tst_ListChanges::listAsAValue()
{
    QFETCH(bool, tasks);
    QFETCH(int, col);
    QFETCH(QStringList, students);
    openClass(tasks);
    typeAndTake(1, col, QStringLiteral(" %1 ").arg(tasks ? 1 : 12));
    QCOMPARE(this->students(), students);
    window_->SetList({});
    QCOMPARE(this->students(), QStringList{"|"});
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(this->students(), students);
}

void tst_ListChanges::savingAndClosingKeepTheHistory()
{
    openClass(false);
    typeAndTake(0, 0, QStringLiteral("Anja"));
    answerFileDialogs(files.filePath(QStringLiteral("gespeichert.csv")));
    window_->btnSave->click();
    QVERIFY(!window_->isWindowModified());
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(column(0).value(0), QStringLiteral("Anna"));
    QVERIFY(window_->isWindowModified());
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(column(0).value(0), QStringLiteral("Anja"));
    QVERIFY(!window_->isWindowModified());

    // The class belongs to the test: closed and opened again, the window
    // shows it with its history.
    window_->close();
    open();
    QCOMPARE(column(0).value(0), QStringLiteral("Anja"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(column(0).value(0), QStringLiteral("Anna"));
}

// Ctrl+Z inside an open cell editor undoes the typing there; once the cell
// is taken, Ctrl+Z undoes it in the list. A step of the list undone or
// redone while an editor is open takes the editor's text first.
void tst_ListChanges::cellEditorKeepsItsOwnUndo()
{
    openClass(false);
    const int steps = window_->ClassList().history().index();
    QTableView *grid = window_->tblScores;
    const auto openEditor = [&] {
        grid->setCurrentIndex(listCell(0, 0));
        grid->edit(grid->currentIndex());
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        Q_ASSERT(editor);
        editor->selectAll();
        return editor;
    };
    QLineEdit *editor = openEditor();
    QTest::keyClicks(editor, QStringLiteral("Anja"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("Anna"));
    QCOMPARE(window_->ClassList().history().index(), steps);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Berta"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(column(0).value(0), QStringLiteral("Berta"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(column(0).value(0), QStringLiteral("Anna"));

    editor = openEditor();
    QTest::keyClicks(editor, QStringLiteral("Cora"));
    window_->actRedo->trigger();
    QVERIFY(!grid->indexWidget(grid->currentIndex()));
    QCOMPARE(column(0).value(0), QStringLiteral("Cora"));
    window_->actUndo->trigger();
    QCOMPARE(column(0).value(0), QStringLiteral("Anna"));
}

// The list's context menu, from a right click and from the menu key: its
// commands with their keys, "Rückgängig" and "Wiederherstellen" enabled
// while there is a step to undo or redo.
void tst_ListChanges::contextMenu()
{
    calculate(60);
    open();
    QMenu &menu = listMenu();
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << action->text() + u' ' + action->shortcut().toString();
    QCOMPARE(texts, (QStringList{"&Rückgängig Ctrl+Z", "&Wiederherstellen Ctrl+Y", " ", "&Einfügen Ctrl+V",
                                 "&Löschen Del"}));
    QCOMPARE(window_->actRedo->shortcuts().value(1), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QVERIFY(!window_->actUndo->isEnabled());
    QVERIFY(!window_->actRedo->isEnabled());

    const auto popUp = [&](QWidget *receiver, QContextMenuEvent::Reason reason) {
        QContextMenuEvent event(reason, QPoint(5, 5), receiver->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(receiver, &event);
        QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("Anna\t40\n"));
    popUp(window_->tblScores->viewport(), QContextMenuEvent::Mouse);
    QTest::keyClick(&menu, 'e');
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(column(0), (QStringList{"Anna", ""}));
    QVERIFY(window_->actUndo->isEnabled());

    popUp(window_->tblScores, QContextMenuEvent::Keyboard);
    QTest::keyClick(&menu, 'r');
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(column(0), QStringList{QString()});
    QVERIFY(!window_->actUndo->isEnabled());
    QVERIFY(window_->actRedo->isEnabled());
}

QTEST_MAIN(tst_ListChanges)
#include "tst_list_changes.moc"
