// The text of the engine error an action raises, or an empty text.
#pragma once

#include <functional>

#include <QString>

#include "engine_error.h"

namespace zensurex {

inline QString ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EngineError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace zensurex
