// The arithmetic of the distribution: the extended intermediate type, and
// integer and floating-point operations that raise the error box's errors
// instead of wrapping, dividing by zero or overflowing silently.
#pragma once

#include "engine_error.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zensurex {

// Intermediates carry a 64-bit mantissa; values are rounded to double only
// where they are stored. The grade tables depend on exactly this.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the grade tables need long double as the x87 80-bit extended type (64-bit mantissa): "
              "build with GCC or Clang for x86, on Windows with MinGW-w64; MSVC's long double is a double");

inline int CheckedAdd(int a, int b)
{
    int sum;
    if (__builtin_add_overflow(a, b, &sum))
        throw EngineError(IntegerOverflowText);
    return sum;
}

inline int CheckedSub(int a, int b)
{
    int difference;
    if (__builtin_sub_overflow(a, b, &difference))
        throw EngineError(IntegerOverflowText);
    return difference;
}

inline int CheckedMul(int a, int b)
{
    int product;
    if (__builtin_mul_overflow(a, b, &product))
        throw EngineError(IntegerOverflowText);
    return product;
}

// The integer part, toward zero, as a 64-bit integer: never -0, and an
// invalid operation for magnitudes the 64-bit integer cannot hold.
inline std::int64_t Trunc(Extended x)
{
    if (!(std::fabs(x) < 0x1p63L))
        throw EngineError(FloatInvalidText);
    return static_cast<std::int64_t>(x);
}

// The same for a stored value; converting a double needs no x87 mode switch.
inline std::int64_t Trunc(double x)
{
    if (!(std::fabs(x) < 0x1p63))
        throw EngineError(FloatInvalidText);
    return static_cast<std::int64_t>(x);
}

// Narrows to a 32-bit integer with the range check.
inline int CheckedInt(std::int64_t value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw EngineError(RangeCheckText);
    return static_cast<int>(value);
}

inline Extended CheckedDivide(Extended dividend, Extended divisor)
{
    if (divisor == 0)
        throw EngineError(dividend == 0 ? FloatInvalidText : FloatZeroDivideText);
    const Extended quotient = dividend / divisor;
    if (std::isinf(quotient))
        throw EngineError(FloatOverflowText);
    return quotient;
}

inline Extended CheckedMultiply(Extended a, Extended b)
{
    const Extended product = a * b;
    if (std::isinf(product))
        throw EngineError(FloatOverflowText);
    return product;
}

// Rounds to double (nearest-even) where a value is stored; a value beyond
// the double range overflows.
inline double Store(Extended x)
{
    const double stored = static_cast<double>(x);
    if (std::isinf(stored))
        throw EngineError(FloatOverflowText);
    return stored;
}

} // namespace zensurex
