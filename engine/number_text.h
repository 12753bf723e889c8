// Number texts, independent of the C library's global locale.
#pragma once

#include "exact_mean.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zensurex {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The position of the first character from pos on that is no digit.
inline std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// An optional "+" or "-" followed by decimal digits and nothing else,
// within the 32-bit range; nullopt otherwise. Every whole number the
// program reads from text goes through here.
std::optional<int> ParseWholeNumber(std::string_view text);
inline int WholeNumberOrZero(std::string_view text) { return ParseWholeNumber(text).value_or(0); }

// "%6.1f" with the given decimal separator: "  50,5", "  -0,5", "1000,0".
std::string FormatBound(double value, char decimalSeparator);

// A number in a table: a decimal number with the given separator, optional
// sign and exponent, blanks around; nullopt otherwise, also beyond the
// extended range.
std::optional<long double> ReadTableNumber(std::string_view text, char decimalSeparator);
// The same number digit for digit, where the extended type would round it:
// its sign, its digits and the power of ten they are written with.
struct ExactTableNumber {
    bool negative = false;
    ExactDecimal digits;
    std::int64_t exponent = 0;
};
// nullopt where ReadTableNumber reads no number, but not beyond the
// extended range: a number of any size has its digits.
std::optional<ExactTableNumber> ReadExactTableNumber(std::string_view text, char decimalSeparator);
// The exact order of two such numbers, whatever their digits, signs and
// exponents: -0 is 0.
std::strong_ordering CompareTableNumbers(const ExactTableNumber &a, const ExactTableNumber &b);
// The user-defined table's reading of a number: -1 where ReadTableNumber has none.
inline long double ParseTableNumber(std::string_view text, char decimalSeparator)
{
    return ReadTableNumber(text, decimalSeparator).value_or(-1);
}

} // namespace zensurex
