/*
 * Shows a GradeTableModel as a grid whose fixed row and column are the view's two headers. Grid
 * column 0 is the vertical header, with its width in firstColWidth_; any other grid column is
 * horizontal header section col - 1. Cell (0, 0) lies in neither header, so eventFilter() paints
 * it on the table's corner button. Text passes straight through to the model, which holds the only
 * copy.
 */
#include "grade_table_view.h"

#include "grade_table_model.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

namespace zensurex {

namespace {

// Both headers keep a fixed thickness; Qt would still measure every label
// for their size hints each time the rows change, which a calculation does.
class FixedHeader final : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    // Works because the constructor fixes the height of the top header and the width of the left
    // one, which also sets that side of minimumSize().
    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace

GradeTableView::GradeTableView(QWidget *parent) : QTableView(parent), model_(new GradeTableModel)
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto *header = new FixedHeader(orientation, this);
        header->setSectionsClickable(true);   // as Qt's own headers of a table
        if (orientation == Qt::Horizontal)
            setHorizontalHeader(header);
        else
            setVerticalHeader(header);
    }
    // setModel() does not take ownership, so the parent link is what deletes the model with the
    // view.
    model_->setParent(this);
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setCornerButtonEnabled(false);

    QHeaderView *top = horizontalHeader();
    top->setFixedHeight(DefaultRowHeight);
    top->setDefaultSectionSize(DefaultColWidth);
    // Lets setGridColWidth() make columns narrower than the minimum the style would impose.
    top->setMinimumSectionSize(1);
    top->setSectionResizeMode(QHeaderView::Interactive);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setHighlightSections(false);

    QHeaderView *left = verticalHeader();
    left->setFixedWidth(firstColWidth_);
    left->setMinimumSectionSize(1);
    left->setDefaultSectionSize(DefaultRowHeight);
    // Users cannot drag row heights, which lets gridRowHeight() answer DefaultRowHeight for any
    // row.
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->setHighlightSections(false);

    // The view's corner button is painted empty; draw cell (0, 0) over it.
    corner_ = findChild<QAbstractButton *>();
    // The button is found by type among the view's children; if there is none, corner_ stays null
    // and cell (0, 0) is just not drawn.
    if (corner_)
        corner_->installEventFilter(this);
}

int GradeTableView::colCount() const
{
    return model_->cols();
}

void GradeTableView::setColCount(int cols)
{
    model_->setCols(cols);
}

int GradeTableView::rowCount() const
{
    return model_->rows();
}

void GradeTableView::setRowCount(int rows)
{
    model_->setRows(rows);
}

QString GradeTableView::cell(int col, int row) const
{
    return model_->cell(col, row);
}

void GradeTableView::setCell(int col, int row, const QString &text)
{
    model_->setCell(col, row, text);
    // The model sends no signal for cell (0, 0), so its repaint is asked for here.
    if (col == 0 && row == 0 && corner_)
        corner_->update();
}

void GradeTableView::commitOpenEditor()
{
    if (state() != EditingState)
        return;
    // indexWidget() also returns an editor open on the index. commitData() then writes its text
    // through the delegate to the model's setData() without closing it.
    if (QWidget *editor = indexWidget(currentIndex()))
        commitData(editor);
}

int GradeTableView::gridColWidth(int col) const
{
    if (col == 0)
        return firstColWidth_;
    // Grid column 3, for example, is header section 2.
    return horizontalHeader()->sectionSize(col - 1);
}

void GradeTableView::setGridColWidth(int col, int width)
{
    if (col == 0) {
        firstColWidth_ = width;
        verticalHeader()->setFixedWidth(width);
    } else {
        horizontalHeader()->resizeSection(col - 1, width);
    }
}

int GradeTableView::gridRowHeight(int) const
{
    return DefaultRowHeight;
}

QColor GradeTableView::color(const QPalette &palette)
{
    return palette.color(QPalette::Base);
}

QColor GradeTableView::fixedColor(const QPalette &palette)
{
    return palette.color(QPalette::Button);
}

bool GradeTableView::eventFilter(QObject *watched, QEvent *event)
{
    // Only the corner's paint events are replaced; returning true below keeps the button from
    // painting over the text.
    if (watched != corner_ || event->type() != QEvent::Paint)
        return QTableView::eventFilter(watched, event);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.palette = palette();   // the button itself is disabled; its text is not
    option.rect = corner_->rect();
    option.text = cell(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Drawn as a header of a single section, since the corner has no neighbours in a header of its
    // own.
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.state |= QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
    QPainter painter(corner_);
    corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    return true;
}

} // namespace zensurex
