#include "outer_size.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace zensurex {

OuterSize::OuterSize(QWidget *window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

QSize OuterSize::size() const
{
    return requested_.value_or(window_->frameGeometry().size());
}

void OuterSize::request(QSize outer)
{
    requested_ = bounded(outer);
    resizeClient();
}

QMargins OuterSize::frame() const
{
    const QRect outer = window_->frameGeometry();
    const QRect inner = window_->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize OuterSize::bounded(QSize outer) const
{
    const QSize least = window_->minimumSizeHint().expandedTo(window_->minimumSize()).grownBy(frame());
    return outer.expandedTo(least).boundedTo(window_->screen()->availableGeometry().size());
}

void OuterSize::resizeClient()
{
    client_ = requested_->shrunkBy(frame());
    window_->resize(client_);
}

// Runs once the window is shown and framed: the frame is part of the size
// asked for, and of the rectangle centred on the screen.
void OuterSize::placeOnceFramed()
{
    if (!shown_ || placed_ || frame().isNull())
        return;
    placed_ = true;
    if (requested_) {
        requested_ = bounded(*requested_);
        resizeClient();
    }
    const QSize outer = requested_.value_or(window_->frameGeometry().size());
    const QRect screen = window_->screen()->availableGeometry();
    window_->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen).topLeft());
}

bool OuterSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!shown_) {
            shown_ = true;
            // After the window's own show handling, which places it unframed.
            QMetaObject::invokeMethod(this, &OuterSize::placeOnceFramed, Qt::QueuedConnection);
        }
        break;
    case QEvent::Move:
        placeOnceFramed();
        break;
    case QEvent::Resize:
        // Once framed the window's own size counts, as it does when the
        // user or the window manager chose another size.
        if (placed_ || static_cast<QResizeEvent *>(event)->size() != client_)
            requested_.reset();
        placeOnceFramed();
        break;
    default:
        break;
    }
    return false;
}

} // namespace zensurex
