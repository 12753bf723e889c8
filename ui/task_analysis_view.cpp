#include "task_analysis_view.h"

#include "ui_task_analysis_view.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zensurex {

namespace {

// The rate's cell: the number in a slot as wide as the widest, "100,0 %",
// and beside it a bar of the rate's length in the highlight colour, so that
// the bar never covers the number in light and dark palettes alike.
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

        const QRect area = option.rect.adjusted(Margin, Margin, -Margin, -Margin);
        const QRect textArea(area.left(), area.top(), std::min(Slot(option), area.width()), area.height());
        const QRect barArea = area.adjusted(textArea.width() + Margin, 0, 0, 0);
        const int length = int((qint64(barArea.width()) * std::clamp(tenths.toInt(), 0, 1000) + 500) / 1000);
        const bool selected = cell.state & QStyle::State_Selected;

        painter->save();
        painter->setFont(cell.font);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textArea, Qt::AlignRight | Qt::AlignVCenter, text);
        // On the selection's colour the bar takes the selected text's.
        painter->fillRect(QRect(barArea.left(), barArea.top(), length, barArea.height()),
                          option.palette.brush(selected ? QPalette::HighlightedText : QPalette::Highlight));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The number's slot, and as much again for the bar.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::max(size.width(), 2 * Slot(option) + 3 * Margin));
        return size;
    }

private:
    static constexpr int Margin = 4;

    static int Slot(const QStyleOptionViewItem &option)
    {
        return option.fontMetrics.horizontalAdvance(QStringLiteral("100,0 %")) + Margin;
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
