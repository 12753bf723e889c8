// The boundary every event handler's body runs in: an error raised inside
// ends only that event and is shown in the error box; it never reaches
// Qt's own frames, which may not let an exception through.
#pragma once

#include "message_box.h"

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

} // namespace zensurex
