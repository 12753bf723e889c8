// Key settings from a few bytes of the input, for the targets that
// calculate a key from what they read.
#pragma once

#include "check.h"
#include "key_settings.h"

#include <climits>

namespace zensurex::fuzz {

// Two option bytes and a maximum: mostly small, sometimes near the int range.
inline KeySettings SettingsOf(Input &input, Distribution distribution)
{
    const std::uint8_t options = input.Byte();
    const std::uint8_t more = input.Byte();
    KeySettings settings;
    settings.distribution = distribution;
    settings.scheme = SchemeFromIndex(options & 3);
    settings.intermediateGrades = options & 4;
    settings.plusMinusGrades = options & 8;
    settings.onePlus = options & 16;
    settings.sixPlus = options & 32;
    settings.roundNearest = options & 64;
    settings.decimalSeparator = options & 128 ? '.' : ',';
    settings.percentTemplate = PercentTemplateFromIndex(more % 3);
    const int points = input.Byte() << 8 | input.Byte();
    settings.maxPoints = more & 4 ? INT_MAX - points : points;
    return settings;
}

} // namespace zensurex::fuzz
