// The calculation command and the two outputs every result row goes to:
// the result table and the plain-text report.
#pragma once

#include "grade_scale.h"
#include "window_services.h"

namespace zensurex {

void Calculate(WindowServices &services, int maxPoints);
void ResetResultTable(WindowServices &services);
void AddResultRow(WindowServices &services, const GradeLabel &label, double lower, double upper);

} // namespace zensurex
