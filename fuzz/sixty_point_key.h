// The key the fuzz targets grade by: 60 points, plain or with plus and minus grades.
#pragma once

#include "calculation.h"
#include "check.h"
#include "class_results.h"
#include "user_table.h"

namespace zensurex::fuzz {

inline GradeKey SixtyPointKey(bool plusMinus)
{
    KeySettings settings;
    settings.maxPoints = 60;
    settings.plusMinusGrades = plusMinus;
    const KeyResult result = CalculateKey(settings, {});
    Require(!result.ranges.empty(), "the 60-point key is calculated");
    return ReadGradeKey(TableRows(result.ranges), settings.maxPoints, settings.scheme, settings.decimalSeparator);
}

} // namespace zensurex::fuzz
