/*
 * Turns stored spreadsheet values into the text a German reader sees in the cell. A number format,
 * given by id or by code, is first reduced to a NumberShape; ShapedNumberText then sends date and
 * time shapes to SerialText, and the rest, with whatever SerialText refuses, to NumberCellText.
 * ISO dates take a separate path through IsoDateText but share DateText and ClockText, so both
 * kinds of date look alike.
 */
#include "sheet_cell_text.h"

#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zensurex {

namespace {

// Days before 01.01.1970 of the two days Excel counts from.
constexpr long long Days1899 = 25569;   // 30.12.1899
constexpr long long Days1904 = 24107;   // 01.01.1904
// 31.12.9999, the last day Excel shows, in either count.
constexpr long long LastDay1900 = 2958465;
// The two counts start 1462 days apart: 25569 - 24107.
constexpr long long LastDay1904 = LastDay1900 - 1462;
constexpr long long SecondsPerDay = 86400;

struct CivilDate {
    long long year;
    unsigned month;
    unsigned day;
};

// The proleptic Gregorian date of a day counted from 01.01.1970.
CivilDate CivilOfDays(long long days)
{
    // Moves day 0 to 01.03.0000, so that the leap day falls at the end of a counted year. An input
    // of 0 becomes 719468: era 4, year 369 of the era, day 306 of the year, which the lines below
    // turn into 01.01.1970.
    days += 719468;
    // An era is 400 years or 146097 days; the adjustment makes the division round down for
    // negative days too.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February close the shifted year, so they belong to the next calendar year.
    return {static_cast<long long>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

std::string TwoDigits(long long value)
{
    return value < 10 ? '0' + std::to_string(value) : std::to_string(value);
}

std::string DateText(long long year, long long month, long long day)
{
    const std::string yearText = std::to_string(year);
    const std::string yearZeros(4 - std::min<std::size_t>(4, yearText.size()), '0');
    return TwoDigits(day) + '.' + TwoDigits(month) + '.' + yearZeros + yearText;
}

// "08:30", with the seconds only where there are some.
std::string ClockText(long long hours, long long minutes, long long seconds)
{
    std::string text = TwoDigits(hours) + ':' + TwoDigits(minutes);
    if (seconds != 0)
        text += ':' + TwoDigits(seconds);
    return text;
}

std::optional<std::string> SerialText(double serial, NumberShape shape, bool from1904)
{
    const long long lastDay = from1904 ? LastDay1904 : LastDay1900;
    // Written as a negated test so that NaN fails too; the bound also keeps llround in range.
    if (!(serial >= 0 && serial < static_cast<double>(lastDay + 1)))
        return std::nullopt;
    // Rounds to whole seconds before splitting off the day, so that a carry reaches the date:
    // 1.999999 becomes 172800 seconds, which is day 2 at 00:00 and not day 1 at 24:00.
    const long long seconds = std::llround(serial * SecondsPerDay);
    const long long day = seconds / SecondsPerDay;
    const long long secondOfDay = seconds % SecondsPerDay;
    const std::string clock = ClockText(secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
    if (shape == NumberShape::Time)
        return clock;
    // Excel's first day is 1 (01.01.1900); 0 it shows as "00.01.1900".
    if ((!from1904 && day < 1) || day > lastDay)
        return std::nullopt;
    std::string date;
    if (!from1904 && day == 60) {
        date = "29.02.1900";   // the day Excel counts although it never was
    } else {
        // Up to serial 59 the invented day is not yet counted, so one is added: serial 1 gives
        // -25567, 01.01.1900, and serial 61 gives -25508, 01.03.1900.
        const long long offset = from1904 ? -Days1904 : (day < 60 ? 1 - Days1899 : -Days1899);
        const CivilDate civil = CivilOfDays(day + offset);
        date = DateText(civil.year, civil.month, civil.day);
    }
    return shape == NumberShape::DateTime ? date + ' ' + clock : date;
}

// The digits from pos on, exactly count of them; nullopt otherwise.
std::optional<int> FixedDigits(std::string_view text, std::size_t pos, std::size_t count)
{
    // The length is tested first, so SkipDigits starts inside the text. A longer run of digits
    // passes too.
    if (pos + count > text.size() || SkipDigits(text, pos) < pos + count)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + pos, text.data() + pos + count, value);
    return value;
}

} // namespace

NumberShape ShapeOfBuiltinFormat(int id)
{
    if (id == 9 || id == 10)
        return NumberShape::Percent;
    if (id >= 14 && id <= 17)
        return NumberShape::Date;
    if (id == 22)
        return NumberShape::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return NumberShape::Time;
    return NumberShape::Plain;
}

// Collects marks while scanning and decides at the end, because m means minutes or months
// depending on whether an h or s occurs anywhere in the section: "mm:ss" is a time, "mm" a date.
NumberShape ShapeOfFormatCode(std::string_view code)
{
    bool date = false, time = false, month = false, percent = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';')
            break;   // the first section is the one of positive numbers
        if (c == '"') {
            const std::size_t end = code.find('"', i + 1);
            i = end == std::string_view::npos ? code.size() : end;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;   // the next character is shown as it is, or fills
        } else if (c == '[') {
            const std::size_t end = code.find(']', i + 1);
            const std::string_view inside = code.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
            // [h], [mm], [ss]: elapsed time; any other bracket is a colour, a condition or a locale.
            time = time || (!inside.empty() && inside.find_first_not_of("hHmMsS") == std::string_view::npos);
            i = end == std::string_view::npos ? code.size() : end;
        } else {
            // Setting this bit lowers ASCII letters, so "DD" and "dd" count alike.
            switch (c | 0x20) {
            case 'd': case 'y': date = true; break;
            case 'h': case 's': time = true; break;
            case 'm': month = true; break;
            default: percent = percent || c == '%';
            }
        }
    }
    if (date && time)
        return NumberShape::DateTime;
    if (date || (month && !time))
        return NumberShape::Date;
    if (time)
        return NumberShape::Time;
    return percent ? NumberShape::Percent : NumberShape::Plain;
}

