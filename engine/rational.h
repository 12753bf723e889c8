// Exact fractions for the term's weighted means: a third stays a third,
// and only the text shown is rounded. Overflow throws EngineError rather
// than giving a wrong mean.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace zensurex {

class Rational {
public:
    Rational(std::int64_t whole = 0) : numerator_(whole) {}
    // denominator != 0; kept in lowest terms with a positive denominator.
    static Rational Of(std::int64_t numerator, std::int64_t denominator);

    std::int64_t numerator() const { return numerator_; }
    std::int64_t denominator() const { return denominator_; }

    friend Rational operator+(const Rational &a, const Rational &b);
    friend Rational operator-(const Rational &a, const Rational &b);
    friend Rational operator*(const Rational &a, const Rational &b);
    friend Rational operator/(const Rational &a, const Rational &b);   // b != 0
    friend bool operator==(const Rational &, const Rational &) = default;
    friend std::strong_ordering operator<=>(const Rational &a, const Rational &b);

    // Rounded half away from zero to the given decimals: 2,445 -> "2,45".
    std::string Text(int decimals, char decimalSeparator) const;
    // The same rounding, in units of the last decimal: 245 for "2,45".
    std::int64_t RoundedUnits(int decimals) const;

private:
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};

} // namespace zensurex
