// The calculation command: checks the maximum points against the settings,
// distributes them and writes the report.
#pragma once

#include "key_result.h"
#include "key_settings.h"
#include "percent_key.h"

#include <string>

namespace zensurex {

// Never throws EngineError: an error ends the command inside the result.
// The user-defined kind reads the table, the teacher's own percentage key
// the percentages.
KeyResult CalculateKey(const KeySettings &settings, const UserTable &table, const PercentTable &percents = {});

// "  " label "   " from " - " to, as the report shows a range.
std::string ReportLine(const GradeRange &range);

} // namespace zensurex
