// One run of equal steps down from a top value, rounded to half points: the
// equal kind, both halves of the anchored kind and the user table's prefill.
#pragma once

#include "grade_range.h"
#include "grade_scale.h"

#include <optional>

namespace zensurex {

struct StepRun {
    int top = 0;                     // where the run starts
    double step = 0;                 // points per grade
    int firstPosition = 1;           // scale position of the run's first grade
    int count = 0;                   // grades in the run; none when 0 or less
    std::optional<double> lastLow;   // fixed lower bound of the run's last grade
};

// Row k (1..count) ends at RoundDownToHalf(top - (k - 1) * step), half a
// point lower when that equals the lower bound of the row before, and starts
// at RoundUpToHalf(top - k * step), or at lastLow for the last row when set.
// low is the lower bound of the row appended last; returns the lower bound
// of the last row written.
double StepDown(const GradeScale &scale, RangeWriter &write, const StepRun &run, double low);

} // namespace zensurex
