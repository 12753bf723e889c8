// The calculation command and the two outputs every result row goes to:
// the result table and the plain-text report.
#pragma once

#include "grade_scale.h"
#include "window_services.h"

#include <string>

namespace zensurex {

void Calculate(WindowServices &services, int maxPoints);
void ResetResultTable(WindowServices &services);
void AddResultRow(WindowServices &services, const GradeLabel &label, double lower, double upper);

// Writes label, lower and upper bound ("%6.1f") into columns 0 to 2 of the
// next row of a grid: row 1 while its label cell is empty, otherwise a new
// last row. Returns the row written. Shared by both grids.
int WriteGradeRow(WindowServices &services, Grid grid, const GradeLabel &label, const std::string &lower,
                  const std::string &upper);

} // namespace zensurex
