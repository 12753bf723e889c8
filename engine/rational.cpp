/*
 * Calculates with exact fractions of 64-bit parts, using 128 bits in between. The operators form
 * cross products and pass them to Reduced, which settles the sign, cancels, and throws when the
 * denominator is zero or a reduced part no longer fits 64 bits. Only rounding to decimals gives up
 * exactness.
 */
#include "rational.h"

#include "engine_error.h"

#include <limits>
#include <numeric>

namespace zensurex {
namespace {

__extension__ using Wide = __int128;

Wide Gcd(Wide a, Wide b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    // 128-bit division is a library call: most fractions here are small.
    constexpr Wide narrow = std::numeric_limits<std::uint64_t>::max();
    if (a <= narrow && b <= narrow)
        return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

std::int64_t Narrow(Wide value)
{
    if (value < std::numeric_limits<std::int64_t>::min() || value > std::numeric_limits<std::int64_t>::max())
        throw EngineError(IntegerOverflowText);
    return static_cast<std::int64_t>(value);
}

// In lowest terms with the sign on the numerator. The parts come from at
// most two 64-bit products, so they cannot overflow 128 bits.
Rational Reduced(Wide numerator, Wide denominator)
{
    if (denominator == 0)
        throw EngineError(FloatZeroDivideText);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // A zero numerator makes the denominator the divisor, so 0/5 becomes 0/1.
    const Wide divisor = denominator == 1 ? 1 : Gcd(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    // Of calls Reduced in turn, but not for these parts: the denominator is positive and nothing
    // is left to cancel, so the two cannot call each other endlessly.
    return Rational::Of(Narrow(numerator), Narrow(denominator));
}

} // namespace

Rational Rational::Of(std::int64_t numerator, std::int64_t denominator)
{
    // A zero denominator takes this way too, and Reduced throws for it.
    if (denominator <= 0 || Gcd(numerator, denominator) != 1)
        return Reduced(numerator, denominator);
    Rational result;
    result.numerator_ = numerator;
    result.denominator_ = denominator;
    return result;
}

Rational operator+(const Rational &a, const Rational &b)
{
    return Reduced(Wide(a.numerator_) * b.denominator_ + Wide(b.numerator_) * a.denominator_,
                   Wide(a.denominator_) * b.denominator_);
}

Rational operator-(const Rational &a, const Rational &b)
{
    return Reduced(Wide(a.numerator_) * b.denominator_ - Wide(b.numerator_) * a.denominator_,
                   Wide(a.denominator_) * b.denominator_);
}

Rational operator*(const Rational &a, const Rational &b)
{
    // A weight of 1, the most common, needs no reduction.
    if (b == Rational(1))
        return a;
    return Reduced(Wide(a.numerator_) * b.numerator_, Wide(a.denominator_) * b.denominator_);
}

Rational operator/(const Rational &a, const Rational &b)
{
    // Dividing by zero puts 0 in the denominator, and a negative b makes it negative; Reduced
    // deals with both.
    return Reduced(Wide(a.numerator_) * b.denominator_, Wide(a.denominator_) * b.numerator_);
}

std::strong_ordering operator<=>(const Rational &a, const Rational &b)
{
    // Cross multiplying keeps the order only because denominators are positive.
    return Wide(a.numerator_) * b.denominator_ <=> Wide(b.numerator_) * a.denominator_;
}

std::int64_t Rational::RoundedUnits(int decimals) const
{
    Wide scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
        if (scale > std::numeric_limits<std::int64_t>::max())
            throw EngineError(IntegerOverflowText);
    }
    // Rounding works on the magnitude, so both signs round alike: 1/8 to two decimals gives (200 +
    // 8) / 16 = 13, and -1/8 gives -13.
    const Wide magnitude = (numerator_ < 0 ? -Wide(numerator_) : Wide(numerator_)) * scale;
    // Half away from zero: add half the denominator before dividing.
    const Wide units = (2 * magnitude + denominator_) / (2 * Wide(denominator_));
    return Narrow(numerator_ < 0 ? -units : units);
}

std::string Rational::Text(int decimals, char decimalSeparator) const
{
    const std::int64_t units = RoundedUnits(decimals);
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
    std::string digits = std::to_string(units < 0 ? -static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units));
    // Zeros in front leave a digit before the separator: 5 units with two decimals become "005",
    // then "0,05".
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, decimalSeparator);
    // The sign comes from the rounded units, so -1/1000 to two decimals shows no minus.
    return units < 0 ? "-" + digits : digits;
}

} // namespace zensurex
