#include "checked_int.h"

#include <climits>
#include <cmath>

#include "engine_error.h"

namespace zensurex {

namespace {

[[noreturn]] void Overflow() { throw EngineError(IntegerOverflowText); }
[[noreturn]] void OutOfRange() { throw EngineError(RangeCheckText); }

} // namespace

int CheckedAdd(int a, int b)
{
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        Overflow();
    return sum;
}

int CheckedSub(int a, int b)
{
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        Overflow();
    return difference;
}

int CheckedMul(int a, int b)
{
    int product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        Overflow();
    return product;
}

int RoundHalfEven(double value)
{
    // Written out rather than left to the floating-point environment's
    // rounding mode, which a library could have changed.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    // The negated comparison also catches NaN.
    if (!(rounded >= double(INT_MIN) && rounded <= double(INT_MAX)))
        OutOfRange();
    return static_cast<int>(rounded);
}

int CheckRange(int value, int low, int high)
{
    if (value < low || value > high)
        OutOfRange();
    return value;
}

} // namespace zensurex
