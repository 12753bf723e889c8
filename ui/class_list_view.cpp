#include "class_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zensurex {
namespace {

constexpr int NameColumn = 0;

bool TakesInput(const QModelIndex &cell)
{
    return cell.isValid() && (cell.flags() & Qt::ItemIsEditable);
}

bool IsBlank(const QModelIndex &cell)
{
    return cell.data(Qt::EditRole).toString().trimmed().isEmpty();
}

bool IsReturn(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The first cell of the row from the column on, going by step, that takes input.
QModelIndex InputCellFrom(const QAbstractItemModel &list, int row, int column, int step)
{
    for (; column >= 0 && column < list.columnCount(); column += step) {
        const QModelIndex cell = list.index(row, column);
        if (TakesInput(cell))
            return cell;
    }
    return {};
}

// Whether any cell after the name that takes input holds points.
bool HoldsPoints(const QAbstractItemModel &list, int row)
{
    for (int column = NameColumn + 1; column < list.columnCount(); ++column) {
        const QModelIndex cell = list.index(row, column);
        if (TakesInput(cell) && !IsBlank(cell))
            return true;
    }
    return false;
}

bool RowIsBlank(const QAbstractItemModel &list, int row)
{
    return IsBlank(list.index(row, NameColumn)) && !HoldsPoints(list, row);
}

// Takes Return in the cell editor itself: the cell is committed and the
// cursor has moved before the next key arrives, however fast it is typed.
class ReturnDelegate final : public QStyledItemDelegate {
public:
    explicit ReturnDelegate(ClassListView &view) : QStyledItemDelegate(&view), view_(view) {}

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress && IsReturn(*static_cast<QKeyEvent *>(event))) {
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            view_.moveOnAfterReturn();
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ClassListView &view_;
};

} // namespace

ClassListView::ClassListView(QWidget *parent) : QTableView(parent)
{
    setItemDelegate(new ReturnDelegate(*this));
}

void ClassListView::focusFirstCellToFill()
{
    setFocus();
    const QAbstractItemModel &list = *model();
    for (int row = 0; row < list.rowCount(); ++row) {
        if (HoldsPoints(list, row))
            continue;
        const QModelIndex name = list.index(row, NameColumn);
        const QModelIndex points = InputCellFrom(list, row, NameColumn + 1, +1);
        setCurrentIndex(IsBlank(name) || !points.isValid() ? name : points);
        return;
    }
}

void ClassListView::moveOnAfterReturn()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    QAbstractItemModel &list = *model();
    const int row = current.row();
    QModelIndex next = InputCellFrom(list, row, current.column() + 1, +1);
    if (!next.isValid()) {
        if (row + 1 == list.rowCount() && (RowIsBlank(list, row) || !list.insertRow(row + 1)))
            return;
        const QModelIndex name = list.index(row + 1, NameColumn);
        // A new student is named first.
        const bool named = !IsBlank(list.index(row, NameColumn));
        next = named && IsBlank(name) ? name : InputCellFrom(list, row + 1, NameColumn + 1, +1);
    }
    if (next.isValid())
        setCurrentIndex(next);
}

void ClassListView::setColumnsFitContents(bool fit)
{
    QHeaderView &header = *horizontalHeader();
    if (header.stretchLastSection() == fit)
        return;
    header.setSectionResizeMode(fit ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    header.setStretchLastSection(fit);
}

QModelIndex ClassListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const QAbstractItemModel &list = *model();
    switch (action) {
    case MoveNext:
    case MovePrevious: {
        // In reading order, from row to row; past the last cell the focus leaves the list.
        const int step = action == MoveNext ? 1 : -1;
        const int columns = list.columnCount();
        const int cells = list.rowCount() * columns;
        int position = current.isValid() ? current.row() * columns + current.column() : step > 0 ? -1 : cells;
        for (position += step; position >= 0 && position < cells; position += step) {
            const QModelIndex cell = list.index(position / columns, position % columns);
            if (TakesInput(cell))
                return cell;
        }
        return {};
    }
    case MoveLeft:
    case MoveRight:
        if (current.isValid()) {
            const int step = action == MoveRight ? 1 : -1;
            const QModelIndex cell = InputCellFrom(list, current.row(), current.column() + step, step);
            return cell.isValid() ? cell : current;
        }
        break;
    default:
        break;
    }
    // Up, down, Home and End as the table moves; landed on "Punkte" or "Note", the cell on its left.
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (!target.isValid() || TakesInput(target))
        return target;
    const QModelIndex left = InputCellFrom(list, target.row(), target.column(), -1);
    return left.isValid() ? left : target;
}

void ClassListView::keyPressEvent(QKeyEvent *event)
{
    if (IsReturn(*event) && state() != EditingState) {
        moveOnAfterReturn();
        return;
    }
    // Typed on a cell that takes none (one the mouse chose), the key goes
    // to the nearest cell on its left that takes it, and is never lost.
    const QString typed = event->text();
    const bool typing = !typed.isEmpty() && typed.front().isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QModelIndex current = currentIndex();
    if (typing && current.isValid() && !TakesInput(current)) {
        const QModelIndex left = InputCellFrom(*model(), current.row(), current.column(), -1);
        if (left.isValid())
            setCurrentIndex(left);
    }
    QTableView::keyPressEvent(event);
}

int ClassListView::sizeHintForColumn(int column) const
{
    const int hint = QTableView::sizeHintForColumn(column);
    // Room for an ordinary name before any is typed.
    return column == NameColumn ? std::max(hint, fontMetrics().averageCharWidth() * 16) : hint;
}

} // namespace zensurex
