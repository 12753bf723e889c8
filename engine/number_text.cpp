#include "number_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace zensurex {
namespace {

// A number in the cell syntax, split into its parts.
struct DecimalNumber {
    bool negative = false;
    std::string_view whole;            // digits before the separator
    std::string_view fraction;         // digits after it
    std::int64_t exponent = 0;         // its value, held far beyond any range that matters
    std::uint64_t significand = 0;     // the first 19 significant digits
    int significantDigits = 0;         // all of them, counted up to 20
};

// Reads the digits from pos on into the significand; returns the end.
std::size_t ScanDigits(std::string_view text, std::size_t pos, DecimalNumber &number)
{
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (number.significantDigits == 0 && text[pos] == '0')
            continue;
        if (number.significantDigits < 20 && ++number.significantDigits <= 19)
            number.significand = number.significand * 10 + static_cast<std::uint64_t>(text[pos] - '0');
    }
    return pos;
}

// Sign, digits, separator, digits, exponent: checked here, because
// strtold would also take "inf", "nan", hexadecimal and the other separator.
std::optional<DecimalNumber> ScanDecimal(std::string_view text, char decimalSeparator)
{
    DecimalNumber number;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    std::size_t start = pos;
    pos = ScanDigits(text, pos, number);
    number.whole = text.substr(start, pos - start);
    if (pos < text.size() && text[pos] == decimalSeparator) {
        start = ++pos;
        pos = ScanDigits(text, pos, number);
        number.fraction = text.substr(start, pos - start);
    }
    if (number.whole.empty() && number.fraction.empty())
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        const bool negativeExponent = pos < text.size() && text[pos] == '-';
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        const std::size_t digits = pos;
        pos = SkipDigits(text, pos);
        if (pos == digits)
            return std::nullopt;
        for (char c : text.substr(digits, pos - digits))
            number.exponent = std::min<std::int64_t>(number.exponent * 10 + (c - '0'), std::int64_t{1} << 40);
        if (negativeExponent)
            number.exponent = -number.exponent;
    }
    if (pos != text.size())
        return std::nullopt;
    return number;
}

constexpr int MaxExactPower = 27;   // 5^27 < 2^64: exact in the extended type

constexpr std::array<long double, MaxExactPower + 1> MakePowersOfTen()
{
    std::array<long double, MaxExactPower + 1> powers{1.0L};
    for (int i = 1; i <= MaxExactPower; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}
constexpr std::array<long double, MaxExactPower + 1> PowersOfTen = MakePowersOfTen();

// Up to 19 significant digits fit the 64-bit mantissa exactly, and so do the
// powers of ten up to 10^27: one multiplication or division then rounds
// once, as the full conversion would, many times faster. False when the
// number needs the full conversion.
bool ConvertExactly(const DecimalNumber &number, long double &magnitude)
{
    if (number.significantDigits == 0) {
        magnitude = 0;
        return true;
    }
    const std::int64_t scale = number.exponent - static_cast<std::int64_t>(number.fraction.size());
    if (number.significantDigits > 19 || scale < -MaxExactPower || scale > MaxExactPower)
        return false;
    const long double significand = number.significand;
    magnitude = scale >= 0 ? significand * PowersOfTen[scale] : significand / PowersOfTen[-scale];
    return true;
}

// Whether a number that strtold found out of range lies above 1 in
// magnitude (overflow) rather than below (underflow).
bool MagnitudeAboveOne(const DecimalNumber &number)
{
    const std::size_t wholeStart = std::min(number.whole.find_first_not_of('0'), number.whole.size());
    // Decimal exponent of the first significant digit, before the written exponent.
    const std::int64_t lead = wholeStart < number.whole.size()
                                  ? static_cast<std::int64_t>(number.whole.size() - wholeStart) - 1
                                  : -static_cast<std::int64_t>(number.fraction.find_first_not_of('0')) - 1;
    return lead + number.exponent >= 0;
}

// nullopt when the number is too large for the extended range.
std::optional<long double> ConvertFully(const DecimalNumber &number)
{
    // strtold rounds correctly wherever long double is the extended type;
    // from_chars does not everywhere (MinGW's goes through double). The
    // digits go without a decimal point, which would be the C locale's:
    // ',' once a program has set a German one.
    std::string text;
    text.append(number.whole).append(number.fraction).append("e");
    text.append(std::to_string(number.exponent - static_cast<std::int64_t>(number.fraction.size())));
    const int savedErrno = errno;
    errno = 0;
    const long double magnitude = std::strtold(text.c_str(), nullptr);
    const bool outOfRange = errno == ERANGE;
    errno = savedErrno;
    if (outOfRange) {
        if (MagnitudeAboveOne(number))
            return std::nullopt;
        return 0.0L; // too small reads as zero
    }
    return magnitude;
}

// A table cell's number: blanks around it are allowed.
std::optional<DecimalNumber> ScanCell(std::string_view text, char decimalSeparator)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return ScanDecimal(text.substr(first, last - first), decimalSeparator);
}

} // namespace

