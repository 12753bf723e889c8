#include "rounding.h"

#include "checked_math.h"

namespace zensurex {

// t is the integer part and f = x - t the exact fractional part with the
// sign of x; f * 10 is compared with 5 in extended precision.

double RoundUpToHalf(double x)
{
    const std::int64_t t = Trunc(x);
    const Extended tenths = (x - static_cast<Extended>(t)) * 10;
    if (tenths > 5)
        return static_cast<double>(t + 1);
    if (tenths == 5)
        return x;
    return Store(static_cast<Extended>(t) + 0.5L);
}

double RoundDownToHalf(double x)
{
    const std::int64_t t = Trunc(x);
    const Extended tenths = (x - static_cast<Extended>(t)) * 10;
    if (tenths > 5)
        return Store(static_cast<Extended>(t) + 0.5L);
    return static_cast<double>(t);
}

} // namespace zensurex
