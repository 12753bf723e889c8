/*
 * Tests the conversions between numbers and text: whole numbers, bounds written with one decimal,
 * table cells read as long double, and cells compared digit by digit without rounding. Most checks
 * are tables of texts and expected values, while two loops use the C library's snprintf and
 * strtold as the reference. Those loops depend on the process keeping the default "C" locale; a
 * setlocale call added to this test program could break them. The last table covers the full stop
 * that ErrorBoxText adds to a message.
 */
#include "engine_error.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace zensurex {
namespace {

// A text and the int it stands for, or an empty optional where it must be refused.
struct WholeNumberCase {
    const char *text;
    std::optional<int> value;
};

class WholeNumberTest : public testing::TestWithParam<WholeNumberCase> {};

TEST_P(WholeNumberTest, ReadsSignAndDigitsOnly)
{
    // The quotes in the failure message make leading and trailing spaces visible, which is all
    // that sets " 60" and "60 " apart from "60".
    EXPECT_EQ(ParseWholeNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Both ends of int are accepted and the next value beyond each is refused rather than wrapped.
// Leading zeros do not count towards the range, so a text with far more digits than an int can
// have still reads as 12. The smallest int comes from numeric_limits because the literal
// 2147483648 does not fit an int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeNumberTest,
    testing::Values(WholeNumberCase{"60", 60}, WholeNumberCase{"007", 7}, WholeNumberCase{"+5", 5},
                    WholeNumberCase{"-5", -5}, WholeNumberCase{"-0", 0}, WholeNumberCase{"2147483647", 2147483647},
                    WholeNumberCase{"-2147483648", std::numeric_limits<int>::min()},
                    WholeNumberCase{"00000000000000000000012", 12}, WholeNumberCase{"2147483648", {}},
                    WholeNumberCase{"-2147483649", {}}, WholeNumberCase{"99999999999999999999", {}},
                    WholeNumberCase{"abc", {}}, WholeNumberCase{"", {}}, WholeNumberCase{"12abc", {}},
                    WholeNumberCase{"5,5", {}}, WholeNumberCase{" 60", {}}, WholeNumberCase{"60 ", {}},
                    WholeNumberCase{"+", {}}, WholeNumberCase{"-", {}}, WholeNumberCase{"+-5", {}},
                    WholeNumberCase{"--5", {}}, WholeNumberCase{"1e3", {}}));

struct FormatCase {
    double value;
    char separator;
    const char *text;
};

class FormatBoundTest : public testing::TestWithParam<FormatCase> {};

// Six is a minimum width: shorter numbers are padded on the left, longer ones such as "10000,0"
// are written in full and never cut.
TEST_P(FormatBoundTest, WritesSixWideOneDecimal)
{
    EXPECT_EQ(FormatBound(GetParam().value, GetParam().separator), GetParam().text);
}

// 0.25 and 0.75 are exact in binary and so are true ties. They go to the even digit, 0,2 and 0,8,
// where rounding half up would give 0,3 for the first.
INSTANTIATE_TEST_SUITE_P(Table, FormatBoundTest,
                         testing::Values(FormatCase{50.5, ',', "  50,5"}, FormatCase{50.5, '.', "  50.5"},
                                         FormatCase{0, ',', "   0,0"}, FormatCase{-0.5, ',', "  -0,5"},
                                         FormatCase{1000, ',', "1000,0"}, FormatCase{10000, ',', "10000,0"},
                                         FormatCase{-1073741823.5, '.', "-1073741823.5"},
                                         FormatCase{0.25, ',', "   0,2"}, FormatCase{0.75, ',', "   0,8"}));

// The values include ties, numbers just beside a tie, negative zero and the region around 2^52,
// from which on a double has no fraction. The suite name does not clash with the fixture above,
// whose tests run under the prefix "Table/".
TEST(FormatBoundTest, RoundsAsPrintfDoes)
{
    // This process never sets a locale, so printf writes a point here.
    for (double value : {0.05, 0.15, 0.35, 2.675, 1e15 + 0.25, 123456.45, -0.05, 1e300, -0.0, -0.5, 7.5, -12.0,
                         0x1p52 - 0.5, 0x1p52, 0x1p53 + 2, 1e15 + 0.5}) {
        // 1e300 is the longest value: 301 digits, the point, one decimal and the terminator need
        // 304 characters.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%6.1f", value);
        EXPECT_EQ(FormatBound(value, '.'), expected);
    }
}

// A cell, the decimal separator in force and the number expected, where -1 also stands for a cell
// that holds no number.
struct CellCase {
    const char *text;
    char separator;
    // Expected values carry the L suffix where it matters: 60.7 as a double would differ from the
    // nearest long double and fail the exact comparison.
    long double value;
};

class CellNumberTest : public testing::TestWithParam<CellCase> {};

TEST_P(CellNumberTest, ReadsLocaleNumbersOtherwiseMinusOne)
{
    const CellCase &c = GetParam();
    // Since -1 is the answer for unreadable cells while negative numbers are read too, the result
    // alone cannot separate a cell holding -1 from one holding "abc".
    EXPECT_EQ(ParseTableNumber(c.text, c.separator), c.value) << '"' << c.text << "\" with '" << c.separator << '\'';
}

// Only the given separator is accepted, so a point as thousands mark makes "1.000,5" unreadable.
// Spaces around the number are skipped but a tab is not. Too small a number, 1e-5000, becomes 0,
// while too large a one, 1e5000, counts as unreadable. 1e4932L needs a long double with the
// exponent range of the 80-bit format; a long double as wide as double cannot hold it.
INSTANTIATE_TEST_SUITE_P(
    Table, CellNumberTest,
    testing::Values(CellCase{"50,5", ',', 50.5L}, CellCase{"  50,5  ", ',', 50.5L}, CellCase{"+50,5", ',', 50.5L},
                    CellCase{"-1,5", ',', -1.5L}, CellCase{"1E2", ',', 100}, CellCase{"2,5e+1", ',', 25},
                    CellCase{"1e-1", ',', 0.1L}, CellCase{"5,", ',', 5}, CellCase{",5", ',', 0.5L},
                    // read to the extended type, not to double
                    CellCase{"60,7", ',', 60.7L}, CellCase{"1e4932", ',', 1e4932L},
                    CellCase{"1e-5000", ',', 0}, CellCase{"50.5", '.', 50.5L},
                    // no number: -1
                    CellCase{"50.5", ',', -1}, CellCase{"50,5", '.', -1}, CellCase{"", ',', -1},
                    CellCase{"   ", ',', -1}, CellCase{"abc", ',', -1}, CellCase{"inf", ',', -1},
                    CellCase{"-infinity", ',', -1}, CellCase{"nan", ',', -1}, CellCase{"1e", ',', -1},
                    CellCase{"1e+", ',', -1}, CellCase{"e5", ',', -1}, CellCase{",", ',', -1},
                    CellCase{"+", ',', -1}, CellCase{"1,5,5", ',', -1}, CellCase{"1 5", ',', -1},
                    CellCase{"1.000,5", ',', -1}, CellCase{"0x10", ',', -1}, CellCase{"--1", ',', -1},
                    CellCase{"+-1", ',', -1}, CellCase{"\t5", ',', -1}, CellCase{"1e5000", ',', -1},
                    CellCase{"-1e5000", ',', -1}));

// Two cells and how the first compares with the second.
struct OrderCase {
    const char *number;   // a readable cell
    const char *cell;
    // Empty when the second cell cannot be read, as there is then nothing to compare.
    std::optional<std::strong_ordering> order;
};

class ExactOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(ExactOrderTest, ComparesDigitsAndExponentsExactly)
{
    const std::optional<ExactTableNumber> number = ReadExactTableNumber(GetParam().number, ',');
    // The first text has to be readable in each case; a typo there stops the test instead of
    // passing as "no order".
    ASSERT_TRUE(number) << GetParam().number;
    std::optional<std::strong_ordering> order;
    if (const std::optional<ExactTableNumber> cell = ReadExactTableNumber(GetParam().cell, ','))
        order = CompareTableNumbers(*number, *cell);
    EXPECT_EQ(order, GetParam().order) << GetParam().number << " against \"" << GetParam().cell << '"';
}

// Short names for the table below. They sit in this file's unnamed namespace, so Equal does not
// collide with the KeySettings constant of that name in distribution_test.cpp as long as the two
// files are compiled separately.
constexpr std::strong_ordering Less = std::strong_ordering::less;
constexpr std::strong_ordering Equal = std::strong_ordering::equal;
constexpr std::strong_ordering Greater = std::strong_ordering::greater;

// These are cases where rounding or a limited exponent would give a wrong order. 1e-5000 is 0 for
// ParseTableNumber but greater than 0 here, and -1e5000, which is unreadable there, has an order
// here. The exponent 99999999999999999999 exceeds 64 bits, so it cannot be kept in an ordinary
// integer. Zeros are equal whatever their sign or exponent.
INSTANTIATE_TEST_SUITE_P(
    Table, ExactOrderTest,
    testing::Values(OrderCase{"50,5", "  50,5  ", Equal}, OrderCase{"50,5", "050,50000", Equal},
                    OrderCase{"50,00000000000000000001", "50,0", Greater},
                    // both round to the same extended value
                    OrderCase{"10,1", "10,1", Equal}, OrderCase{"10,09999999999999999999999", "10,1", Less},
                    OrderCase{"10", "1e1", Equal}, OrderCase{"10", "0,1E+2", Equal}, OrderCase{"10", "100e-1", Equal},
                    OrderCase{"1230", "1,23e3", Equal}, OrderCase{"123", "1,231e2", Less},
                    OrderCase{"9,99999999999999999999999", "1e1", Less},
                    OrderCase{"0,000000000000000000000000000001", "1e-30", Equal},
                    OrderCase{"0,000000000000000000000000000001", "1e-31", Greater},
                    OrderCase{"0", "-0", Equal}, OrderCase{"0", "-0,0e7", Equal}, OrderCase{"0", "+0e99", Equal},
                    OrderCase{"0", "-0,5", Greater}, OrderCase{"0", "1e-5000", Less},
                    OrderCase{"0,0001", "1e-99999", Greater},
                    // exponents far beyond any range, compared without writing them out
                    OrderCase{"1", "1e-99999999999999999999", Greater},
                    OrderCase{"99999999999999999999", "1e99999999999999999999", Less},
                    OrderCase{"7", "-1e5000", Greater},
                    // signs on both sides: below zero the larger magnitude is the smaller
                    OrderCase{"-2", "-1e0", Less}, OrderCase{"-7", "-70e-1", Equal}, OrderCase{"-0", "0e5", Equal},
                    OrderCase{"-1e-5000", "-0", Less}, OrderCase{"-1e-5000", "-1e-5001", Less},
                    OrderCase{"-1e5000", "1e-5000", Less}, OrderCase{"1e-4935", "7e-4935", Less},
                    OrderCase{"7", "x", std::nullopt}, OrderCase{"7", "1,5,5", std::nullopt},
                    OrderCase{"7", "7.0", std::nullopt}));

// The limits come from the 64-bit significand of the extended type: any 19-digit number lies below
// 2^64, and 10^27 is exact because 5^27 still fits, while 5^28 does not. The texts lie on both
// sides, for instance 3e-27 and 3e-28, or 19 and 20 digits.
TEST(CellNumberTest, AgreesWithFullConversion)
{
    // Around the limits of the quick exact conversion: 19 significant
    // digits and powers of ten up to 27.
    for (std::string text : {"0,1", "0,3", "2,675", "1234567890123456789", "12345678901234567891",
                             "9999999999999999999e27", "9999999999999999999e28", "1e27", "1e28", "3e-27", "3e-28",
                             "0,000000000000000000000000001234", "123456789,123456789", "-7,77e-5",
                             "00000000000000000000000000001,5", "1,00000000000000000000000000001"}) {
        // A separate copy with a point for strtold; text keeps the comma that ParseTableNumber is
        // told to expect.
        std::string plain = text;
        std::replace(plain.begin(), plain.end(), ',', '.');
        // The C library's strtold reads a point here: this process never sets a locale.
        EXPECT_EQ(ParseTableNumber(text, ','), std::strtold(plain.c_str(), nullptr)) << text;
    }
}

// A message and the form in which it is shown to the user.
struct ErrorTextCase {
    const char *message;
    const char *shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxTextTest, AddsFullStopAfterCharactersAboveIt)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// What decides is the last character's place relative to the full stop: "!" and "-" come before it
// and are left alone, "/" comes directly after it and gets one. The last byte of "ß" lies above
// 127 and would be negative in a signed char, so "Maß" fails if bytes are compared as signed. An
// empty message stays empty.
INSTANTIATE_TEST_SUITE_P(Table, ErrorBoxTextTest,
                         testing::Values(ErrorTextCase{"Integerüberlauf", "Integerüberlauf."},
                                         ErrorTextCase{"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
                                         ErrorTextCase{"Maß", "Maß."}, ErrorTextCase{"Fehler!", "Fehler!"},
                                         ErrorTextCase{"Ende.", "Ende."}, ErrorTextCase{"a-", "a-"},
                                         ErrorTextCase{"a/", "a/."}, ErrorTextCase{"", ""}));

} // namespace
} // namespace zensurex
