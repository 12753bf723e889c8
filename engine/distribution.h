// Turns the maximum points into one grade range per grade: equal steps,
// anchored at half the points, or the user-defined table scaled.
#pragma once

#include "grade_scale.h"
#include "key_result.h"
#include "key_settings.h"

namespace zensurex {

// Appends to result's ranges and messages and sets its grade at half the
// points where the anchor changes it. Throws EngineError, leaving what was
// appended before.
void DistributePoints(const KeySettings &settings, const UserTable &table, const GradeScale &scale,
                      KeyResult &result);

} // namespace zensurex
