/*
 * Tests the two roundings to half points, which differ from a plain ceiling and floor. Both work
 * from the integer part cut toward zero.
 */
#include "engine_error.h"
#include "rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zensurex {
namespace {

struct RoundingCase {
    double x;
    double up;
    double down;
};

class RoundingTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingTest, RoundsToHalfPoints)
{
    const RoundingCase &c = GetParam();
    EXPECT_EQ(RoundUpToHalf(c.x), c.up);
    EXPECT_EQ(RoundDownToHalf(c.x), c.down);
    // Bounds are integers or halves: never -0, which would print as "-0,0".
    EXPECT_FALSE(std::signbit(RoundDownToHalf(c.x)) && RoundDownToHalf(c.x) == 0);
}

// A fraction above one half gives the next integer upward and the half downward; otherwise the
// results are the half and the integer itself. So 30 goes up to 30.5, and -1.7, cut to -1, gives
// -0.5 and -1.
INSTANTIATE_TEST_SUITE_P(Table, RoundingTest,
                         testing::Values(RoundingCase{30, 30.5, 30}, RoundingCase{30.2, 30.5, 30},
                                         RoundingCase{30.5, 30.5, 30}, RoundingCase{30.7, 31, 30.5},
                                         RoundingCase{29.999999, 30, 29.5}, RoundingCase{-0.3, 0.5, 0},
                                         RoundingCase{-1.7, -0.5, -1}, RoundingCase{-0.0, 0.5, 0},
                                         RoundingCase{0, 0.5, 0}));

TEST(RoundingTest, IntegerPartBeyondSixtyFourBitsIsInvalid)
{
    // The inner catch checks the text, then rethrows so that EXPECT_THROW still sees the error.
    EXPECT_THROW(
        try { RoundUpToHalf(0x1p63); } catch (const EngineError &e) {
            EXPECT_STREQ(e.what(), FloatInvalidText);
            throw;
        },
        EngineError);
    EXPECT_EQ(RoundDownToHalf(0x1p62), 0x1p62);
}

} // namespace
} // namespace zensurex
