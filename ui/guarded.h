// The boundary every event handler's body runs in: an error raised inside
// ends only that event and is shown in the error box; it never reaches
// Qt's own frames, which may not let an exception through.
#pragma once

#include "message_box.h"

#include <QObject>

#include <exception>
#include <type_traits>

namespace zensurex {

template <class Body>
void RunGuarded(Body &&body) noexcept
{
    try {
        body();
    } catch (const std::exception &error) {
        ShowErrorBox(error.what());
    } catch (...) {
        ShowErrorBox("Unbekannter Fehler");
    }
}

// Connects a signal to a handler whose body runs inside the boundary. The
// handler may be one the receiver inherits (QWidget::close); it gets the
// arguments given here, not the signal's, and what it returns is dropped.
template <class Sender, class Signal, class Receiver, class Owner, class Result, class... Params, class... Args>
void Wire(Sender *sender, Signal signal, Receiver *receiver, Result (Owner::*handler)(Params...), Args... args)
{
    static_assert(std::is_base_of_v<Owner, Receiver>);
    QObject::connect(sender, signal, receiver,
                     [receiver, handler, args...] { RunGuarded([&] { (receiver->*handler)(args...); }); });
}

// The question before unsaved changes go: Yes runs save (a failed save
// shows its error and keeps them), No lets them go, Cancel keeps them.
// True when they may go.
template <class Save>
bool SaveOrLetGo(const QString &question, Save save)
{
    switch (ShowMessageBox(BoxStyle::SaveChanges, QStringLiteral("Zensurex"), question)) {
    case QMessageBox::Yes: {
        bool saved = false;
        RunGuarded([&] { saved = save(); });
        return saved;
    }
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

// Runs the body inside the boundary once the events queued now are
// handled: once for any number of calls until then.
template <class Body>
void RunOnceQueued(QObject *context, bool &scheduled, Body body)
{
    if (scheduled)
        return;
    scheduled = true;
    QMetaObject::invokeMethod(
        context,
        [&scheduled, body] {
            scheduled = false;
            RunGuarded(body);
        },
        Qt::QueuedConnection);
}

} // namespace zensurex
