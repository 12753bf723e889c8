#include "task_analysis_view.h"

#include "ui_task_analysis_view.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zensurex {

namespace {

// The rate's cell: a bar of the rate's length in the highlight colour,
// the number on it in the colour that reads on the bar and beside it in
// the text colour, so that it shows in light and dark palettes alike.
class RateBarDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant tenths = index.data(TaskAnalysisModel::RateTenthsRole);
        if (!tenths.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        // The background and the selection as any cell, the text drawn below.
        cell.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        const QRect area = option.rect.adjusted(2, 2, -2, -2);
        const int length = int((qint64(area.width()) * std::clamp(tenths.toInt(), 0, 1000) + 500) / 1000);
        const QRect bar(area.left(), area.top(), length, area.height());
        const QRect textArea = area.adjusted(4, 0, -4, 0);
        const int flags = Qt::AlignRight | Qt::AlignVCenter;

        painter->save();
        painter->setFont(cell.font);
        painter->fillRect(bar, option.palette.brush(QPalette::Highlight));
        painter->setClipRect(bar);
        painter->setPen(option.palette.color(QPalette::HighlightedText));
        painter->drawText(textArea, flags, text);
        painter->setClipRegion(QRegion(area).subtracted(bar));
        painter->setPen(option.palette.color(cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
        painter->drawText(textArea, flags, text);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Room for the bar to show beside the widest number.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += option.fontMetrics.horizontalAdvance(QStringLiteral("100,0 %"));
        return size;
    }
};

} // namespace

TaskAnalysisView::TaskAnalysisView(QWidget *parent) : QWidget(parent), ui_(std::make_unique<Ui::TaskAnalysisView>())
{
    ui_->setupUi(this);
    ui_->tblTasks->setModel(&model_);
    ui_->tblTasks->setItemDelegateForColumn(TaskAnalysisModel::RateCol, new RateBarDelegate(ui_->tblTasks));
    ui_->tblTasks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

TaskAnalysisView::~TaskAnalysisView() = default;

void TaskAnalysisView::setAnalysis(const std::optional<TaskAnalysis> &analysis)
{
    model_.setAnalysis(analysis);
    const bool notice = analysis && analysis->notice;
    ui_->labNotice->setText(notice ? QString::fromStdString(*analysis->notice) : QString());
    ui_->labNotice->setVisible(notice);
}

} // namespace zensurex
