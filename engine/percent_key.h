// The percentage key: each grade from the lowest percentage of the maximum
// that earns it, the worst from 0 %. Percentages are decimals with at most
// two places, so the bounds are worked out in whole numbers, exactly.
#pragma once

#include "grade_scale.h"
#include "key_result.h"
#include "key_settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

// The percentages as the user typed them, one per grade of the scale, best
// grade first.
using PercentTable = std::vector<std::string>;

// A percentage in hundredths of a percent: "92" is 9200, "33,33" is 3333.
// Digits with at most one "," or "." and at most two decimals, blanks
// around, 0 to 100; nullopt otherwise.
std::optional<int> ReadPercent(std::string_view text);
// The shortest text of hundredths: "92", "83,33", "12,5".
std::string FormatPercent(int hundredths, char decimalSeparator);

// The settings with the scale a printed percentage key fixes; any other
// key keeps the settings' scale.
KeySettings WithTemplateScale(KeySettings settings);

// What the key table shows before the user types, whichever kind of
// distribution is chosen: a printed key's percentages on its own scale, or
// for the own key the settings' scale divided in equal steps. Empty when no
// scheme is chosen.
struct PercentRow {
    GradeLabel label;
    std::string percent;
};
std::vector<PercentRow> PercentRows(KeySettings settings);

// The first fault of the key's percentages, as the message box says it;
// nullopt when every grade has one, they fall, and the worst is 0, or when
// no scheme is chosen. A printed key uses its own, not the user's table.
std::optional<std::string> PercentKeyFault(const KeySettings &settings, const PercentTable &own);

// The percentage kind of DistributePoints, for percentages without fault.
void DistributePercentKey(const KeySettings &settings, const PercentTable &own, const GradeScale &scale,
                          KeyResult &result);

// "Prozentschlüssel IHK", "Prozentschlüssel Oberstufe", "Prozentschlüssel".
std::string PercentKeyHeading(PercentTemplate percentTemplate);

} // namespace zensurex
