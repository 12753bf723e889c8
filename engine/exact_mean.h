// Decimal numbers and their sums, kept exact, for means and shares that are
// rounded half up as a teacher would round them by hand.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

// Sums and divisors past 64 bits: a class's points scaled for a share of a
// decimal maximum, divided by the class size times that maximum's digits.
__extension__ using WideUnsigned = unsigned __int128;

// A non-negative decimal number as its digits, exact whatever its length.
// The whole part has no leading zeros and the fraction no trailing ones, so
// equal numbers have equal digits; zero has neither.
struct ExactDecimal {
    std::string whole;
    std::string fraction;

    // Digits only; leading and trailing zeros are dropped.
    static ExactDecimal OfDigits(std::string_view whole, std::string_view fraction);
    bool IsZero() const { return whole.empty() && fraction.empty(); }
    // With as few decimals as it needs: "7", "7,5", "7,25", "0".
    std::string Text(char decimalSeparator) const;

    friend bool operator==(const ExactDecimal &, const ExactDecimal &) = default;
    friend std::strong_ordering operator<=>(const ExactDecimal &a, const ExactDecimal &b);
};

// The order of a and b * 10^exponent, exactly, however far apart they are.
std::strong_ordering CompareScaled(const ExactDecimal &a, const ExactDecimal &b, std::int64_t exponent);

class DecimalSum {
public:
    // Digits only, added the given number of times (below 2^32). The sum
    // and ten times any count it is divided by stay below 2^128.
    void Add(std::string_view whole, std::string_view fraction, std::uint64_t times = 1);
    void Add(const ExactDecimal &number) { Add(number.whole, number.fraction); }
    void AddWhole(std::uint64_t value);
    // The sum times 10^exponent (>= 0), for a share of a decimal maximum.
    DecimalSum TimesPowerOfTen(int exponent) const;
    // The sum divided by count (> 0), rounded half up to the given decimals:
    // 12,125 with two decimals gives "12,13".
    std::string RoundedQuotient(WideUnsigned count, int decimals, char decimalSeparator) const;
    // The same quotient in units of its last decimal: 1213 for "12,13".
    WideUnsigned RoundedUnits(WideUnsigned count, int decimals) const;
    ExactDecimal Value() const;

private:
    WideUnsigned whole_ = 0;
    std::vector<std::uint8_t> fraction_;   // fraction_[i] is the digit of 10^-(i+1)
};

} // namespace zensurex
