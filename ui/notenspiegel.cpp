#include "notenspiegel.h"

#include "guarded.h"
#include "score_lines.h"
#include "umain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>

namespace zensurex {

namespace {

enum Column { NameCol = 0, PointsCol = 1, GradeCol = 2 };

const QString GapToolTip = QStringLiteral(
    "Lücke im Schlüssel: kein Bereich der Punkteverteilung enthält diese Punktzahl. "
    "Die Note ist die des Bereichs, dessen Untergrenze erreicht wurde.");

template <class Sender, class Signal>
void Wire(Sender *sender, Signal signal, TfrmNotenspiegel *form, void (TfrmNotenspiegel::*handler)())
{
    QObject::connect(sender, signal, form, [form, handler] { RunGuarded([&] { (form->*handler)(); }); });
}

QString CellText(const QTableWidget &table, int row, int col)
{
    const QTableWidgetItem *item = table.item(row, col);
    return item ? item->text().trimmed() : QString();
}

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

TfrmNotenspiegel::TfrmNotenspiegel(TfrmZensurex &main) : QWidget(&main, Qt::Window), main_(main)
{
    setupUi(this);
    addAction(actOpen);
    addAction(actSave);
    tblScores->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblCounts->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblScores->installEventFilter(this);
    // One line a student: names are not broken, and the list gets the room for them.
    tblScores->setWordWrap(false);
    tblCounts->setWordWrap(false);
    splMain->setSizes({340, 420});

    Wire(btnOpen, &QPushButton::clicked, this, &TfrmNotenspiegel::btnOpenClick);
    Wire(actOpen, &QAction::triggered, this, &TfrmNotenspiegel::btnOpenClick);
    Wire(btnSave, &QPushButton::clicked, this, &TfrmNotenspiegel::btnSaveClick);
    Wire(actSave, &QAction::triggered, this, &TfrmNotenspiegel::btnSaveClick);
    Wire(btnCopy, &QPushButton::clicked, this, &TfrmNotenspiegel::btnCopyClick);
    Wire(btnCopyTable, &QPushButton::clicked, this, &TfrmNotenspiegel::btnCopyTableClick);
    Wire(btnPrint, &QPushButton::clicked, this, &TfrmNotenspiegel::btnPrintClick);
    Wire(btnSavePdf, &QPushButton::clicked, this, &TfrmNotenspiegel::btnSavePdfClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(tblScores, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *item) { RunGuarded([&] { tblScoresChanged(item); }); });
    connect(&main_, &TfrmZensurex::resultTableChanged, this, &TfrmNotenspiegel::ScheduleRegrade);

    place_ = LoadNotenspiegelPlace();
    KeepOneEmptyRowAtEnd();
    Regrade();
}

TfrmNotenspiegel::~TfrmNotenspiegel() = default;

void TfrmNotenspiegel::ShowBeside()
{
    if (!placed_) {
        placed_ = true;
        if (place_.geometry && IsOnSomeScreen(*place_.geometry)) {
            move(place_.geometry->topLeft());
            resize(place_.geometry->size());
        } else {
            // Right of the main window where there is room, else left of it.
            const QRect mainFrame = main_.frameGeometry();
            const QRect screen = main_.screen()->availableGeometry();
            const int frameWidth = width() + mainFrame.width() - main_.width();
            int left = mainFrame.right() + 1;
            if (left + frameWidth > screen.right() + 1)
                left = std::max(screen.left(), mainFrame.left() - frameWidth);
            move(left, mainFrame.top());
        }
    }
    show();
    raise();
    activateWindow();
}

QList<ClassListRow> TfrmNotenspiegel::Rows() const
{
    QList<ClassListRow> rows;
    for (int row = 0; row < tblScores->rowCount(); ++row) {
        ClassListRow line{CellText(*tblScores, row, NameCol), CellText(*tblScores, row, PointsCol),
                          CellText(*tblScores, row, GradeCol)};
        if (!line.name.isEmpty() || !line.points.isEmpty())
            rows << line;
    }
    return rows;
}

void TfrmNotenspiegel::SetRows(const std::vector<ScoreLine> &rows)
{
    {
        const QSignalBlocker blocker(tblScores);
        tblScores->setRowCount(0);
        tblScores->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < tblScores->rowCount(); ++row) {
            SetCellText(row, NameCol, QString::fromStdString(rows[row].name));
            SetCellText(row, PointsCol, QString::fromStdString(rows[row].points));
        }
    }
    Regrade();
}

void TfrmNotenspiegel::PasteText(const QString &text)
{
    const std::vector<ScoreLine> lines = ParseScoreLines(text.toStdString());
    if (lines.empty())
        return;
    const int first = std::max(0, tblScores->currentRow());
    {
        const QSignalBlocker blocker(tblScores);
        if (tblScores->rowCount() < first + static_cast<int>(lines.size()))
            tblScores->setRowCount(first + static_cast<int>(lines.size()));
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            // A column of points alone leaves the names standing.
            if (!lines[i].name.empty())
                SetCellText(first + i, NameCol, QString::fromStdString(lines[i].name));
            SetCellText(first + i, PointsCol, QString::fromStdString(lines[i].points));
        }
    }
    setWindowModified(true);
    Regrade();
}

void TfrmNotenspiegel::ClearSelectedCells()
{
    bool cleared = false;
    {
        const QSignalBlocker blocker(tblScores);
        for (QTableWidgetItem *item : tblScores->selectedItems()) {
            if (item->column() != GradeCol && !item->text().isEmpty()) {
                item->setText(QString());
                cleared = true;
            }
        }
    }
    if (!cleared)
        return;
    setWindowModified(true);
    Regrade();
}

