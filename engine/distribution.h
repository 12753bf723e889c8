// Turns the maximum points into one result row per grade: equal steps,
// anchored at half the points, or the user-defined table scaled.
#pragma once

#include "window_services.h"

namespace zensurex {

void DistributePoints(WindowServices &services, int maxPoints, bool equal);

} // namespace zensurex
