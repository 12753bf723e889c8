/*
 * Draws the whole button by hand, in the order frame, picture, caption, taking only the hover and
 * pressed state from the style option.
 */
#include "speed_button.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace zensurex {
namespace {

constexpr int PictureMargin = 1;
constexpr int CaptionSpacing = 4;

} // namespace

SpeedButton::SpeedButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // A pressed button keeps its frame too, even when the pointer has left it.
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Sunken))
        painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);

    const QSize picture = iconSize();
    const QRect pictureRect(PictureMargin, (height() - picture.height()) / 2, picture.width(), picture.height());
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&painter, pictureRect, Qt::AlignCenter, mode);

    // right() is the last pixel inside the picture, hence the + 1: a 16 pixel icon covers 1 to 16,
    // and the caption starts at 21.
    const QRect captionRect = rect().adjusted(pictureRect.right() + 1 + CaptionSpacing, 0, 0, 0);
    painter.drawItemText(captionRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text(), QPalette::ButtonText);
}

} // namespace zensurex
