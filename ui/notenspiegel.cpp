#include "notenspiegel.h"


#include "decimal_separator.h"
#include "guarded.h"
#include "message_box.h"
#include "pictures.h"
#include "scheme_name.h"
#include "score_lines.h"
#include "task_analysis_view.h"
#include "task_dialog.h"
#include "text_lines.h"

#include <QClipboard>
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
        const QRect shown = screen->availableGeometry().intersected(rect);
        if (shown.width() >= 100 && shown.height() >= 50)
            return true;
    }
    return false;
}

} // namespace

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
    addAction(actOpen);
    addAction(actSave);
    tblScores->setModel(&classList_);
    tblScores->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblCounts->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblScores->installEventFilter(this);
    // One line a student: names are not broken, and the list gets the room for them.
    tblScores->setWordWrap(false);
    tblCounts->setWordWrap(false);
    splMain->setSizes({340, 420});
    classList_.setGapColours(palette().brush(QPalette::ToolTipBase), palette().brush(QPalette::ToolTipText));
    classList_.setProblemColours(palette().brush(QPalette::Highlight), palette().brush(QPalette::HighlightedText));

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
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(&classList_, &ClassListModel::edited, this, [this] {
        setWindowModified(true);
        // The cell editor is still committing: rows change only after it.
        ScheduleRegrade();
    });

    place_ = LoadNotenspiegelPlace();
    edtTitle->setText(place_.title);
    // Kept with the place, so it is saved when the window closes.
    connect(edtTitle, &QLineEdit::textChanged, this, [this](const QString &title) { place_.title = title; });
    // The items stand in the rule's order.
    cbxNoticeRule->setCurrentIndex(static_cast<int>(place_.noticeRule));
    connect(cbxNoticeRule, &QComboBox::currentIndexChanged, this,
            [this](int index) { RunGuarded([&] { SetNoticeRule(index); }); });
    Regrade();
}

NotenspiegelWindow::~NotenspiegelWindow() = default;

void NotenspiegelWindow::ShowBeside()
{
    if (!placed_) {
        placed_ = true;
        if (place_.geometry && IsOnSomeScreen(*place_.geometry)) {
            move(place_.geometry->topLeft());
            resize(place_.geometry->size());
        } else {
            // Right of the owner where there is room, else left of it.
            const QRect ownerFrame = owner_.frameGeometry();
            const QRect screen = owner_.screen()->availableGeometry();
            const int frameWidth = width() + ownerFrame.width() - owner_.width();
            int left = ownerFrame.right() + 1;
            if (left + frameWidth > screen.right() + 1)
                left = std::max(screen.left(), ownerFrame.left() - frameWidth);
            move(left, ownerFrame.top());
        }
    }
    show();
    raise();
    activateWindow();
}

void NotenspiegelWindow::SetRows(const std::vector<ScoreLine> &rows)
{
    classList_.setLines(rows);
    Regrade();
}

void NotenspiegelWindow::PasteText(const QString &text)
{
    if (!classList_.tasks().empty()) {
        PasteTaskBlock(text);
        return;
    }
    const std::vector<ScoreLine> lines = ParseScoreLines(text.toStdString());
    if (lines.empty())
        return;
    classList_.paste(std::max(0, tblScores->currentIndex().row()), lines);
    setWindowModified(true);
    Regrade();
}

void NotenspiegelWindow::PasteTaskBlock(const QString &text)
{
    const std::string bytes = text.toStdString();
    std::vector<std::vector<std::string>> records;
    for (const std::string_view line : SplitLines(bytes)) {
        std::vector<std::string> fields = LineFields(line);
        if (!fields.empty())
            records.push_back(std::move(fields));
    }
    const auto isPoints = [](const std::string &field) { return ReadPoints(field).has_value(); };
    // A header line, as a spreadsheet copies it, ends in a field that is no points.
    if (records.size() > 1 && !records.front().back().empty() && !isPoints(records.front().back()))
        records.erase(records.begin());
    if (records.empty())
        return;
    // A first column of text is the names.
    const bool withNames = std::any_of(records.begin(), records.end(), [&](const std::vector<std::string> &record) {
        return !record.front().empty() && !isPoints(record.front());
    });
    const QModelIndex current = tblScores->currentIndex();
    classList_.pasteTaskBlock(std::max(0, current.row()), classList_.taskOfColumn(current.column()).value_or(0),
                              records, withNames);
    setWindowModified(true);
    Regrade();
}

