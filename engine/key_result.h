// What one calculation hands back: the key, the report and the messages,
// in the order the user sees them, or the error that ended it.
#pragma once

#include "grade_range.h"

#include <optional>
#include <string>
#include <vector>

namespace zensurex {

struct KeyResult {
    std::vector<std::string> messages;   // information boxes, in order
    // The checks were passed: the result page comes to the front, and the
    // key and the report below replace the old ones, even when empty.
    bool passedChecks = false;
    std::vector<GradeRange> ranges;      // best grade first; those before an error stay
    std::vector<std::string> report;     // heading, then a line per range
    // New texts for the grade at half the points, where the distribution
    // padded it or fell back to the middle of the scale.
    std::optional<std::string> gradeAtHalf;
    std::optional<std::string> gradeAtHalfShown;
    std::optional<std::string> error;    // for the error box; ends the command
};

// The user-defined table's rows below the header, as the user left them.
using UserTable = std::vector<GradeRowText>;

} // namespace zensurex
