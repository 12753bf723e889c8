/*
 * Runs the grade key calculation as a whole and checks the result it hands back: rows, report,
 * messages, error text and the two forms of the grade at half the points. Each test changes the
 * fixture's settings or table and then calls CalculateKey. The tests separate four outcomes: a
 * full key, a refusal with a message, a run-time error that keeps the rows finished so far, and a
 * stop with a message after the heading.
 */
#include "calculation.h"
#include "engine_test_support.h"
#include "user_table.h"

#include <gtest/gtest.h>

#include <optional>

namespace zensurex {
namespace {

class CalculationTest : public testing::Test {
protected:
    // Grade labels are padded with blanks to three characters. The distribution is left at its
    // default, which the first test shows to be the equal one.
    KeySettings settings{.maxPoints = 60, .gradeAtHalf = "4  ", .gradeAtHalfShown = "4  "};
    UserTable table = TableRows({});   // the reset table: one empty row
};

TEST_F(CalculationTest, WritesTableAndReport)
{
    const KeyResult result = CalculateKey(settings, table);

    EXPECT_TRUE(result.passedChecks);
    // Three heading lines come first, then one line per grade. 60 points over six grades give 10
    // each, and a range starts half a point above the next one's end: 50,5 follows 50,0.
    EXPECT_EQ(result.report,
              (std::vector<std::string>{"", "  Gleichverteilte Notenkalkulation...", "", "  1       50,5 -   60,0",
                                        "  2       40,5 -   50,0", "  3       30,5 -   40,0", "  4       20,5 -   30,0",
                                        "  5       10,5 -   20,0", "  6        0,0 -   10,0"}));
    const UserTable shown = TableRows(result.ranges);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].label, "1  ");
    EXPECT_EQ(shown[0].from, "  50,5");
    EXPECT_EQ(shown[5].to, "  10,0");
}

// The window replaces its table and report by the result's as a whole, so
// the result must hold every row and line of this calculation.
TEST_F(CalculationTest, NextCalculationReplacesResult)
{
    settings.plusMinusGrades = true;
    const KeyResult result = CalculateKey(settings, table);

    EXPECT_TRUE(result.passedChecks);
    EXPECT_EQ(TableRows(result.ranges).size(), 15u);
    // The three heading lines plus 15 rows.
    EXPECT_EQ(result.report.size(), 18u);
}

TEST_F(CalculationTest, PointSeparatorFromSettings)
{
    settings.decimalSeparator = '.';
    EXPECT_EQ(CalculateKey(settings, table).report.at(3), "  1       50.5 -   60.0");
}

struct HeadingCase {
    const char *name;
    Distribution distribution;
    std::string comboText;
    std::string heading;
    // The shown grade after the calculation, whether it was replaced or left alone.
    std::string comboAfter;
};

class HeadingTest : public CalculationTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, HeadingShowsKindAndGradeAsTyped)
{
    const HeadingCase &c = GetParam();
    settings.distribution = c.distribution;
    settings.gradeAtHalf = settings.gradeAtHalfShown = c.comboText;
    // The only row has an upper bound of 60, the maximum of the settings, but no label and no
    // lower bound.
    table = {{"", "", "60"}};

    const KeyResult result = CalculateKey(settings, table);

    EXPECT_EQ(result.error, std::nullopt);
    ASSERT_GE(result.report.size(), 3u);
    EXPECT_EQ(result.report[1], c.heading);
    // An empty optional means that the shown text stays. For "4+ " and "4 +" the result must
    // therefore hold a replacement, or value_or would return the typed text and the comparison
    // would fail.
    EXPECT_EQ(result.gradeAtHalfShown.value_or(c.comboText), c.comboAfter);
}

// The heading quotes the typed text with its blanks: "4+ " ends in one and the sentence adds
// another, so two stand before "bei".
INSTANTIATE_TEST_SUITE_P(
    Kinds, HeadingTest,
    testing::Values(
        HeadingCase{"Equal", Distribution::Equal, "4  ", "  Gleichverteilte Notenkalkulation...", "4  "},
        HeadingCase{"AnchoredLabelBlank", Distribution::Anchored, "4+ ", "  Notenkalkulation mit Note 4+  bei 50%...",
                    "4  "},
        HeadingCase{"AnchoredAsTyped", Distribution::Anchored, "4 +", "  Notenkalkulation mit Note 4 + bei 50%...",
                    "4  "},
        HeadingCase{"UserDefined", Distribution::UserDefined, "4  ", "  Benutzerdefinierte Verteilung", "4  "},
        HeadingCase{"NoKind", Distribution::None, "4  ", "  ", "4  "}),
    [](const testing::TestParamInfo<HeadingCase> &info) { return info.param.name; });

TEST_F(CalculationTest, NoKindWritesHeadingOnly)
{
    settings.distribution = Distribution::None;
    const KeyResult result = CalculateKey(settings, table);
    // Without a kind, the three heading lines remain, the middle one being just its two blanks of
    // indent, and the key is a single empty row.
    EXPECT_EQ(result.report, (std::vector<std::string>{"", "  ", ""}));
    EXPECT_EQ(ShownRows(result.ranges), std::vector<std::string>{"||"});
}

