#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace zensurex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// Whether a number that from_chars found out of range lies above 1 in
// magnitude (overflow) rather than below (underflow). The text is the
// checked number without its sign: digits, ".", digits, "e", exponent.
bool MagnitudeAboveOne(std::string_view number)
{
    const std::size_t exponentStart = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentStart);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
    // Decimal exponent of the first significant digit, before the written exponent.
    const std::int64_t lead = firstNonZero < point ? static_cast<std::int64_t>(point - firstNonZero) - 1
                                                   : -static_cast<std::int64_t>(firstNonZero - point);
    std::int64_t written = 0;
    bool negative = false;
    for (char c : number.substr(exponentStart)) {
        if (c == '-')
            negative = true;
        else if (IsDigit(c))
            written = std::min<std::int64_t>(written * 10 + (c - '0'), 1'000'000'000);
    }
    return lead + (negative ? -written : written) >= 0;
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
    // Room for the largest double written out in full.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    (void)ec; // the buffer always suffices
    std::replace(buffer, end, '.', decimalSeparator);
    const std::size_t length = static_cast<std::size_t>(end - buffer);
    std::string text;
    if (length < 6)
        text.assign(6 - length, ' ');
    text.append(buffer, length);
    return text;
}

long double ParseCellNumber(std::string_view text, char decimalSeparator)
{
    constexpr long double unreadable = -1;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return unreadable;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // Sign, digits, separator, digits, exponent: checked here, because
    // from_chars would take "inf", "nan" and the other separator.
    std::size_t pos = 0;
    if (text[pos] == '+' || text[pos] == '-')
        ++pos;
    const std::size_t mantissaStart = pos;
    pos = SkipDigits(text, pos);
    std::size_t digitCount = pos - mantissaStart;
    if (pos < text.size() && text[pos] == decimalSeparator) {
        const std::size_t fractionStart = ++pos;
        pos = SkipDigits(text, pos);
        digitCount += pos - fractionStart;
    }
    if (digitCount == 0)
        return unreadable;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        const std::size_t exponentDigits = pos;
        pos = SkipDigits(text, pos);
        if (pos == exponentDigits)
            return unreadable;
    }
    if (pos != text.size())
        return unreadable;

    std::string number(text.substr(mantissaStart));
    std::replace(number.begin(), number.end(), decimalSeparator, '.');
    long double magnitude = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                           std::chars_format::general);
    (void)end; // the syntax was checked above
    if (ec == std::errc::result_out_of_range) {
        // Too large for the extended range is no number; too small reads as zero.
        if (MagnitudeAboveOne(number))
            return unreadable;
        magnitude = 0;
    }
    return text[0] == '-' ? -magnitude : magnitude;
}

} // namespace zensurex
