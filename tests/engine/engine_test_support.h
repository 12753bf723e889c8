// Helpers shared by the engine tests: the settings of a case, a compact view
// of the rows a table shows for a key and the text of the error an operation
// raises.
#pragma once

#include "engine_error.h"
#include "key_settings.h"
#include "user_table.h"

#include <string>
#include <vector>

namespace zensurex {

// A case's kind and options with its points and grade at half the points,
// as typed and as shown; numbers with a point, as the cases write them.
inline KeySettings CaseSettings(KeySettings settings, int maxPoints, const std::string &gradeAtHalf)
{
    settings.maxPoints = maxPoints;
    settings.gradeAtHalf = settings.gradeAtHalfShown = gradeAtHalf;
    settings.decimalSeparator = '.';
    return settings;
}

// The rows the window's table shows for ranges as "label|Von|Bis", the
// numbers without their padding; "||" for the empty row of a table without any.
inline std::vector<std::string> ShownRows(const std::vector<GradeRange> &ranges)
{
    const auto trimmed = [](std::string text) { return text.erase(0, text.find_first_not_of(' ')); };
    std::vector<std::string> rows;
    for (const GradeRowText &cells : TableRows(ranges))
        rows.push_back(cells.label + '|' + trimmed(cells.from) + '|' + trimmed(cells.to));
    return rows;
}

// The text of the EngineError that operation raises, empty when it raises none.
template <typename Operation>
std::string ErrorOf(Operation operation)
{
    try {
        operation();
    } catch (const EngineError &error) {
        return error.what();
    }
    return {};
}

} // namespace zensurex
