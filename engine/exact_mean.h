// Sums of non-negative decimal numbers, kept exact, for means and shares
// that are rounded half up as a teacher would round them by hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

class DecimalSum {
public:
    // Digits only, added the given number of times. The sums stay in 64 bits
    // for up to 2^31 numbers below 2^31 each: graded points lie within the
    // maximum, grade values within 10^9.
    void Add(std::string_view whole, std::string_view fraction, std::uint64_t times = 1);
    void AddWhole(std::uint64_t value);
    // The sum divided by count (> 0), rounded half up to the given decimals:
    // 12,125 with two decimals gives "12,13".
    std::string RoundedQuotient(std::uint64_t count, int decimals, char decimalSeparator) const;

private:
    std::uint64_t whole_ = 0;
    std::vector<std::uint8_t> fraction_;   // fraction_[i] is the digit of 10^-(i+1)
};

} // namespace zensurex
