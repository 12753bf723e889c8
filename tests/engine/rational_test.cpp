/*
 * Tests exact fractions of 64-bit integers: how they are reduced, calculated, compared and written
 * as decimal text. Results that don't fit and divisions by zero have to raise an error with a
 * fixed text, which ErrorOf captures for comparison.
 */
#include "rational.h"

#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zensurex {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct TextCase {
    const char *name;
    Rational value;
    int decimals;
    std::string text;
};

class RationalTextTest : public testing::TestWithParam<TextCase> {};

// Half away from zero, on the exact value: a third is no 0,33 before rounding.
TEST_P(RationalTextTest, RoundsHalfAwayFromZero)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(c.value.Text(c.decimals, ','), c.text) << c.name;
}

// The value is rounded once, from the exact fraction: 24449/10000 is 2.4449 and gives 2,44, where
// rounding first to 2,445 would give 2,45. -5/8 is -0.625 and moves away from zero to -0,63, but a
// result of zero loses its minus sign.
INSTANTIATE_TEST_SUITE_P(
    Table, RationalTextTest,
    testing::Values(TextCase{"seven thirds", Rational::Of(7, 3), 2, "2,33"},
                    TextCase{"2,445 up", Rational::Of(2445, 1000), 2, "2,45"},
                    TextCase{"2,405 up", Rational::Of(481, 200), 2, "2,41"},
                    TextCase{"just below half", Rational::Of(24449, 10000), 2, "2,44"},
                    TextCase{"negative half away from zero", Rational::Of(-5, 8), 2, "-0,63"},
                    TextCase{"small negative is zero", Rational::Of(-1, 1000), 2, "0,00"},
                    TextCase{"whole number", Rational(3), 2, "3,00"},
                    TextCase{"no decimals", Rational::Of(5, 2), 0, "3"},
                    TextCase{"below one", Rational::Of(1, 20), 2, "0,05"}));

TEST(RationalTest, KeepsLowestTermsWithPositiveDenominator)
{
    // The sign moves to the numerator and the common factor 2 is removed, so equal values have
    // equal parts.
    const Rational r = Rational::Of(6, -4);
    EXPECT_EQ(r.numerator(), -3);
    EXPECT_EQ(r.denominator(), 2);
    EXPECT_EQ(Rational::Of(2, 6), Rational::Of(1, 3));
    EXPECT_EQ(Rational::Of(0, -5), Rational(0));
}

TEST(RationalTest, ArithmeticIsExact)
{
    const Rational third = Rational::Of(1, 3);
    EXPECT_EQ(third + third + third, Rational(1));
    EXPECT_EQ(Rational(2) - third, Rational::Of(5, 3));
    EXPECT_EQ(Rational::Of(2, 3) * Rational::Of(3, 4), Rational::Of(1, 2));
    EXPECT_EQ(Rational::Of(1, 2) / Rational::Of(-1, 4), Rational(-2));
    EXPECT_LT(Rational::Of(1, 3), Rational::Of(34, 100));
    EXPECT_GT(Rational::Of(-1, 3), Rational::Of(-34, 100));
    // Products past 64 bits still compare and reduce.
    EXPECT_LT(Rational::Of(kMax - 1, kMax), Rational::Of(kMax, kMax - 1));
    // Numerator and denominator are both 3 * kMax before reduction, which is past 64 bits; only
    // the reduced result has to fit.
    EXPECT_EQ(Rational::Of(kMax, 3) * Rational::Of(3, kMax), Rational(1));
}

TEST(RationalTest, OverflowAndZeroDivisionRaiseErrors)
{
    EXPECT_EQ(ErrorOf([] { return Rational(kMax) + Rational(1); }), IntegerOverflowText);
    // The denominators are neighbours and share no factor, so the sum can't be reduced to fit.
    EXPECT_EQ(ErrorOf([] { return Rational::Of(1, kMax) + Rational::Of(1, kMax - 1); }), IntegerOverflowText);
    // Making the denominator positive would need 2^63, one more than kMax.
    EXPECT_EQ(ErrorOf([] { return Rational::Of(std::numeric_limits<std::int64_t>::min(), -1); }), IntegerOverflowText);
    EXPECT_EQ(ErrorOf([] { return Rational(1) / Rational(0); }), FloatZeroDivideText);
    EXPECT_EQ(ErrorOf([] { return Rational::Of(1, 0); }), FloatZeroDivideText);
    // Even writing a value can overflow, as two decimals call for a hundredfold of it.
    EXPECT_EQ(ErrorOf([] { return Rational(kMax).Text(2, ','); }), IntegerOverflowText);
}

} // namespace
} // namespace zensurex
