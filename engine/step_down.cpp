/*
 * Writes one grade range per step from a run's top downward, carrying each lower bound into the
 * next row.
 */
#include "step_down.h"

#include "checked_math.h"
#include "rounding.h"

namespace zensurex {

double StepDown(const GradeScale &scale, RangeWriter &write, const StepRun &run, double low)
{
    const Extended top = run.top;
    const Extended step = run.step;
    for (int k = 1; k <= run.count; ++k) {
        // Multiplying from top each time keeps rounding errors from adding up over the run.
        double high = RoundDownToHalf(Store(top - (k - 1) * step));
        if (high == low)
            high = Store(high - 0.5L);
        if (k == run.count && run.lastLow)
            low = *run.lastLow;
        else
            low = RoundUpToHalf(Store(top - k * step));
        write(scale.at(run.firstPosition + k - 1), low, high);
    }
    return low;
}

} // namespace zensurex
