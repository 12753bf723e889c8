#include "calculation.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <optional>

namespace zensurex {
namespace {

struct DistributionCase {
    const char *name;
    int maxPoints;
    KeySettings settings;
    std::string gradeAtHalf;
    std::vector<std::string> rows;   // "label|Von|Bis"
    std::string gradeAtHalfAfter;
};

class DistributionTest : public testing::TestWithParam<DistributionCase> {};

TEST_P(DistributionTest, AppendsOneRowPerGrade)
{
    const DistributionCase &c = GetParam();

    const KeyResult result = CalculateKey(CaseSettings(c.settings, c.maxPoints, c.gradeAtHalf), {});

    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(ShownRows(result.ranges), c.rows);
    EXPECT_EQ(result.gradeAtHalf.value_or(c.gradeAtHalf), c.gradeAtHalfAfter);
    EXPECT_TRUE(result.messages.empty());
}

const KeySettings Equal{.distribution = Distribution::Equal};
const KeySettings Anchored{.distribution = Distribution::Anchored};
const KeySettings AnchoredPlusMinus{
    .distribution = Distribution::Anchored, .plusMinusGrades = true, .onePlus = true, .sixPlus = true};
const KeySettings EqualBands{.distribution = Distribution::Equal, .bonusPoints = 5, .minimumPoints = 10};
const KeySettings AnchoredBands{.distribution = Distribution::Anchored, .bonusPoints = 5, .minimumPoints = 10};
const KeySettings AnchoredMinimum3{.distribution = Distribution::Anchored, .minimumPoints = 3};
const KeySettings AnchoredBonus15{.distribution = Distribution::Anchored, .bonusPoints = 15};
const KeySettings EqualPlusMinus{.distribution = Distribution::Equal, .plusMinusGrades = true};
const KeySettings AnchoredIntermediate{.distribution = Distribution::Anchored, .intermediateGrades = true};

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
                         "4  "}),
    [](const testing::TestParamInfo<DistributionCase> &info) { return info.param.name; });

struct GradeAtHalfCase {
    const char *name;
    std::string typed;
    // The result's new texts; none where the window keeps what it has.
    std::optional<std::string> gradeAtHalf;
    std::optional<std::string> gradeAtHalfShown;
};

class GradeAtHalfTest : public testing::TestWithParam<GradeAtHalfCase> {};

TEST_P(GradeAtHalfTest, NewTextsOnlyWhereTheAnchorChangesThem)
{
    const GradeAtHalfCase &c = GetParam();

    const KeyResult result = CalculateKey(CaseSettings(Anchored, 60, c.typed), {});

    EXPECT_EQ(result.gradeAtHalf, c.gradeAtHalf);
    EXPECT_EQ(result.gradeAtHalfShown, c.gradeAtHalfShown);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, GradeAtHalfTest,
    testing::Values(GradeAtHalfCase{"PaddedForTheLookUpOnly", "4", "4  ", std::nullopt},
                    GradeAtHalfCase{"UnknownFallsBackInBoth", "x", "4  ", "4  "},
                    GradeAtHalfCase{"LabelOfTheScaleKept", "4  ", std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<GradeAtHalfCase> &info) { return info.param.name; });

} // namespace
} // namespace zensurex
