/*
 * Shows a text table whose row 0 and column 0 are fixed headings while the other cells can be
 * edited. GridModel stores the whole table but offers Qt a model smaller by one row and one
 * column, so grid cell (col, row) is model index (row - 1, col - 1). TStringGrid takes whole-grid
 * coordinates and passes them on, and the model's signals tell the view what to repaint. Cell (0,
 * 0) belongs to neither header, so it is painted through an event filter on the corner button.
 */
#include "string_grid.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>
#include <vector>

namespace zensurex {

// All cells of the grid, fixed ones included. The view shows the ordinary
// cells as the model's items, row 0 as the horizontal header and column 0
// as the vertical header.
class GridModel : public QAbstractTableModel {
public:
    int cols() const { return cols_; }
    int rows() const { return static_cast<int>(cells_.size()); }

    // Positions outside the grid read as an empty text, so callers need no range check of their
    // own.
    QString cell(int col, int row) const
    {
        if (col < 0 || row < 0 || col >= cols_ || row >= rows())
            return {};
        return cells_[row][col];
    }

    // Ignores positions outside the grid and texts that are already there. At most one signal
    // tells the view what changed: cell (3, 0) is horizontal section 2, cell (0, 4) is vertical
    // section 3, cell (3, 4) is the index of row 3, column 2. Cell (0, 0) has neither section nor
    // index and sends nothing; TStringGrid::setCell repaints it.
    void setCell(int col, int row, const QString &text)
    {
        if (col < 0 || row < 0 || col >= cols_ || row >= rows() || cells_[row][col] == text)
            return;
        cells_[row][col] = text;
        if (row == 0 && col > 0)
            emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        else if (col == 0 && row > 0)
            emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        else if (row > 0)
            emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
    }

    // Qt has to hear of the model rows before cells_ changes, and they count one less than the
    // grid rows. Growing from 2 to 5 grid rows inserts model rows 1 to 3; shrinking from 5 to 2
    // removes the same ones. Expects at least 1 row, the fixed one.
    void setRows(int rows)
    {
        const int old = this->rows();
        if (rows > old) {
            beginInsertRows({}, old - 1, rows - 2);
            // New rows get the current column count, since cell() indexes every row up to cols_.
            cells_.resize(rows, std::vector<QString>(cols_));
            endInsertRows();
        } else if (rows < old) {
            beginRemoveRows({}, rows - 1, old - 2);
            cells_.resize(rows);
            endRemoveRows();
        }
    }

    void setCols(int cols)
    {
        const int old = cols_;
        if (cols > old)
            beginInsertColumns({}, old - 1, cols - 2);
        else if (cols < old)
            beginRemoveColumns({}, cols - 1, old - 2);
        else
            return;
        cols_ = cols;
        for (std::vector<QString> &row : cells_)
            row.resize(cols);
        if (cols > old)
            endInsertColumns();
        else
            endRemoveColumns();
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows() - 1; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : cols_ - 1; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The edit role gives the same text, so that an editor opens with the cell's content.
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return cell(index.column() + 1, index.row() + 1);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        setCell(index.column() + 1, index.row() + 1, value.toString());
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return orientation == Qt::Horizontal ? cell(section + 1, 0) : cell(0, section + 1);
    }

    Qt::ItemFlags flags(const QModelIndex &) const override
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    }

private:
    int cols_ = 2;
    std::vector<std::vector<QString>> cells_{2, std::vector<QString>(2)};
};

namespace {

// Both headers keep a fixed thickness; Qt would still measure every label
// for their size hints each time the rows change, which a calculation does.
class FixedHeader final : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    // The thickness set with setFixedHeight or setFixedWidth is also the minimum size, so no label
    // needs measuring.
    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), model_(new GridModel)
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto *header = new FixedHeader(orientation, this);
        header->setSectionsClickable(true);   // as Qt's own headers of a table
        if (orientation == Qt::Horizontal)
            setHorizontalHeader(header);
        else
            setVerticalHeader(header);
    }
    // setModel does not take ownership; the parent makes the view delete the model.
    model_->setParent(this);
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setCornerButtonEnabled(false);

    QHeaderView *top = horizontalHeader();
    top->setFixedHeight(DefaultRowHeight);
    top->setDefaultSectionSize(DefaultColWidth);
    top->setMinimumSectionSize(1);
    top->setSectionResizeMode(QHeaderView::Interactive);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setHighlightSections(false);

    QHeaderView *left = verticalHeader();
    left->setFixedWidth(firstColWidth_);
    left->setMinimumSectionSize(1);
    left->setDefaultSectionSize(DefaultRowHeight);
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->setHighlightSections(false);

    // The view's corner button is painted empty; draw cell (0, 0) over it.
    corner_ = findChild<QAbstractButton *>();
    if (corner_)
        corner_->installEventFilter(this);
}

int TStringGrid::colCount() const
{
    return model_->cols();
}

void TStringGrid::setColCount(int cols)
{
    // Keeps the fixed column: 0 or a negative count becomes 1, for which the model reports no
    // columns.
    model_->setCols(std::max(cols, 1));
}

int TStringGrid::rowCount() const
{
    return model_->rows();
}

void TStringGrid::setRowCount(int rows)
{
    model_->setRows(std::max(rows, 1));
}

QString TStringGrid::cell(int col, int row) const
{
    return model_->cell(col, row);
}

void TStringGrid::setCell(int col, int row, const QString &text)
{
    model_->setCell(col, row, text);
    if (col == 0 && row == 0 && corner_)
        corner_->update();
}

// Writes the text of an editor still open into the model without closing it, so that cell() then
// returns what the user has typed.
void TStringGrid::commitOpenEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex()))
        commitData(editor);
}

// Column 0 is the vertical header, whose width is kept in firstColWidth_; grid column 3 is header
// section 2.
int TStringGrid::gridColWidth(int col) const
{
    if (col == 0)
        return firstColWidth_;
    return horizontalHeader()->sectionSize(col - 1);
}

void TStringGrid::setGridColWidth(int col, int width)
{
    if (col == 0) {
        firstColWidth_ = width;
        verticalHeader()->setFixedWidth(width);
    } else {
        horizontalHeader()->resizeSection(col - 1, width);
    }
}

int TStringGrid::gridRowHeight(int) const
{
    // True for the header row and the ordinary rows alike, as the constructor fixes both to this
    // height.
    return DefaultRowHeight;
}

QColor TStringGrid::color(const QPalette &palette)
{
    return palette.color(QPalette::Base);
}

QColor TStringGrid::fixedColor(const QPalette &palette)
{
    return palette.color(QPalette::Button);
}

bool TStringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != corner_ || event->type() != QEvent::Paint)
        return QTableView::eventFilter(watched, event);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.palette = palette();   // the button itself is disabled; its text is not
    option.rect = corner_->rect();
    option.text = cell(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.state |= QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
    QPainter painter(corner_);
    corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    // Ends the event here; otherwise the button would paint itself over the text.
    return true;
}

} // namespace zensurex