void TfrmNotenspiegel::tblScoresChanged(QTableWidgetItem *item)
{
    if (item->column() == GradeCol)
        return;
    setWindowModified(true);
    // The cell editor is still committing: rows change only after it.
    ScheduleRegrade();
}

void TfrmNotenspiegel::KeepOneEmptyRowAtEnd()
{
    const auto isEmpty = [this](int row) {
        return CellText(*tblScores, row, NameCol).isEmpty() && CellText(*tblScores, row, PointsCol).isEmpty();
    };
    int rows = tblScores->rowCount();
    while (rows >= 2 && isEmpty(rows - 1) && isEmpty(rows - 2))
        --rows;
    if (rows == 0 || !isEmpty(rows - 1))
        ++rows;
    if (rows == tblScores->rowCount())
        return;
    const int before = tblScores->rowCount();
    tblScores->setRowCount(rows);
    for (int row = before; row < rows; ++row)
        SetCellText(row, GradeCol, QString());
}

void TfrmNotenspiegel::SetCellText(int row, int col, const QString &text)
{
    QTableWidgetItem *item = tblScores->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        if (col == GradeCol)
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tblScores->setItem(row, col, item);
    }
    item->setText(text);
}

void TfrmNotenspiegel::ScheduleRegrade()
{
    if (regradeScheduled_)
        return;
    // A calculation writes a cell at a time: grade once, after it.
    regradeScheduled_ = true;
    QMetaObject::invokeMethod(this, [this] { RunGuarded([this] { Regrade(); }); }, Qt::QueuedConnection);
}

void TfrmNotenspiegel::Regrade()
{
    regradeScheduled_ = false;
    // The grade column is the program's: no edit of the user's.
    const QSignalBlocker blocker(tblScores);
    KeepOneEmptyRowAtEnd();
    key_ = main_.CalculatedKey();
    std::vector<ScoreLine> scores;
    std::vector<int> scoreOfRow(static_cast<std::size_t>(tblScores->rowCount()), -1);
    for (int row = 0; row < tblScores->rowCount(); ++row) {
        const QString name = CellText(*tblScores, row, NameCol);
        const QString points = CellText(*tblScores, row, PointsCol);
        if (name.isEmpty() && points.isEmpty())
            continue;
        scoreOfRow[row] = static_cast<int>(scores.size());
        scores.push_back({name.toStdString(), points.toStdString()});
    }
    results_ = key_ ? EvaluateClass(*key_, scores) : ClassResults{};

    const QPalette colours = palette();
    for (int row = 0; row < tblScores->rowCount(); ++row) {
        const int score = scoreOfRow[row];
        const ScoreGrade *grade = key_ && score >= 0 ? &results_.grades[score] : nullptr;
        SetCellText(row, GradeCol, grade ? QString::fromStdString(GradeText(*key_, *grade)) : QString());
        QTableWidgetItem *item = tblScores->item(row, GradeCol);
        const bool inGap = grade && grade->inGap;
        // Marked by colour and by words: the tool tip and "(Lücke)" in the grade.
        item->setToolTip(inGap ? GapToolTip : QString());
        item->setBackground(inGap ? colours.brush(QPalette::ToolTipBase) : QBrush());
        item->setForeground(inGap ? colours.brush(QPalette::ToolTipText) : QBrush());
    }
    ShowCounts();
}

void TfrmNotenspiegel::ShowCounts()
{
    const NotenspiegelPage page = Page();
    tblCounts->setRowCount(static_cast<int>(page.counts.size()));
    for (int row = 0; row < tblCounts->rowCount(); ++row) {
        const GradeCount &count = page.counts[row];
        tblCounts->setItem(row, 0, new QTableWidgetItem(count.label));
        auto *number = new QTableWidgetItem(QString::number(count.count));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tblCounts->setItem(row, 1, number);
    }
    chtCounts->setCounts(page.counts);
    labKey->setText(page.keyLine);
    QStringList summary = page.summary;
    for (QString &line : summary)
        line.replace(u'\t', QStringLiteral(": "));
    labSummary->setText(summary.join(u'\n'));
}

NotenspiegelPage TfrmNotenspiegel::Page() const
{
    NotenspiegelPage page;
    if (!key_ || !main_.LastCalculation) {
        page.keyLine = QStringLiteral("Noch keine Punkteverteilung berechnet: die Noten erscheinen nach der "
                                      "nächsten Berechnung im Hauptfenster (F5).");
        return page;
    }
    page.keyLine = QStringLiteral("Punkteverteilung für %1 Punkte, Notenschema %2")
                       .arg(key_->maxPoints)
                       .arg(main_.LastCalculation->schemeCaption);
    for (std::size_t i = 0; i < key_->rows.size(); ++i)
        page.counts << GradeCount{QString::fromStdString(key_->rows[i].label).trimmed(), results_.counts[i]};
    for (const std::string &line : ClassSummaryLines(*key_, results_))
        page.summary << QString::fromStdString(line);
    return page;
}

QStringList TfrmNotenspiegel::SummaryLines() const
{
    QStringList lines;
    if (key_) {
        for (const std::string &line : ClassResultLines(*key_, results_))
            lines << QString::fromStdString(line);
    }
    return lines;
}

bool TfrmNotenspiegel::eventFilter(QObject *watched, QEvent *event)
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