void NotenspiegelWindow::SetTaskList(const std::vector<Task> &tasks, const QList<QStringList> &records)
{
    classList_.setTaskRecords(tasks, records);
    Regrade();
}

void NotenspiegelWindow::EditTasks()
{
    const std::vector<Task> &before = classList_.tasks();
    TaskDialog dialog(this, before, key_ ? std::optional<int>(key_->key.maxPoints) : std::nullopt,
                      [this](std::size_t task) { return classList_.taskHoldsPoints(task); });
    if (ShowDialog(dialog) != QDialog::Accepted)
        return;
    const std::vector<TaskEdit> &after = dialog.Tasks();
    const bool unchanged = std::equal(after.begin(), after.end(), before.begin(), before.end(),
                                      [&before](const TaskEdit &edit, const Task &task) {
                                          return edit.name == task.name && edit.maximum == task.maximum &&
                                                 edit.from == static_cast<std::size_t>(&task - before.data());
                                      });
    if (unchanged)
        return;
    if (before.empty() && !after.empty() && classList_.anyPointsTyped() &&
        !AskYesNo(dialog.windowTitle(), QStringLiteral("Mit Aufgaben sind die Punkte die Summe der Aufgaben: die "
                                                       "eingetragenen Punkte werden ersetzt. Fortfahren?")))
        return;
    classList_.setTasks(after);
    setWindowModified(true);
    Regrade();
}

std::vector<StudentTaskResult> NotenspiegelWindow::StudentResults() const
{
    return classList_.studentResults(key_ ? key_->key.decimalSeparator : LocaleDecimalSeparator());
}

void NotenspiegelWindow::ClearSelectedCells()
{
    if (!classList_.clearCells(tblScores->selectionModel()->selectedIndexes()))
        return;
    setWindowModified(true);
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

void NotenspiegelWindow::Regrade()
{
    results_ = classList_.grade(key_ ? &key_->key : nullptr);
    if (key_ && !classList_.tasks().empty())
        analysis_ = classList_.analyse(key_->key, results_);
    else
        analysis_.reset();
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
    btnResultSlips->setEnabled(analysis_.has_value());
    const int tab = tabResults->indexOf(pnlTaskAnalysis);
    if (tabResults->isTabVisible(tab) == classList_.tasks().empty())
        tabResults->setTabVisible(tab, !classList_.tasks().empty());
}

void NotenspiegelWindow::ShowResults()
{
    const NotenspiegelPage page = Page();
    const int before = tblCounts->rowCount();
    tblCounts->setRowCount(static_cast<int>(page.counts.size()));
    for (int row = before; row < tblCounts->rowCount(); ++row) {
        tblCounts->setItem(row, 0, new QTableWidgetItem);
        auto *number = new QTableWidgetItem;
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
        page.counts << GradeCount{QString::fromStdString(row.label).trimmed(), results_.counts[i]};
        page.bounds << GradeBounds{QString::fromStdString(row.from).trimmed(), QString::fromStdString(row.to).trimmed()};
    }
    // The notice stands apart from the figures, on the screen and on the page.
    page.summary = ClassSummary(key, results_, NoticeRule::Never);
    page.notice = QString::fromStdString(FailingShareNotice(results_, place_.noticeRule).value_or(""));
    page.taskAnalysis = analysis_;
    return page;
}

QStringList NotenspiegelWindow::SummaryLines() const
{
    QStringList lines;
    if (key_) {
        for (const std::string &line : ClassResultLines(key_->key, results_, place_.noticeRule))
            lines << QString::fromStdString(line);
    }
    if (analysis_) {
        lines << QString();
        for (const std::string &line : TaskAnalysisLines(*analysis_))
            lines << QString::fromStdString(line);
    }
    return lines;
}

bool NotenspiegelWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tblScores && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            RunGuarded([this] { PasteText(QGuiApplication::clipboard()->text()); });
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            RunGuarded([this] { ClearSelectedCells(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zensurex
