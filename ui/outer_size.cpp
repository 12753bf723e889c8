#include "outer_size.h"

#include "frame_extents.h"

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
    return requested_.value_or(window_->size().grownBy(frame()));
}

void OuterSize::request(QSize outer)
{
    requested_ = bounded(outer);
    client_ = requested_->shrunkBy(frame());
    window_->resize(client_);
}

QMargins OuterSize::frame() const
{
    if (const std::optional<QMargins> reported = ReportedFrame(*window_))
        return *reported;
    // Qt's own idea: the offscreen platform draws a frame, and a window
    // manager that reports none may still be seen by Qt.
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

// Sizes and centres the window with the frame known now, a null one when
// the window is not framed (yet).
void OuterSize::place()
{
    const QMargins frame = this->frame();
    const QSize outer = bounded(requested_.value_or(window_->size().grownBy(frame)));
    requested_ = outer;
    client_ = outer.shrunkBy(frame);
    const QRect screen = window_->screen()->availableGeometry();
    const QPoint corner = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen).topLeft();
    placed_ = !frame.isNull();
    window_->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), client_));
}

// A window manager that could not tell the frame in advance shows it by
// the time the window is drawn: the window is placed again, framed.
void OuterSize::placeOnceFramed()
{
    if (shown_ && !placed_ && !frame().isNull())
        place();
}

bool OuterSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Before the window is mapped: asked now, the window manager
        // tells the frame it will draw, and the window appears once, at
        // its final size and place.
        if (!shown_) {
            shown_ = true;
            RequestFrame(*window_);
            place();
        }
        break;
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        // The window manager's frame shows up by the first of these at the
        // latest; no event of its own announces it.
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
