/*
 * Follows the left button across two events, with pressed_ carrying the press over to the release.
 * The filter returns false throughout, so the label still handles its mouse events itself.
 */
#include "label_click.h"

#include <QLabel>
#include <QMouseEvent>

namespace zensurex {

LabelClick::LabelClick(QLabel *label) : QObject(label), label_(label)
{
    label->installEventFilter(this);
}

bool LabelClick::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
        return false;
    }
    // A press dragged off the label and released elsewhere is no click.
    const bool click = pressed_ && label_->rect().contains(mouse->position().toPoint());
    // Cleared before clicked() is emitted, so each press yields at most one click.
    pressed_ = false;
    if (click)
        emit clicked();
    return false;
}

} // namespace zensurex
