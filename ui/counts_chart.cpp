#include "counts_chart.h"

#include "widget_canvas.h"

#include <QPainter>

#include <exception>

namespace zensurex {

CountsChart::CountsChart(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CountsChart::setCounts(const QList<GradeCount> &counts)
{
    if (counts == counts_)
        return;
    counts_ = counts;
    QStringList words;
    for (const GradeCount &count : counts_)
        words << QStringLiteral("%1: %2").arg(count.label).arg(count.count);
    setAccessibleDescription(words.isEmpty() ? QStringLiteral("Noch keine Noten") : words.join(QStringLiteral(", ")));
    update();
}

void CountsChart::paintEvent(QPaintEvent *)
{
    // Paper colours, as on the printout: the chart is the page's picture.
    QPainter(this).fillRect(rect(), Qt::white);
    WidgetCanvas canvas(*this);
    try {
        canvas.BeginDoc();
        DrawCountsChart(counts_, DotRect{0, 0, width(), height()}, canvas);
        canvas.EndDoc();
    } catch (const std::exception &) {
        // No box from inside a paint event: the next one tries again.
        canvas.AbortDoc();
    }
}

} // namespace zensurex
