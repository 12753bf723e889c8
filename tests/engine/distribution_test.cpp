/*
 * Runs CalculateKey on tables of worked examples and compares what comes back with rows and grades
 * worked out by hand. Each DistributionCase goes through CaseSettings, which adds the points and
 * the grade at half to one of the shared KeySettings constants, and the resulting ranges are
 * turned into text by ShownRows, so a case reads like the table a user sees. The second suite
 * looks only at the grade at half the points and separates the text used for the calculation from
 * the text shown. The cases share no changing state and can run in any order.
 */
#include "calculation.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zensurex {
namespace {

// One worked example. Settings, points and grade at half go into the calculation; the rows and the
// grade afterwards are what must come out.
struct DistributionCase {
    // Becomes the last part of the test's name through the lambda at the end of the instantiation.
    // GoogleTest accepts only letters, digits and underscores there and needs each name to be
    // unique within the instantiation.
    const char *name;
    int maxPoints;
    // Only the kind, scheme, options and bands count here. CaseSettings overwrites the points,
    // both grade texts and the decimal separator, so setting those in a constant has no effect.
    KeySettings settings;
    // Passed on exactly as written, including padding. "4" and "4 +" are deliberate inputs that
    // match no label of their scale as they stand.
    std::string gradeAtHalf;
    // The label keeps its padding to three characters, because ShownRows strips leading spaces
    // from the numbers only.
    std::vector<std::string> rows;   // "label|Von|Bis"
    // The grade in force after the calculation, whether the result replaced it or left it alone.
    std::string gradeAtHalfAfter;
};

class DistributionTest : public testing::TestWithParam<DistributionCase> {};

// All checks are EXPECT, so one run reports a wrong error, wrong rows and a wrong grade together
// instead of stopping at the first.
TEST_P(DistributionTest, AppendsOneRowPerGrade)
{
    const DistributionCase &c = GetParam();

    const KeyResult result = CalculateKey(CaseSettings(c.settings, c.maxPoints, c.gradeAtHalf), {});

    EXPECT_EQ(result.error, std::nullopt);
    // Comparing whole vectors also checks the number and the order of the rows, so a missing or
    // additional grade fails as well.
    EXPECT_EQ(ShownRows(result.ranges), c.rows);
    // An empty result.gradeAtHalf means that the grade passed in stays valid, hence the fallback
    // to the input. This check therefore cannot tell "unchanged" from "replaced by the same text";
    // GradeAtHalfTest makes that distinction.
    EXPECT_EQ(result.gradeAtHalf.value_or(c.gradeAtHalf), c.gradeAtHalfAfter);
    EXPECT_TRUE(result.messages.empty());
}

const KeySettings Equal{.distribution = Distribution::Equal};
const KeySettings Anchored{.distribution = Distribution::Anchored};
// With 1+ and 6+ the scale has 17 grades. 4+ is the tenth, so at 60 points the upper 30 points
// give steps of 3 and the other 30 are shared by 7 grades.
const KeySettings AnchoredPlusMinus{
    .distribution = Distribution::Anchored, .plusMinusGrades = true, .onePlus = true, .sixPlus = true};
// At 60 points the best grade starts at 60 - 5 = 55 and the worst ends at 10. The 45 points
// between them are shared by four grades in steps of 11.25, so grade 2 starts at 43.75, rounded up
// to 44.0, and grade 3 ends at 43.5.
const KeySettings EqualBands{.distribution = Distribution::Equal, .bonusPoints = 5, .minimumPoints = 10};
const KeySettings AnchoredBands{.distribution = Distribution::Anchored, .bonusPoints = 5, .minimumPoints = 10};
const KeySettings AnchoredMinimum3{.distribution = Distribution::Anchored, .minimumPoints = 3};
// With 20 points the best grade reaches down to 20 - 15 = 5, already below the half at 10. The
// three grades up to the anchor then climb from 5 to 10 in steps of 5/3, which gives starts of
// 7.0, 8.5 and 10.5.
const KeySettings AnchoredBonus15{.distribution = Distribution::Anchored, .bonusPoints = 15};
// Without 1+ and 6+ there are 15 grades, so 12 points give steps of 0.8, which has no exact binary
// form.
const KeySettings EqualPlusMinus{.distribution = Distribution::Equal, .plusMinusGrades = true};
// Whole grades and the steps between them make 11 grades, with 4 as the seventh. At 61 points the
// upper half is 30.5 points over 7 grades, again not exact in binary.
const KeySettings AnchoredIntermediate{.distribution = Distribution::Anchored, .intermediateGrades = true};

const KeySettings PointsEqual{.distribution = Distribution::Equal, .scheme = Scheme::UpperSchoolPoints};
const KeySettings PointsAnchored{.distribution = Distribution::Anchored, .scheme = Scheme::UpperSchoolPoints};
const KeySettings UniversityEqual{.distribution = Distribution::Equal, .scheme = Scheme::UniversityGrades};
const KeySettings UniversityAnchored{.distribution = Distribution::Anchored, .scheme = Scheme::UniversityGrades};
const KeySettings TenthsEqual{.distribution = Distribution::Equal, .scheme = Scheme::Tenths};

// 51 points on the 51 tenths 1.0 to 6.0 are steps of 1: row k ends at
// 52 - k and starts half a point above the next row's end; the last at 0.
std::vector<std::string> TenthsOfFiftyOne()
{
    std::vector<std::string> rows;
    for (int k = 1; k <= 51; ++k) {
        // Integer division and remainder split the position into the two digits: k = 25 gives 1 +
        // 24 / 10 = 3 and 24 % 10 = 4, so "3.4" from 26.5 to 27.0.
        const std::string label = std::to_string(1 + (k - 1) / 10) + '.' + std::to_string((k - 1) % 10);
        // The last row has no row below it to keep clear of, so it starts at 0.0 where the formula
        // would give 0.5.
        const std::string from = k == 51 ? "0.0" : std::to_string(51 - k) + ".5";
        rows.push_back(label + '|' + from + '|' + std::to_string(52 - k) + ".0");
    }
    return rows;
}

// 60 points over 6 grades are steps of 10. A row starts half a point above the end of the next
// one, so that a result of 50 belongs to grade 2 only.
const std::vector<std::string> Sixty = {"1  |50.5|60.0", "2  |40.5|50.0", "3  |30.5|40.0",
                                        "4  |20.5|30.0", "5  |10.5|20.0", "6  |0.0|10.0"};

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DistributionTest,
    testing::Values(
        // A remembered grade that the scale lacks falls back in the equal kind too.
        DistributionCase{"EqualSixty", 60, Equal, "4+ ", Sixty, "4  "},
        DistributionCase{"AnchoredPlusMinus",
                         60,
                         AnchoredPlusMinus,
                         "4+ ",
                         {"1+ |57.5|60.0", "1  |54.5|57.0", "1- |51.5|54.0", "2+ |48.5|51.0", "2  |45.5|48.0",
                          "2- |42.5|45.0", "3+ |39.5|42.0", "3  |36.5|39.0", "3- |33.5|36.0", "4+ |30.5|33.0",
                          "4  |26.0|30.0", "4- |21.5|25.5", "5+ |17.5|21.0", "5  |13.0|17.0", "5- |9.0|12.5",
                          "6+ |4.5|8.5", "6  |0.0|4.0"},
                         "4+ "},
        DistributionCase{"EqualBands",
                         60,
                         EqualBands,
                         "4  ",
                         {"1  |55.0|60.0", "2  |44.0|54.5", "3  |32.5|43.5", "4  |21.5|32.0", "5  |10.5|21.0",
                          "6  |0.0|10.0"},
                         "4  "},
        // 55 - 3 * 25/3 lies halfway between two doubles and rounds to 30.
        DistributionCase{"AnchoredBandsPaddedGrade",
                         60,
                         AnchoredBands,
                         "4",
                         {"1  |55.0|60.0", "2  |47.0|54.5", "3  |38.5|46.5", "4  |30.5|38.0", "5  |10.5|30.0",
                          "6  |0.0|10.0"},
                         "4  "},
        DistributionCase{"UnknownGradeFallsBack",
                         60,
                         Anchored,
                         "4 +",
                         {"1  |52.5|60.0", "2  |45.5|52.0", "3  |37.5|45.0", "4  |30.5|37.0", "5  |15.5|30.0",
                          "6  |0.0|15.0"},
                         "4  "},
        DistributionCase{"WorstGradeFallsBack",
                         20,
                         Anchored,
                         "6  ",
                         {"1  |17.5|20.0", "2  |15.5|17.0", "3  |12.5|15.0", "4  |10.5|12.0", "5  |5.5|10.0",
                          "6  |0.0|5.0"},
                         "4  "},
        DistributionCase{"AnchorAtBestGrade",
                         20,
                         Anchored,
                         "1  ",
                         {"1  |10.5|20.0", "2  |8.5|10.0", "3  |6.5|8.0", "4  |4.5|6.0", "5  |2.5|4.0",
                          "6  |0.0|2.0"},
                         "1  "},
        // The lower part is empty: 3.5 to 10 belong to no grade.
        DistributionCase{"AnchorBeforeMinimumBand",
                         20,
                         AnchoredMinimum3,
                         "5  ",
                         {"1  |18.5|20.0", "2  |16.5|18.0", "3  |14.5|16.0", "4  |12.5|14.0", "5  |10.5|12.0",
                          "6  |0.0|3.0"},
                         "5  "},
        DistributionCase{"HalfPointSteps",
                         3,
                         Equal,
                         "4  ",
                         {"1  |2.5|3.0", "2  |2.5|2.0", "3  |1.5|2.0", "4  |1.5|1.0", "5  |0.5|1.0", "6  |0.0|0.0"},
                         "4  "},
        DistributionCase{"BonusAboveHalfGivesNegativeStep",
                         20,
                         AnchoredBonus15,
                         "4  ",
                         {"1  |5.0|20.0", "2  |7.0|4.5", "3  |8.5|6.5", "4  |10.5|8.0", "5  |5.5|10.0",
                          "6  |0.0|5.0"},
                         "4  "},
        // 12 - 10 * 0.8, formed in extended precision, lies just below 4.
        DistributionCase{"PrecisionTwelvePoints",
                         12,
                         EqualPlusMinus,
                         "4  ",
                         {"1  |11.5|12.0", "1- |10.5|11.0", "2+ |10.0|10.0", "2  |9.0|9.5", "2- |8.5|8.5",
                          "3+ |7.5|8.0", "3  |6.5|7.0", "3- |6.0|6.0", "4+ |5.0|5.5", "4  |4.0|4.5", "4- |3.5|3.5",
                          "5+ |2.5|3.0", "5  |2.0|2.0", "5- |1.0|1.5", "6  |0.0|0.5"},
                         "4  "},
        // 61 - 7 * S lies just above 30.5; the first lower row is lowered to 30.5.
        DistributionCase{"PrecisionSixtyOneAnchored",
                         61,
                         AnchoredIntermediate,
                         "4  ",
                         {"1  |57.0|61.0", "1-2|52.5|56.5", "2  |48.0|52.0", "2-3|44.0|47.5", "3  |39.5|43.5",
                          "3-4|35.0|39.0", "4  |31.0|34.5", "4-5|23.5|30.5", "5  |15.5|23.0", "5-6|8.0|15.0",
                          "6  |0.0|7.5"},
                         "4  "},
        DistributionCase{"SixtyOneEqual",
                         61,
                         Equal,
                         "4  ",
                         {"1  |51.0|61.0", "2  |41.0|50.5", "3  |30.5|40.5", "4  |20.5|30.0", "5  |10.5|20.0",
                          "6  |0.0|10.0"},
                         "4  "},
        // 32 points on the 16 grades 15 to 0: steps of 2 from 32, each row
        // from its step's lower end plus 0.5 to its upper end; the last from 0.
        DistributionCase{"UpperSchoolPointsEqual",
                         32,
                         PointsEqual,
                         " 5 ",
                         {"15 |30.5|32.0", "14 |28.5|30.0", "13 |26.5|28.0", "12 |24.5|26.0", "11 |22.5|24.0",
                          "10 |20.5|22.0", " 9 |18.5|20.0", " 8 |16.5|18.0", " 7 |14.5|16.0", " 6 |12.5|14.0",
                          " 5 |10.5|12.0", " 4 |8.5|10.0", " 3 |6.5|8.0", " 2 |4.5|6.0", " 1 |2.5|4.0",
                          " 0 |0.0|2.0"},
                         " 5 "},
        // 110 points anchored at 5 points, the 11th grade: 55 points over
        // 11 grades are steps of 5 down to 55.5; the 55 points below over
        // the 5 grades left are steps of 11.
        DistributionCase{"UpperSchoolPointsAnchored",
                         110,
                         PointsAnchored,
                         " 5 ",
                         {"15 |105.5|110.0", "14 |100.5|105.0", "13 |95.5|100.0", "12 |90.5|95.0", "11 |85.5|90.0",
                          "10 |80.5|85.0", " 9 |75.5|80.0", " 8 |70.5|75.0", " 7 |65.5|70.0", " 6 |60.5|65.0",
                          " 5 |55.5|60.0", " 4 |44.5|55.0", " 3 |33.5|44.0", " 2 |22.5|33.0", " 1 |11.5|22.0",
                          " 0 |0.0|11.0"},
                         " 5 "},
        // 26 points on the 13 grades 1.0 to 5.0: steps of 2.
        DistributionCase{"UniversityEqual",
                         26,
                         UniversityEqual,
                         "4.0",
                         {"1.0|24.5|26.0", "1.3|22.5|24.0", "1.7|20.5|22.0", "2.0|18.5|20.0", "2.3|16.5|18.0",
                          "2.7|14.5|16.0", "3.0|12.5|14.0", "3.3|10.5|12.0", "3.7|8.5|10.0", "4.0|6.5|8.0",
                          "4.3|4.5|6.0", "4.7|2.5|4.0", "5.0|0.0|2.0"},
                         "4.0"},
        // 60 points anchored at 4.0, the 10th grade: 30 points over 10
        // grades are steps of 3 down to 30.5; 30 over the 3 left, steps of 10.
        DistributionCase{"UniversityAnchored",
                         60,
                         UniversityAnchored,
                         "4.0",
                         {"1.0|57.5|60.0", "1.3|54.5|57.0", "1.7|51.5|54.0", "2.0|48.5|51.0", "2.3|45.5|48.0",
                          "2.7|42.5|45.0", "3.0|39.5|42.0", "3.3|36.5|39.0", "3.7|33.5|36.0", "4.0|30.5|33.0",
                          "4.3|20.5|30.0", "4.7|10.5|20.0", "5.0|0.0|10.0"},
                         "4.0"},
        DistributionCase{"TenthsEqual", 51, TenthsEqual, "4.0", TenthsOfFiftyOne(), "4.0"}),
    [](const testing::TestParamInfo<DistributionCase> &info) { return info.param.name; });

