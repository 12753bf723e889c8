// The calculation command: checks the maximum points against the settings,
// distributes them and writes the report.
#pragma once

#include "key_result.h"
#include "key_settings.h"

#include <string>

namespace zensurex {

// Never throws EngineError: an error ends the command inside the result.
KeyResult CalculateKey(const KeySettings &settings, const UserTable &table);

// "  " label "   " from " - " to, as the report shows a range.
std::string ReportLine(const GradeRange &range);

} // namespace zensurex
