// The two half-point rounding rules shared by every distribution.
#pragma once

namespace zensurex {

double RoundUpToHalf(double x);    // lower bounds: 30 -> 30.5, 30.5 -> 30.5
double RoundDownToHalf(double x);  // upper bounds: 30.5 -> 30, 30.7 -> 30.5

} // namespace zensurex