std::string NumberCellText(double value, char decimalSeparator)
{
    if (!std::isfinite(value))
        return {};
    // Zero, negative zero included, must leave here: trimming its trailing zeros below would leave
    // no digit at all.
    if (value == 0)
        return "0";
    char buffer[64];
    // Fifteen significant digits, rounded: "7.50000000000000e+00".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t e = text.find('e');
    std::string digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
    // 7.4999999999999991 arrives as 7.50000000000000e+00 and leaves "75" with exponent 0.
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    if (text[e + 1] == '-')
        exponent = -exponent;

    std::string shown = negative ? "-" : "";
    if (exponent >= 15 || exponent < -10) {
        shown += digits[0];
        if (digits.size() > 1)
            shown += decimalSeparator + digits.substr(1);
        shown += exponent < 0 ? "E-" : "E+";
        shown += TwoDigits(std::abs(exponent));
    } else if (exponent >= 0) {
        // 1200 is "12" with exponent 3 and gets two zeros; 12.5 is "125" with exponent 1 and is
        // split after two digits.
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole)
            shown += digits + std::string(whole - digits.size(), '0');
        else
            shown += digits.substr(0, whole) + decimalSeparator + digits.substr(whole);
    } else {
        const std::string zeros(static_cast<std::size_t>(-exponent - 1), '0');
        shown += std::string("0") + decimalSeparator + zeros + digits;
    }
    return shown;
}

std::string ShapedNumberText(double value, NumberShape shape, bool from1904, char decimalSeparator)
{
    switch (shape) {
    case NumberShape::Plain:
        break;
    case NumberShape::Percent:
        // Near the top of the double range the product overflows; the number is then shown
        // unscaled.
        if (std::isfinite(value * 100))
            return NumberCellText(value * 100, decimalSeparator) + " %";
        break;
    default:
        if (std::optional<std::string> text = SerialText(value, shape, from1904))
            return *text;
    }
    return NumberCellText(value, decimalSeparator);
}

std::optional<std::string> IsoDateText(std::string_view iso)
{
    const std::optional<int> year = FixedDigits(iso, 0, 4);
    const std::optional<int> month = FixedDigits(iso, 5, 2);
    const std::optional<int> day = FixedDigits(iso, 8, 2);
    // A day that was read proves at least ten characters, so iso[4] and iso[7] exist; the order of
    // the tests matters.
    if (!year || !month || !day || iso[4] != '-' || iso[7] != '-' || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    std::string text = DateText(*year, *month, *day);
    if (iso.size() == 10)
        return text;
    const std::optional<int> hours = FixedDigits(iso, 11, 2);
    const std::optional<int> minutes = FixedDigits(iso, 14, 2);
    if (iso[10] != 'T' || !hours || !minutes || iso[13] != ':' || *hours > 23 || *minutes > 59)
        return std::nullopt;
    // Missing or unreadable seconds count as 0, and a fraction or time zone after them is ignored.
    const int seconds = iso.size() >= 19 && iso[16] == ':' ? FixedDigits(iso, 17, 2).value_or(0) : 0;
    // Midnight is left out: "2026-03-12T00:00:00" gives "12.03.2026".
    if (*hours != 0 || *minutes != 0 || seconds != 0)
        text += ' ' + ClockText(*hours, *minutes, seconds);
    return text;
}

std::string TruthText(bool value)
{
    return value ? "WAHR" : "FALSCH";
}

} // namespace zensurex
