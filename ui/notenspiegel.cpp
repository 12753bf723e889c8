/*
 * Shows a class list with its grades, the count of each grade, a summary and a task analysis. The
 * list with its undo history lives in classList_, the key in key_, and the title, notice rule and
 * window position in place_. Regrade turns list and key into results_ and analysis_, then
 * refreshes the widgets; Page gathers what ShowResults displays. Changes to the list or key must
 * therefore end in Regrade, while a change of the notice rule needs only ShowResults. Cell edits
 * reach Regrade through ScheduleRegrade, other changes call it directly.
 */
#include "notenspiegel.h"


#include "decimal_separator.h"
#include "design_colors.h"
#include "guarded.h"
#include "message_box.h"
#include "pasted_block.h"
#include "pictures.h"
#include "scheme_name.h"
#include "score_lines.h"
#include "task_analysis_view.h"
#include "task_dialog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace zensurex {

namespace {

// A screen that shows a good part of the rectangle, else none.
bool IsOnSomeScreen(const QRect &rect)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        // The overlap must reach 100 by 50 pixels on a single screen. On a screen 1920 wide
        // starting at 0, a window whose left edge is at 1850 shows at most 70 pixels and does not
        // count.
        const QRect shown = screen->availableGeometry().intersected(rect);
        if (shown.width() >= 100 && shown.height() >= 50)
            return true;
    }
    return false;
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still deletes it. The
// stored place is loaded before the closing Regrade, because the page shown there reads its title
// and notice rule.
NotenspiegelWindow::NotenspiegelWindow(QWidget &owner) : QWidget(&owner, Qt::Window), owner_(owner)
{
    setupUi(this);
    // The notice as on the page, black on its shade: it stands out on any desktop theme.
    QPalette notice = frmNotice->palette();
    notice.setColor(QPalette::Window, NoticeColor);
    notice.setColor(QPalette::WindowText, Qt::black);
    frmNotice->setPalette(notice);
    labNoticeIcon->setPixmap(Picture(QStringLiteral("iml/28")).pixmap(16));
    taskAnalysisView_ = new TaskAnalysisView(pnlTaskAnalysis);
    layTaskAnalysis->addWidget(taskAnalysisView_);
    // The shortcut of an action works only once the action belongs to a widget, so these three are
    // added to the window itself.
    addAction(actHelp);
    addAction(actOpen);
    addAction(actSave);
    tblScores->setModel(&classList_);
    tblScores->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblCounts->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblScores->installEventFilter(this);
    // Right clicks reach the list's viewport, the menu key the list itself.
    tblScores->viewport()->installEventFilter(this);
    listMenu_ = new QMenu(this);
    // eventFilter looks through this menu's actions for a pressed key, so an action added here
    // also gets its shortcuts in the list.
    listMenu_->addActions({actUndo, actRedo});
    listMenu_->addSeparator();
    listMenu_->addActions({actPaste, actClearCells});
    // The second keys, which a form cannot hold: Ctrl+Shift+Z as on other
    // desktops, Shift+Insert as every text field pastes.
    actRedo->setShortcuts({actRedo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // setShortcuts replaces the whole set, so the key from the form is passed again, first, and
    // stays the one shown in the menu.
    actPaste->setShortcuts({actPaste->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    // One line a student: names are not broken, and the list gets the room for them.
    tblScores->setWordWrap(false);
    tblCounts->setWordWrap(false);
    splMain->setSizes({340, 420});
    classList_.setGapColours(palette().brush(QPalette::ToolTipBase), palette().brush(QPalette::ToolTipText));
    // "iml/28" is the warning sign.
    classList_.setProblemMarks(ProblemBackground(palette()), palette().brush(QPalette::Text),
                               Picture(QStringLiteral("iml/28")));

    Wire(btnOpen, &QPushButton::clicked, this, &NotenspiegelWindow::OpenList);
    Wire(actOpen, &QAction::triggered, this, &NotenspiegelWindow::OpenList);
    Wire(btnSave, &QPushButton::clicked, this, &NotenspiegelWindow::SaveList);
    Wire(actSave, &QAction::triggered, this, &NotenspiegelWindow::SaveList);
    Wire(btnCopy, &QPushButton::clicked, this, &NotenspiegelWindow::CopySummary);
    Wire(btnCopyTable, &QPushButton::clicked, this, &NotenspiegelWindow::CopyList);
    Wire(btnPrint, &QPushButton::clicked, this, &NotenspiegelWindow::Print);
    Wire(btnSavePdf, &QPushButton::clicked, this, &NotenspiegelWindow::SavePdf);
    Wire(btnTasks, &QPushButton::clicked, this, &NotenspiegelWindow::EditTasks);
    Wire(btnResultSlips, &QPushButton::clicked, this, &NotenspiegelWindow::ShowResultSlips);
    Wire(actUndo, &QAction::triggered, this, &NotenspiegelWindow::Undo);
    Wire(actRedo, &QAction::triggered, this, &NotenspiegelWindow::Redo);
    connect(actPaste, &QAction::triggered, this,
            [this] { RunGuarded([this] { PasteText(QGuiApplication::clipboard()->text()); }); });
    Wire(actClearCells, &QAction::triggered, this, &NotenspiegelWindow::ClearSelectedCells);
    connect(btnHelp, &QPushButton::clicked, this, &NotenspiegelWindow::RequestHelp);
    connect(actHelp, &QAction::triggered, this, &NotenspiegelWindow::RequestHelp);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // The cell editor is still committing: rows change only after it.
    connect(&classList_, &ClassListModel::edited, this, &NotenspiegelWindow::ScheduleRegrade);
    QUndoStack &history = classList_.history();
    connect(&history, &QUndoStack::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, actRedo, &QAction::setEnabled);
    // Modified while the list differs from the file: undone back to it, it is not.
    const auto showModified = [this] { setWindowModified(!classList_.history().isClean()); };
    connect(&history, &QUndoStack::indexChanged, this, showModified);
    // Marking the present state as clean moves no index, so indexChanged alone would leave the
    // window marked as modified.
    connect(&history, &QUndoStack::cleanChanged, this, showModified);

    place_ = LoadNotenspiegelPlace();
    edtTitle->setText(place_.title);
    // Kept with the place, so it is saved when the window closes.
    connect(edtTitle, &QLineEdit::textChanged, this, [this](const QString &title) { place_.title = title; });
    // The items stand in the rule's order.
    cbxNoticeRule->setCurrentIndex(static_cast<int>(place_.noticeRule));
    // Connected only after the stored rule is selected; otherwise that selection would already run
    // ShowResults, before the first Regrade.
    connect(cbxNoticeRule, &QComboBox::currentIndexChanged, this,
            [this](int index) { RunGuarded([&] { SetNoticeRule(index); }); });
    // No key has been set yet, so this fills the window with the ungraded state and the line
    // asking for a calculation.
    Regrade();
}

NotenspiegelWindow::~NotenspiegelWindow() = default;

// Only the first call positions the window; later ones leave it where the user has put it.
void NotenspiegelWindow::ShowBeside()
{
    // Asked before show(), which would change the answer.
    const bool opening = isHidden();
    if (!placed_) {
        placed_ = true;
        if (place_.geometry && IsOnSomeScreen(*place_.geometry)) {
            move(place_.geometry->topLeft());
            resize(place_.geometry->size());
        } else {
            // Right of the owner where there is room, else left of it.
            const QRect ownerFrame = owner_.frameGeometry();
            const QRect screen = owner_.screen()->availableGeometry();
            // Before it is shown, this window's own frame is not known, so the owner's borders
            // stand in for it: with an own width of 800, an owner 1000 wide and its frame 1016,
            // the result is 816.
            const int frameWidth = width() + ownerFrame.width() - owner_.width();
            // QRect::right() is the last pixel inside, hence the + 1. With a screen from 0 to 1919
            // and an owner frame of 1016 starting at 850, left is 1866; 1866 + 816 exceeds 1920,
            // so the window goes to 850 - 816 = 34.
            int left = ownerFrame.right() + 1;
            if (left + frameWidth > screen.right() + 1)
                left = std::max(screen.left(), ownerFrame.left() - frameWidth);
            move(left, ownerFrame.top());
        }
    }
    show();
    raise();
    activateWindow();
    // A window that was already open keeps its current cell when it is merely raised.
    if (opening)
        tblScores->focusFirstCellToFill();
}

void NotenspiegelWindow::SetList(const zensurex::ClassList &list)
{
    classList_.setClassList(list);
    // Set after the list is in place, so that this very list counts as unmodified.
    classList_.history().setClean();
    Regrade();
}

// For a list that belongs to another test: the history is emptied so that undo cannot lead back
// into the previous one, and no file name stays attached. Title and rule are set through their
// widgets, whose signals carry changed values on into place_.
void NotenspiegelWindow::ShowTest(const zensurex::ClassList &list, const QString &title, NoticeRule rule)
{
    SetList(list);
    classList_.history().clear();
    fileName_.clear();
    edtTitle->setText(title);
    cbxNoticeRule->setCurrentIndex(static_cast<int>(rule));
}

QString NotenspiegelWindow::Title() const
{
    return edtTitle->text();
}

void NotenspiegelWindow::PasteText(const QString &text)
{
    const PastedBlock block = ReadPastedBlock(text.toStdString());
    if (block.records.empty())
        return;
    const QModelIndex current = tblScores->currentIndex();
    // Without a current cell the index is invalid and its row is -1; the paste then starts at row
    // 0.
    const int firstRow = std::max(0, current.row());
    // Asked before anything is changed, so a No leaves the list and its history as they were.
    if (!MayReplaceNames(classList_.replacedNames(firstRow, block)))
        return;
    // From a column that stands for no task, the paste starts at task 0.
    classList_.paste(firstRow, classList_.taskOfColumn(current.column()).value_or(0), block);
    Regrade();
}

// True when the paste may go ahead, which without names to replace needs no question. A single
// name is shown with its replacement; several are given as a number with the first as an example.
bool NotenspiegelWindow::MayReplaceNames(const QList<ReplacedName> &replaced)
{
    if (replaced.isEmpty())
        return true;
    const ReplacedName &first = replaced.front();
    // The strings go in through one arg call, which fills the markers in a single pass; in chained
    // calls a name containing "%2" would itself be taken for a marker. This overload takes only
    // strings, hence QString::number.
    const QString replacing =
        replaced.size() == 1
            ? QStringLiteral("den Namen „%1“ durch „%2“").arg(first.name, first.by)
            : QStringLiteral("%1 Namen, die schon in der Liste stehen, zum Beispiel „%2“ durch „%3“")
                  .arg(QString::number(replaced.size()), first.name, first.by);
    const bool yes = AskYesNo(QStringLiteral("Einfügen"),
                              QStringLiteral("Das Einfügen ersetzt %1.\n\nTrotzdem einfügen? Bei „Nein“ wird nichts "
                                             "eingefügt.")
                                  .arg(replacing));
    // The question has no owner: the keys go to the list again.
    activateWindow();
    return yes;
}

void NotenspiegelWindow::Undo()
{
    TakeOpenEditor();
    classList_.history().undo();
    Regrade();
}

void NotenspiegelWindow::Redo()
{
    // If taking the editor's text pushes a step, QUndoStack drops the steps waiting to be redone,
    // and the redo that follows does nothing.
    TakeOpenEditor();
    classList_.history().redo();
    Regrade();
}

// As a click elsewhere would take it: the step typed comes before the one undone or redone.
void NotenspiegelWindow::TakeOpenEditor()
{
    const QModelIndex current = tblScores->currentIndex();
    // While a cell is being edited, the view returns its editor as the index widget; null means
    // there is nothing to take.
    QWidget *editor = tblScores->indexWidget(current);
    if (!editor)
        return;
    QAbstractItemDelegate *delegate = tblScores->itemDelegateForIndex(current);
    // commitData makes the view write the text to the model. It must come first, as closing the
    // editor alone would discard what was typed.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor);
}

void NotenspiegelWindow::ShowListMenu(const QContextMenuEvent &event)
{
    QPoint at = event.globalPos();
    // From the keyboard, under the current cell.
    if (event.reason() == QContextMenuEvent::Keyboard) {
        // The rectangle is in viewport coordinates, hence the mapping from the viewport. Without a
        // current cell it is invalid, and the menu opens at the viewport's top left corner.
        const QRect cell = tblScores->visualRect(tblScores->currentIndex());
        at = tblScores->viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint());
    }
    // popup returns at once, so the event filter that called this is not held up while the menu is
    // open.
    listMenu_->popup(at);
}

void NotenspiegelWindow::EditTasks()
{
    // A reference into the model, not a copy: it describes the old tasks only until setTasks below
    // and must not be read after that.
    const std::vector<Task> &before = classList_.tasks();
    TaskDialog dialog(this, before, key_ ? std::optional<int>(key_->key.maxPoints) : std::nullopt,
                      [this](std::size_t task) { return classList_.taskHoldsPoints(task); });
    if (ShowDialog(dialog) != QDialog::Accepted)
        return;
    const std::vector<TaskEdit> &after = dialog.Tasks();
    // With both ends given, std::equal is false for lists of different length, so an added or
    // removed task always counts as a change.
    const bool unchanged = std::equal(after.begin(), after.end(), before.begin(), before.end(),
                                      [&before](const TaskEdit &edit, const Task &task) {
                                          // The last test compares the edit's origin with the
                                          // task's position. When two tasks alike in name and
                                          // maximum are swapped, the first edit has from 1 at
                                          // position 0, and the swap still counts as a change.
                                          return edit.name == task.name && edit.maximum == task.maximum &&
                                                 edit.from == static_cast<std::size_t>(&task - before.data());
                                      });
    if (unchanged)
        return;
    // The question comes only when a list without tasks gets its first ones and points are already
    // typed in. The order of the conditions matters: AskYesNo runs last, and only if the others
    // hold.
    if (before.empty() && !after.empty() && classList_.anyPointsTyped() &&
        !AskYesNo(dialog.windowTitle(), QStringLiteral("Mit Aufgaben sind die Punkte die Summe der Aufgaben: die "
                                                       "eingetragenen Punkte werden ersetzt. Fortfahren?")))
        return;
    classList_.setTasks(after);
    Regrade();
    tblScores->focusFirstCellToFill();
}

std::vector<StudentTaskResult> NotenspiegelWindow::StudentResults() const
{
    // Before a key is set there is no separator to follow, so the locale's is used.
    return classList_.studentResults(key_ ? key_->key.decimalSeparator : LocaleDecimalSeparator());
}

void NotenspiegelWindow::ClearSelectedCells()
{
    if (classList_.clearCells(tblScores->selectionModel()->selectedIndexes()))
        Regrade();
}

void NotenspiegelWindow::SetKey(const CalculatedKey &key)
{
    key_ = key;
    RunGuarded([this] { Regrade(); });
}

void NotenspiegelWindow::SetNoticeRule(int index)
{
    // Kept with the place, so it is saved when the window closes.
    place_.noticeRule = static_cast<NoticeRule>(index);
    ShowResults();
}

void NotenspiegelWindow::ScheduleRegrade()
{
    RunOnceQueued(this, regradeScheduled_, [this] { Regrade(); });
}

// Brings everything derived from list and key up to date. Without a key, graded stays empty, which
// also clears old grades, results and analysis, so nothing from an earlier state remains visible.
void NotenspiegelWindow::Regrade()
{
    std::optional<GradedClass> graded;
    if (key_)
        graded = GradeClassList(classList_.classList(), key_->key, classList_.scores());
    // Must come before the next two lines, which move the results and the analysis out of graded.
    classList_.showGrades(graded, key_ ? key_->key.maxPoints : 0);
    results_ = graded ? std::move(graded->results) : ClassResults{};
    // Moving the results out does not empty the optional itself, so testing graded again still
    // tells whether there was a key.
    analysis_ = graded ? std::move(graded->analysis) : std::nullopt;
    ShowTaskState();
    ShowResults();
}

void NotenspiegelWindow::ShowTaskState()
{
    const bool notice = analysis_ && analysis_->notice;
    if (notice)
        labTaskNotice->setText(QString::fromStdString(*analysis_->notice));
    // Showing or hiding lays the window out again: only when it changes.
    if (labTaskNotice->isHidden() == notice)
        labTaskNotice->setVisible(notice);
    taskAnalysisView_->setAnalysis(analysis_);
    tblScores->setColumnsFitContents(!classList_.tasks().empty());
    // The result slips depend on the analysis, so without one the button is off.
    btnResultSlips->setEnabled(analysis_.has_value());
    const int tab = tabResults->indexOf(pnlTaskAnalysis);
    // Visible while there are no tasks, or hidden while there are some: equality means the tab is
    // in the wrong state and has to be switched.
    if (tabResults->isTabVisible(tab) == classList_.tasks().empty())
        tabResults->setTabVisible(tab, !classList_.tasks().empty());
}

void NotenspiegelWindow::ShowResults()
{
    const NotenspiegelPage page = Page();
    // setRowCount adds rows without items, for which item() returns null. Only the rows from the
    // old count on get new items: growing from 6 to 15 fills rows 6 to 14, while shrinking deletes
    // the surplus items along with their rows.
    const int before = tblCounts->rowCount();
    tblCounts->setRowCount(static_cast<int>(page.counts.size()));
    for (int row = before; row < tblCounts->rowCount(); ++row) {
        tblCounts->setItem(row, 0, new QTableWidgetItem);
        auto *number = new QTableWidgetItem;
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item.
        tblCounts->setItem(row, 1, number);
    }
    for (int row = 0; row < tblCounts->rowCount(); ++row) {
        const GradeCount &count = page.counts[row];
        tblCounts->item(row, 0)->setText(count.label);
        tblCounts->item(row, 1)->setText(QString::number(count.count));
    }
    chtCounts->setCounts(page.counts);
    labKey->setText(page.keyLine);
    labNotice->setText(page.notice);
    // Showing or hiding lays the window out again: only when it changes.
    if (frmNotice->isHidden() != page.notice.isEmpty())
        frmNotice->setVisible(!page.notice.isEmpty());
    ShowSummary(page.summary);
}

void NotenspiegelWindow::ShowSummary(const std::vector<SummaryItem> &summary)
{
    // A label and a value field per line, the label the field's buddy, so
    // that a screen reader reads each value with its name. The label is made
    // first: the accessibility tree lists a panel's children in that order.
    const int shown = static_cast<int>(summary.size());
    // Rows are added but never removed; those not needed are hidden below. After seven items, a
    // summary of five hides rows 5 and 6, which a longer one can use again.
    while (laySummary->rowCount() < shown) {
        auto *label = new QLabel(pnlSummary);
        auto *value = new QLabel(pnlSummary);
        // Reachable with the keyboard, for a screen reader's user too.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setBuddy(value);
        laySummary->addRow(label, value);
    }
    for (int row = 0; row < laySummary->rowCount(); ++row) {
        if (row < shown) {
            // The casts rely on each row of this layout having been added by the loop above, with
            // a QLabel in both places.
            auto *label = static_cast<QLabel *>(laySummary->itemAt(row, QFormLayout::LabelRole)->widget());
            auto *value = static_cast<QLabel *>(laySummary->itemAt(row, QFormLayout::FieldRole)->widget());
            label->setText(QString::fromStdString(summary[row].label) + u':');
            value->setText(QString::fromStdString(summary[row].value));
        }
        // Showing or hiding a row lays the window out again: only when it changes.
        if (laySummary->isRowVisible(row) != (row < shown))
            laySummary->setRowVisible(row, row < shown);
    }
}

// Collects the figures in one value, free of widgets. Without a key it ends early, with title,
// date and the explaining key line but no counts, bounds, summary or notice.
NotenspiegelPage NotenspiegelWindow::Page() const
{
    NotenspiegelPage page;
    page.title = place_.title.trimmed();
    page.date = QDate::currentDate();
    if (!key_) {
        page.keyLine = QStringLiteral("Noch keine Punkteverteilung berechnet: die Noten erscheinen nach der "
                                      "nächsten Berechnung im Hauptfenster (F5).");
        return page;
    }
    const GradeKey &key = key_->key;
    page.keyLine = QStringLiteral("Punkteverteilung für %1 Punkte, %2")
                       .arg(QString::number(key.maxPoints), QString::fromStdString(SchemeName(key_->settings)));
    for (std::size_t i = 0; i < key.rows.size(); ++i) {
        const GradeRowText &row = key.rows[i];
        // Counts and key rows are matched by position, so results_ must have been calculated with
        // this very key; SetKey sees to that by regrading at once.
        page.counts << GradeCount{QString::fromStdString(row.label).trimmed(), results_.counts[i]};
        page.bounds << GradeBounds{QString::fromStdString(row.from).trimmed(), QString::fromStdString(row.to).trimmed()};
    }
    // The notice stands apart from the figures, on the screen and on the page.
    page.summary = ClassSummary(key, results_, NoticeRule::Never);
    // No notice becomes an empty string, by which ShowResults decides to hide the frame.
    page.notice = QString::fromStdString(FailingShareNotice(results_, place_.noticeRule).value_or(""));
    page.taskAnalysis = analysis_;
    return page;
}

// Here the chosen notice rule goes to ClassResultLines, whereas Page passes Never for its summary
// and keeps the notice apart. Without a key the result is empty, since the analysis too comes only
// from grading.
QStringList NotenspiegelWindow::SummaryLines() const
{
    QStringList lines;
    if (key_) {
        for (const std::string &line : ClassResultLines(key_->key, results_, place_.noticeRule))
            lines << QString::fromStdString(line);
    }
    if (analysis_) {
        // An empty line sets the analysis apart from the class results.
        lines << QString();
        for (const std::string &line : TaskAnalysisLines(*analysis_))
            lines << QString::fromStdString(line);
    }
    return lines;
}

bool NotenspiegelWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == tblScores || watched == tblScores->viewport()) && event->type() == QEvent::ContextMenu) {
        ShowListMenu(*static_cast<QContextMenuEvent *>(event));
        // True ends the handling here, so the table does not get the event as well.
        return true;
    }
    // The menu's keys, also those a cell editor leaves to the list.
    if (watched == tblScores && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys on the numeric pad carry an extra modifier that the shortcuts lack; without
        // removing it, Shift+Insert typed there would not match.
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        for (QAction *action : listMenu_->actions()) {
            // The menu's separator is an action too, but has no shortcuts and so never matches.
            if (action->shortcuts().contains(pressed)) {
                // A disabled action does nothing when triggered, yet the key is still used up, so
                // the table does not react to it in another way.
                action->trigger();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NotenspiegelWindow::RequestHelp()
{
    // The help topic follows the tab in front.
    const bool tasks = tabResults->currentWidget() == pnlTaskAnalysis;
    emit helpRequested(tasks ? QStringLiteral("aufgaben") : QStringLiteral("notenspiegel"));
}

} // namespace zensurex