// A typed grade together with the two replacement texts expected from the result, which can differ
// from each other.
struct GradeAtHalfCase {
    const char *name;
    // CaseSettings copies this into both gradeAtHalf and gradeAtHalfShown, so any difference
    // between the two results comes from the calculation.
    std::string typed;
    // The result's new texts; none where the window keeps what it has.
    std::optional<std::string> gradeAtHalf;
    std::optional<std::string> gradeAtHalfShown;
};

class GradeAtHalfTest : public testing::TestWithParam<GradeAtHalfCase> {};

// Compares the optionals themselves, without value_or, so a text returned needlessly fails even
// when it equals the input.
TEST_P(GradeAtHalfTest, NewTextsOnlyWhereTheAnchorChangesThem)
{
    const GradeAtHalfCase &c = GetParam();

    const KeyResult result = CalculateKey(CaseSettings(Anchored, 60, c.typed), {});

    EXPECT_EQ(result.gradeAtHalf, c.gradeAtHalf);
    EXPECT_EQ(result.gradeAtHalfShown, c.gradeAtHalfShown);
}

// The plain scale at 60 points covers three outcomes. "4" is found once padded to "4  ", so only
// the text for the calculation changes; "x" matches nothing and both become the fallback; "4  " is
// already a label and neither is replaced.
INSTANTIATE_TEST_SUITE_P(
    Anchors, GradeAtHalfTest,
    testing::Values(GradeAtHalfCase{"PaddedForTheLookUpOnly", "4", "4  ", std::nullopt},
                    GradeAtHalfCase{"UnknownFallsBackInBoth", "x", "4  ", "4  "},
                    GradeAtHalfCase{"LabelOfTheScaleKept", "4  ", std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<GradeAtHalfCase> &info) { return info.param.name; });

} // namespace
} // namespace zensurex
