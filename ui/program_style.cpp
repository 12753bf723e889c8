#include "program_style.h"

#include "pictures.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace zensurex {
namespace {

// Fusion's space above a group box frame, beside the title's height.
constexpr int FusionGroupBoxTopMargin = 3;

// Two chevrons pointing right, drawn in a 16-unit square and turned by
// angle degrees, at 16 and 32 pixels for screens scaled up to 200 %.
QIcon Chevrons(qreal angle, const QColor &color)
{
    QIcon icon;
    for (const int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 16.0, side / 16.0);
        painter.translate(8, 8);
        painter.rotate(angle);
        painter.translate(-8, -8);
        painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const qreal x : {4.0, 8.5})
            painter.drawPolyline(QPolygonF{{x, 4.5}, {x + 3.5, 8}, {x, 11.5}});
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

ProgramStyle::ProgramStyle(QStyle *base) : QProxyStyle(base)
{
    // Exactly Fusion, not a style built on it that may draw its own frame.
    if (qstrcmp(base->metaObject()->className(), "QFusionStyle") == 0)
        groupBoxFrame_ = QPixmap::fromImage(ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const QPalette &palette = option ? option->palette : widget ? widget->palette() : QApplication::palette();
    const Qt::LayoutDirection direction = option ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    const qreal angle = icon == SP_ToolBarVerticalExtensionButton ? 90 : direction == Qt::RightToLeft ? 180 : 0;
    return Chevrons(angle, palette.color(QPalette::ButtonText));
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || groupBoxFrame_.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's frame: below the title, or close to the top of a box
    // without title and check box.
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
        ? FusionGroupBoxTopMargin
        : qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + FusionGroupBoxTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame_);
}

} // namespace zensurex
