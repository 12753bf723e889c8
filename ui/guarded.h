// The boundary every event handler's body runs in: an error raised inside
// ends only that event and is shown in the error box; it never reaches
// Qt's own frames, which may not let an exception through.
#pragma once

#include "message_box.h"

#include <QObject>

#include <exception>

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

// Connects a signal to a handler whose body runs inside the boundary.
template <class Sender, class Signal, class Receiver>
void Wire(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(sender, signal, receiver,
                     [receiver, handler] { RunGuarded([&] { (receiver->*handler)(); }); });
}

} // namespace zensurex