// A refused calculation leaves the result page, the key and the report as
// they were, and the grade at half the points too.
void ExpectChangesNothing(const KeyResult &result)
{
    EXPECT_FALSE(result.passedChecks);
    EXPECT_TRUE(result.ranges.empty());
    EXPECT_TRUE(result.report.empty());
    EXPECT_EQ(result.gradeAtHalf, std::nullopt);
    EXPECT_EQ(result.gradeAtHalfShown, std::nullopt);
}

struct RefusalCase {
    const char *name;
    int maxPoints;
    std::string message;
};

class RefusalTest : public CalculationTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusedCalculationChangesNothing)
{
    settings.maxPoints = GetParam().maxPoints;
    settings.gradeAtHalf = settings.gradeAtHalfShown = "x";   // a calculation would replace it

    const KeyResult result = CalculateKey(settings, table);

    // A refusal speaks through messages; error stays empty, as it is kept for calculations that
    // break off.
    EXPECT_EQ(result.messages, std::vector<std::string>{GetParam().message});
    EXPECT_EQ(result.error, std::nullopt);
    ExpectChangesNothing(result);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, RefusalTest,
    testing::Values(RefusalCase{"Zero", 0, "Sie haben eine ungültige maximale Punktzahl eingegeben!"},
                    RefusalCase{"Negative", -5, "Sie haben eine ungültige maximale Punktzahl eingegeben!"},
                    RefusalCase{"TooSmall", 2, "Die maximale Punktzahl ist für Ihre Einstellungen zu klein gewählt!"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

TEST_F(CalculationTest, CountRuleOverflowStopsBeforeAnyChange)
{
    // This is 2^30. Doubled, it gives 2^31, one more than a 32-bit int can hold.
    settings.maxPoints = 1073741824;
    settings.gradeAtHalf = settings.gradeAtHalfShown = "x";

    const KeyResult result = CalculateKey(settings, table);

    EXPECT_EQ(result.error, IntegerOverflowText);
    EXPECT_TRUE(result.messages.empty());
    ExpectChangesNothing(result);
}

struct FailureCase {
    const char *name;
    int maxPoints;
    KeySettings settings;
    std::string gradeAtHalf;
    std::string error;
    // Rows finished before the error, as "label|from|to".
    std::vector<std::string> rowsLeft;
};

class FailureTest : public CalculationTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, RowsBeforeTheErrorStay)
{
    const FailureCase &c = GetParam();

    const KeyResult result = CalculateKey(CaseSettings(c.settings, c.maxPoints, c.gradeAtHalf), table);

    EXPECT_EQ(result.error, c.error);
    // An error in the middle of the calculation still counts as having passed the checks, which
    // tells it from a refusal.
    EXPECT_TRUE(result.passedChecks);
    EXPECT_EQ(ShownRows(result.ranges), c.rowsLeft);
    EXPECT_EQ(result.report.size(), 3 + c.rowsLeft.size());
}

// In the first case grade 1 starts at 60 - 5 = 55, 25 points above the half; in the second at 20 -
// 10 = 10, exactly the half. So one reports a division by zero and the other an invalid operation.
// In the third, grade 1 starts at 100 - 2147483600 = -2147483500, and the four rows down to the
// anchor are finished before the range check stops the rest.
INSTANTIATE_TEST_SUITE_P(
    Errors, FailureTest,
    testing::Values(
        FailureCase{"AnchorAtBonusGrade",
                    60,
                    {.distribution = Distribution::Anchored, .bonusPoints = 5},
                    "1  ",
                    FloatZeroDivideText,
                    {"1  |55.0|60.0"}},
        FailureCase{"AnchorAtBonusGradeNothingLeft",
                    20,
                    {.distribution = Distribution::Anchored, .bonusPoints = 10},
                    "1  ",
                    FloatInvalidText,
                    {"1  |10.0|20.0"}},
        FailureCase{"LowerPartOutOfRange",
                    100,
                    {.distribution = Distribution::Anchored, .bonusPoints = 2147483600, .minimumPoints = -2147483600},
                    "4  ",
                    RangeCheckText,
                    {"1  |-2147483500.0|100.0", "2  |-1431655649.5|-2147483500.5", "3  |-715827799.5|-1431655650.0",
                     "4  |50.5|-715827800.0"}}),
    [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

class EmptyScaleTest : public CalculationTest, public testing::WithParamInterface<Distribution> {};

TEST_P(EmptyScaleTest, StopsAfterTheMessage)
{
    settings.scheme = Scheme::None;
    settings.distribution = GetParam();
    // Two different texts that are no grades: both optionals must stay empty, so neither text is
    // replaced.
    settings.gradeAtHalf = "x";
    settings.gradeAtHalfShown = "y";

    const KeyResult result = CalculateKey(settings, table);

    EXPECT_EQ(result.messages, std::vector<std::string>{"Diese Funktion ist noch nicht vorhanden!"});
    EXPECT_EQ(result.error, std::nullopt);
    // Unlike a refusal, this stop comes after the heading has been written.
    EXPECT_EQ(result.report.size(), 3u);
    EXPECT_EQ(ShownRows(result.ranges), std::vector<std::string>{"||"});
    EXPECT_EQ(result.gradeAtHalf, std::nullopt);
    EXPECT_EQ(result.gradeAtHalfShown, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmptyScaleTest,
                         testing::Values(Distribution::Equal, Distribution::Anchored, Distribution::UserDefined));

} // namespace
} // namespace zensurex