std::optional<int> ParseWholeNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || SkipDigits(text, 0) != text.size())
        return std::nullopt;
    // Leading zeros are allowed ("007"), so the length says nothing about the range.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::string FormatBound(double value, char decimalSeparator)
{
    constexpr std::ptrdiff_t width = 6;
    // Room for the padding and the largest double written out in full.
    char buffer[width + 400];
    char *const digits = buffer + width;
    char *end;
    const double magnitude = std::fabs(value);
    if (magnitude < 0x1p52 && magnitude * 2 == std::trunc(magnitude * 2)) {
        // Whole and half points, what every bound is, are exact in one
        // decimal: written directly, many times faster than the general path.
        end = digits;
        if (std::signbit(value))
            *end++ = '-';
        end = std::to_chars(end, std::end(buffer), static_cast<std::uint64_t>(magnitude)).ptr;
        *end++ = decimalSeparator;
        *end++ = magnitude == std::trunc(magnitude) ? '0' : '5';
    } else {
        end = std::to_chars(digits, std::end(buffer), value, std::chars_format::fixed, 1).ptr;
        std::replace(digits, end, '.', decimalSeparator);
    }
    char *const begin = std::min(digits, end - width);
    std::fill(begin, digits, ' ');
    return std::string(begin, end);
}

std::optional<long double> ReadTableNumber(std::string_view text, char decimalSeparator)
{
    const std::optional<DecimalNumber> number = ScanCell(text, decimalSeparator);
    if (!number)
        return std::nullopt;
    long double magnitude;
    if (!ConvertExactly(*number, magnitude)) {
        const std::optional<long double> converted = ConvertFully(*number);
        if (!converted)
            return std::nullopt;
        magnitude = *converted;
    }
    return number->negative ? -magnitude : magnitude;
}

std::optional<ExactTableNumber> ReadExactTableNumber(std::string_view text, char decimalSeparator)
{
    const std::optional<DecimalNumber> number = ScanCell(text, decimalSeparator);
    if (!number)
        return std::nullopt;
    return ExactTableNumber{number->negative, ExactDecimal::OfDigits(number->whole, number->fraction),
                            number->exponent};
}

std::strong_ordering CompareTableNumbers(const ExactTableNumber &a, const ExactTableNumber &b)
{
    const auto sign = [](const ExactTableNumber &number) {
        return number.digits.IsZero() ? 0 : number.negative ? -1 : 1;
    };
    if (const std::strong_ordering order = sign(a) <=> sign(b); order != 0)
        return order;
    // Exponents are held within 2^40 either way: their difference fits.
    const std::strong_ordering magnitude = CompareScaled(a.digits, b.digits, b.exponent - a.exponent);
    return sign(a) < 0 ? 0 <=> magnitude : magnitude;
}

} // namespace zensurex
