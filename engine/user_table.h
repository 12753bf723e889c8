// The user-defined table: its equal prefill, and reading it scaled to the
// maximum points of a calculation.
#pragma once

#include "grade_scale.h"
#include "window_services.h"

namespace zensurex {

void PrefillUserTable(WindowServices &services);
void ResetUserTable(WindowServices &services);
void AddUserRow(WindowServices &services, const GradeLabel &label, double lower, double upper);
// The user-defined kind of DistributePoints, on the scale built for it.
void DistributeUserTable(WindowServices &services, const GradeScale &scale, int maxPoints);

} // namespace zensurex
