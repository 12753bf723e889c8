/*
 * Checks which grade labels BuildGradeScale produces for a scheme and its options, and the rule
 * that decides whether the points suffice for that many grades. Each ScaleCase is used twice: once
 * to walk the built scale and test the count rule on both sides of its limit, and once through
 * CalculateKey with a grade the scale lacks. CountRuleCase then covers bonus and minimum bands and
 * the limits of int. The expected label lists are composed from a few base lists, so a change to
 * Fifteen or Twenty reaches several cases.
 */
#include "calculation.h"
#include "engine_test_support.h"
#include "grade_scale.h"

#include <gtest/gtest.h>

#include <optional>

namespace zensurex {
namespace {

// Sets only the scheme and the four options. Points, bands and grade texts keep their defaults
// until a test or WithPoints fills them in.
KeySettings SchemeSettings(Scheme scheme, bool intermediate, bool plusMinus, bool onePlus, bool sixPlus)
{
    return {.scheme = scheme,
            .intermediateGrades = intermediate,
            .plusMinusGrades = plusMinus,
            .onePlus = onePlus,
            .sixPlus = sixPlus};
}

// A set of options with the complete scale it must give, used by both GradeScaleTest tests.
struct ScaleCase {
    const char *name;
    KeySettings settings;
    // Best grade first, each label exactly three characters wide. The padding is part of the label
    // and takes part in the comparison.
    std::vector<std::string> labels;
    std::string fallback;   // what a grade at 50 % outside the scale turns into
};

class GradeScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(GradeScaleTest, BuildsLabelsInOrder)
{
    const ScaleCase &c = GetParam();
    const std::optional<GradeScale> scale = BuildGradeScale(c.settings);
    // ASSERT rather than EXPECT, because the lines below dereference the optional and must not run
    // without a scale.
    ASSERT_TRUE(scale);

    std::vector<std::string> labels;
    for (int position = 1; position <= scale->count(); ++position)
        labels.push_back(scale->at(position).str());
    EXPECT_EQ(labels, c.labels);
    // Positions count from 1, and the one just after the last grade holds EndMarker. This must
    // also work for the 51 tenths, the longest scale here.
    EXPECT_EQ(scale->at(scale->count() + 1), EndMarker);

