#include "task_dialog.h"

#include "decimal_separator.h"
#include "guarded.h"
#include "message_box.h"
#include "utf8_text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace zensurex {
namespace {

constexpr int FromRole = Qt::UserRole;   // the task's index in the list, -1 for a new one

// A maximum as a task header reads it, so that a saved list opens with the
// same tasks: above 0, no sign, at most two decimals.
std::optional<ExactDecimal> ReadMaximum(const QString &text)
{
    std::optional<std::vector<Task>> tasks =
        TasksOfHeader({std::string(), "x (" + text.trimmed().toStdString() + ')'});
    if (!tasks)
        return std::nullopt;
    return tasks->front().maximum;
}

QString DefaultName(int row) { return QStringLiteral("A%1").arg(row + 1); }

// Return takes the cell at once and stays in the dialog: the view's own
// commit waits for the event loop, so a quick second Return (OK) or Alt+H
// would come before it.
class TakeCellOnReturn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        if (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            auto *editor = static_cast<QWidget *>(watched);
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }
};

} // namespace

TaskDialog::TaskDialog(QWidget *parent, const std::vector<Task> &tasks, std::optional<int> keyMaximum,
                       std::function<bool(std::size_t)> holdsPoints)
    : QDialog(parent), keyMaximum_(keyMaximum), holdsPoints_(std::move(holdsPoints))
{
    setupUi(this);
    tblTasks->setItemDelegate(new TakeCellOnReturn(tblTasks));
    tblTasks->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblTasks->setRowCount(static_cast<int>(tasks.size()));
    const char separator = LocaleDecimalSeparator();
    for (int row = 0; row < tblTasks->rowCount(); ++row) {
        auto *name = new QTableWidgetItem(QStringOfUtf8(tasks[row].name));
        name->setData(FromRole, row);
        tblTasks->setItem(row, 0, name);
        tblTasks->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(tasks[row].maximum.Text(separator))));
    }
    Wire(btnAdd, &QPushButton::clicked, this, &TaskDialog::AddTask);
    btnAdd->installEventFilter(this);
    Wire(btnRemove, &QPushButton::clicked, this, &TaskDialog::RemoveTask);
    Wire(btnUp, &QPushButton::clicked, this, &TaskDialog::MoveTask, -1);
    Wire(btnDown, &QPushButton::clicked, this, &TaskDialog::MoveTask, 1);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tblTasks, &QTableWidget::itemChanged, this, [this] { RunGuarded([this] { ShowSum(); }); });
    if (tblTasks->rowCount() > 0)
        tblTasks->setCurrentCell(0, 0);
    ShowSum();
}

void TaskDialog::AddTask()
{
    const int row = tblTasks->rowCount();
    QString name = DefaultName(row);
    // "A3" may be taken after a removal: the next free number.
    for (int number = row + 1; !tblTasks->findItems(name, Qt::MatchFixedString).isEmpty(); ++number)
        name = DefaultName(number);
    tblTasks->insertRow(row);
    auto *nameItem = new QTableWidgetItem(name);
    nameItem->setData(FromRole, -1);
    tblTasks->setItem(row, 0, nameItem);
    auto *maximum = new QTableWidgetItem;
    tblTasks->setItem(row, 1, maximum);
    // The maximum is what the teacher types next.
    tblTasks->setFocus();
    tblTasks->setCurrentItem(maximum);
    tblTasks->editItem(maximum);
}

void TaskDialog::RemoveTask()
{
    const int row = tblTasks->currentRow();
    if (row < 0)
        return;
    const int from = tblTasks->item(row, 0)->data(FromRole).toInt();
    if (from >= 0 && holdsPoints_(static_cast<std::size_t>(from)) &&
        !AskYesNo(windowTitle(), QStringLiteral("Die Aufgabe %1 enthält Punkte, die mit ihr entfernt werden. "
                                                "Trotzdem entfernen?")
                                     .arg(tblTasks->item(row, 0)->text().trimmed())))
        return;
    tblTasks->removeRow(row);
    ShowSum();
}

void TaskDialog::MoveTask(int by)
{
    const int row = tblTasks->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= tblTasks->rowCount())
        return;
    const int column = tblTasks->currentColumn();
    for (int col = 0; col < 2; ++col) {
        QTableWidgetItem *moved = tblTasks->takeItem(row, col);
        tblTasks->setItem(row, col, tblTasks->takeItem(to, col));
        tblTasks->setItem(to, col, moved);
    }
    tblTasks->setCurrentCell(to, column);
}

void TaskDialog::ShowSum()
{
    DecimalSum sum;
    for (int row = 0; row < tblTasks->rowCount(); ++row) {
        if (const QTableWidgetItem *maximum = tblTasks->item(row, 1)) {
            if (const std::optional<ExactDecimal> read = ReadMaximum(maximum->text()))
                sum.Add(*read);
        }
    }
    const QString maxima = QString::fromStdString(sum.Value().Text(LocaleDecimalSeparator()));
    labSum->setText(keyMaximum_ ? QStringLiteral("Summe der Maxima: %1 von %2 Punkten").arg(maxima).arg(*keyMaximum_)
                                : QStringLiteral("Summe der Maxima: %1 Punkte").arg(maxima));
}

bool TaskDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A shortcut clicks its button a moment later; the maximum typed right
    // after Alt+H would go to the button instead of the new task's cell.
    if (watched == btnAdd && event->type() == QEvent::Shortcut) {
        btnAdd->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TaskDialog::accept()
{
    // OK pressed without taking the focus (assistive tools do) leaves the
    // cell being edited open: its text counts.
    if (QWidget *editor = tblTasks->indexWidget(tblTasks->currentIndex()))
        emit tblTasks->itemDelegate()->commitData(editor);
    std::vector<TaskEdit> tasks;
    for (int row = 0; row < tblTasks->rowCount(); ++row) {
        QString name = tblTasks->item(row, 0)->text().simplified();
        if (name.isEmpty())
            name = DefaultName(row);
        // The file's header would end the tasks at a column of that name.
        if (name.compare(QStringLiteral("Punkte"), Qt::CaseInsensitive) == 0) {
            ShowInformation(QStringLiteral("Eine Aufgabe kann nicht „%1“ heißen: so heißt die Spalte der Summe.")
                                .arg(name));
            tblTasks->setCurrentCell(row, 0);
            return;
        }
        const QString maximumText = tblTasks->item(row, 1) ? tblTasks->item(row, 1)->text().trimmed() : QString();
        const std::optional<ExactDecimal> maximum = ReadMaximum(maximumText);
        if (!maximum) {
            ShowInformation(QStringLiteral("Das Maximum der Aufgabe %1 ist keine Punktzahl über 0 mit höchstens "
                                           "zwei Nachkommastellen: „%2“.")
                                .arg(name, maximumText));
            tblTasks->setCurrentCell(row, 1);
            return;
        }
        const int from = tblTasks->item(row, 0)->data(FromRole).toInt();
        tasks.push_back({name.toStdString(), *maximum,
                         from >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(from)) : std::nullopt});
    }
    accepted_ = std::move(tasks);
    QDialog::accept();
}

} // namespace zensurex