    // The count rule counts what the builder builds: K points are too few
    // exactly when K > 2 * points.
    KeySettings settings = c.settings;
    // Half the number of grades, rounded up, is the smallest sufficient value. For 11 grades that
    // is 6, as 11 <= 12; one point less fails, as 11 > 10. For 6 grades the limit lies between 3
    // and 2.
    settings.maxPoints = (scale->count() + 1) / 2;
    EXPECT_FALSE(IsMaxPointsTooSmall(settings));
    settings.maxPoints -= 1;
    EXPECT_TRUE(IsMaxPointsTooSmall(settings));
}

TEST_P(GradeScaleTest, GradeAtHalfOutsideTheScaleFallsBack)
{
    const ScaleCase &c = GetParam();
    KeySettings settings = c.settings;
    // Enough for every scale in the table: even 51 grades stay far below 2 * 200, so the count
    // rule cannot interfere with the fallback.
    settings.maxPoints = 200;
    settings.gradeAtHalf = settings.gradeAtHalfShown = "x";
    const KeyResult result = CalculateKey(settings, {});
    EXPECT_EQ(result.error, std::nullopt);
    // Comparing the optional with a string also fails when it is empty, so both texts really have
    // to be replaced.
    EXPECT_EQ(result.gradeAtHalf, c.fallback);
    EXPECT_EQ(result.gradeAtHalfShown, c.fallback);
}

const std::vector<std::string> Fifteen = {"1  ", "1- ", "2+ ", "2  ", "2- ", "3+ ", "3  ", "3- ",
                                          "4+ ", "4  ", "4- ", "5+ ", "5  ", "5- ", "6  "};
// Fifteen with the five steps between whole grades added, each placed after the minus of the
// better grade and before the plus of the worse one.
const std::vector<std::string> Twenty = {"1  ", "1- ", "1-2", "2+ ", "2  ", "2- ", "2-3", "3+ ", "3  ", "3- ",
                                         "3-4", "4+ ", "4  ", "4- ", "4-5", "5+ ", "5  ", "5- ", "5-6", "6  "};

// Takes the list by value, so the shared constants stay unchanged and the helpers can be nested.
std::vector<std::string> WithOnePlus(std::vector<std::string> labels)
{
    labels.insert(labels.begin(), "1+ ");
    return labels;
}

// Inserts before the last label, since 6+ is better than 6. The list must not be empty, or end() -
// 1 would be invalid.
std::vector<std::string> WithSixPlus(std::vector<std::string> labels)
{
    labels.insert(labels.end() - 1, "6+ ");
    return labels;
}

std::vector<std::string> Tenths()
{
    std::vector<std::string> labels;
    // Counting in whole tenths avoids binary fractions: 35 becomes "3.5". From 10 to 60 that makes
    // 51 labels.
    for (int i = 10; i <= 60; ++i)
        labels.push_back(std::to_string(i / 10) + '.' + std::to_string(i % 10));
    return labels;
}

const std::vector<std::string> PointLabels = {"15 ", "14 ", "13 ", "12 ", "11 ", "10 ", " 9 ", " 8 ",
                                         " 7 ", " 6 ", " 5 ", " 4 ", " 3 ", " 2 ", " 1 ", " 0 "};

// In each row the fallback is the label at position count / 2 + 1: the fourth of 6, the ninth of
// 17, the 26th of 51. Adding 1+ to the 20 labels therefore moves it from "3-4" to "3- ", the
// eleventh of 21. Plain also shows that onePlus and sixPlus do nothing without plusMinusGrades,
// and the points and tenths rows show that those schemes ignore all four options.
INSTANTIATE_TEST_SUITE_P(
    Schemes, GradeScaleTest,
    testing::Values(
        ScaleCase{"Plain",
                  SchemeSettings(Scheme::SchoolGrades, false, false, true, true),
                  {"1  ", "2  ", "3  ", "4  ", "5  ", "6  "},
                  "4  "},
        ScaleCase{"Intermediate",
                  SchemeSettings(Scheme::SchoolGrades, true, false, true, true),
                  {"1  ", "1-2", "2  ", "2-3", "3  ", "3-4", "4  ", "4-5", "5  ", "5-6", "6  "},
                  "3-4"},
        ScaleCase{"PlusMinus", SchemeSettings(Scheme::SchoolGrades, false, true, false, false), Fifteen, "3- "},
        ScaleCase{"PlusMinusOnePlus", SchemeSettings(Scheme::SchoolGrades, false, true, true, false),
                  WithOnePlus(Fifteen), "3- "},
        ScaleCase{"PlusMinusSixPlus", SchemeSettings(Scheme::SchoolGrades, false, true, false, true),
                  WithSixPlus(Fifteen), "4+ "},
        ScaleCase{"PlusMinusBoth", SchemeSettings(Scheme::SchoolGrades, false, true, true, true),
                  WithOnePlus(WithSixPlus(Fifteen)), "3- "},
        ScaleCase{"AllSteps", SchemeSettings(Scheme::SchoolGrades, true, true, false, false), Twenty, "3-4"},
        ScaleCase{"AllStepsOnePlus", SchemeSettings(Scheme::SchoolGrades, true, true, true, false),
                  WithOnePlus(Twenty), "3- "},
        ScaleCase{"AllStepsSixPlus", SchemeSettings(Scheme::SchoolGrades, true, true, false, true),
                  WithSixPlus(Twenty), "3-4"},
        ScaleCase{"AllStepsBoth", SchemeSettings(Scheme::SchoolGrades, true, true, true, true),
                  WithOnePlus(WithSixPlus(Twenty)), "3-4"},
        ScaleCase{"PointsIgnoreOptions", SchemeSettings(Scheme::UpperSchoolPoints, true, true, true, true),
                  PointLabels, " 7 "},
        ScaleCase{"University",
                  SchemeSettings(Scheme::UniversityGrades, false, false, false, false),
                  {"1.0", "1.3", "1.7", "2.0", "2.3", "2.7", "3.0", "3.3", "3.7", "4.0", "4.3", "4.7", "5.0"},
                  "3.0"},
        ScaleCase{"TenthsFillTheArray", SchemeSettings(Scheme::Tenths, true, true, true, true), Tenths(), "3.5"}),
    [](const testing::TestParamInfo<ScaleCase> &info) { return info.param.name; });

// The calculation and the prefill then tell the user NoSchemeText.
TEST(GradeScaleTest, NoSchemeGivesNoScale)
{
    EXPECT_EQ(BuildGradeScale(SchemeSettings(Scheme::None, true, true, true, true)), std::nullopt);
}

// Settings with either a verdict or an error text. Where an error is expected, tooSmall is false
// because no verdict is reached.
struct CountRuleCase {
    const char *name;
    KeySettings settings;
    bool tooSmall;
    std::string error;
};

// Overwrites both bands as well, so leaving out an argument clears a band that the settings passed
// in may have had.
KeySettings WithPoints(KeySettings settings, int maxPoints, std::optional<int> bonus = {},
                       std::optional<int> minimum = {})
{
    settings.maxPoints = maxPoints;
    settings.bonusPoints = bonus;
    settings.minimumPoints = minimum;
    return settings;
}

class CountRuleTest : public testing::TestWithParam<CountRuleCase> {};

TEST_P(CountRuleTest, JudgesPointsAgainstGrades)
{
    const CountRuleCase &c = GetParam();
    bool tooSmall = false;
    // When the call throws, the assignment in the lambda does not happen and tooSmall keeps its
    // false. An empty text means that no EngineError was raised.
    EXPECT_EQ(ErrorOf([&] { tooSmall = IsMaxPointsTooSmall(c.settings); }), c.error);
    EXPECT_EQ(tooSmall, c.tooSmall);
}

const KeySettings Plain = SchemeSettings(Scheme::SchoolGrades, false, false, false, false);
const KeySettings TwentyTwo = SchemeSettings(Scheme::SchoolGrades, true, true, true, true);

// Each band takes its points and one grade out of the count: 30 - 5 - 15 leaves 10 points for 20
// grades, just enough, and 9 are too few. A bonus of -2 turns 1 point into 3. Doubling 1073741823
// gives 2147483646 and still fits an int, one more does not; 1 - 1073741826 doubled falls below
// the smallest int, and 2147483647 + 1 already fails in the subtraction.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountRuleTest,
    testing::Values(CountRuleCase{"SixGradesThreePoints", WithPoints(Plain, 3), false, ""},
                    CountRuleCase{"SixGradesTwoPoints", WithPoints(Plain, 2), true, ""},
                    CountRuleCase{"BandsLeaveTenForTwenty", WithPoints(TwentyTwo, 30, 5, 15), false, ""},
                    CountRuleCase{"BandsLeaveNineForTwenty", WithPoints(TwentyTwo, 30, 5, 16), true, ""},
                    CountRuleCase{"NegativeBonusAddsPoints", WithPoints(Plain, 1, -2), false, ""},
                    CountRuleCase{"NoSchemeCountsNothing",
                                  WithPoints(SchemeSettings(Scheme::None, false, false, false, false), 1), false, ""},
                    CountRuleCase{"DoublingFitsJust", WithPoints(Plain, 1073741823), false, ""},
                    CountRuleCase{"DoublingOverflows", WithPoints(Plain, 1073741824), false, IntegerOverflowText},
                    CountRuleCase{"DoublingOverflowsBelow", WithPoints(Plain, 1, 1073741826), false, IntegerOverflowText},
                    CountRuleCase{"SubtractionOverflows", WithPoints(Plain, 2147483647, -1), false, IntegerOverflowText}),
    [](const testing::TestParamInfo<CountRuleCase> &info) { return info.param.name; });

} // namespace
} // namespace zensurex
