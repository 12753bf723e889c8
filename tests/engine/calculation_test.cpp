#include "calculation.h"
#include "engine_test_support.h"
#include "user_table.h"

#include <gtest/gtest.h>

namespace zensurex {
namespace {

class CalculationTest : public testing::Test {
protected:
    void SetUp() override
    {
        services.settings.maxPoints = 60;
        services.middleGradeText = services.middleComboText = "4  ";
        ResetResultTable(services);
    }

    MemoryServices services;
};

TEST_F(CalculationTest, WritesTableAndReport)
{
    Calculate(services, 60);

    EXPECT_EQ(services.resultPageShows, 1);
    EXPECT_EQ(services.reportLines,
              (std::vector<std::string>{"", "  Gleichverteilte Notenkalkulation...", "", "  1       50,5 -   60,0",
                                        "  2       40,5 -   50,0", "  3       30,5 -   40,0", "  4       20,5 -   30,0",
                                        "  5       10,5 -   20,0", "  6        0,0 -   10,0"}));
    ASSERT_EQ(services.RowCount(Grid::Result), 7);
    ASSERT_EQ(services.ColCount(Grid::Result), 4);
    EXPECT_EQ(services.Cell(Grid::Result, 0, 1), "1  ");
    EXPECT_EQ(services.Cell(Grid::Result, 1, 1), "  50,5");
    EXPECT_EQ(services.Cell(Grid::Result, 2, 6), "  10,0");
}

TEST_F(CalculationTest, NextCalculationReplacesResultAndRemarks)
{
    Calculate(services, 60);
    services.SetCell(Grid::Result, 3, 2, "Nachschreiber");
    services.settings.additionalSteps = true;
    Calculate(services, 60);

    EXPECT_EQ(services.RowCount(Grid::Result), 16);
    for (int row = 1; row < 16; ++row)
        EXPECT_EQ(services.Cell(Grid::Result, 3, row), "") << row;
    EXPECT_EQ(services.reportLines.size(), 18u);
}

TEST_F(CalculationTest, PointSeparatorFromServices)
{
    services.decimalSeparator = '.';
    Calculate(services, 60);
    EXPECT_EQ(services.reportLines.at(3), "  1       50.5 -   60.0");
}

struct HeadingCase {
    const char *name;
    int calcType;
    std::string comboText;
    std::string heading;
    std::string comboAfter;
};

class HeadingTest : public CalculationTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, HeadingShowsKindAndGradeAsTyped)
{
    const HeadingCase &c = GetParam();
    services.settings.calcType = c.calcType;
    services.middleGradeText = services.middleComboText = c.comboText;
    ResetUserTable(services);
    services.SetCell(Grid::UserDefined, 2, 1, "60");

    Calculate(services, 60);

    ASSERT_GE(services.reportLines.size(), 3u);
    EXPECT_EQ(services.reportLines[1], c.heading);
    EXPECT_EQ(services.middleComboText, c.comboAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HeadingTest,
    testing::Values(HeadingCase{"Equal", 0, "4  ", "  Gleichverteilte Notenkalkulation...", "4  "},
                    HeadingCase{"AnchoredLabelBlank", 1, "4+ ", "  Notenkalkulation mit Note 4+  bei 50%...", "4  "},
                    HeadingCase{"AnchoredAsTyped", 1, "4 +", "  Notenkalkulation mit Note 4 + bei 50%...", "4  "},
                    HeadingCase{"UserDefined", 2, "4  ", "  Benutzerdefinierte Verteilung", "4  "},
                    HeadingCase{"NoKind", -1, "4  ", "  ", "4  "}),
    [](const testing::TestParamInfo<HeadingCase> &info) { return info.param.name; });

TEST_F(CalculationTest, NoKindWritesHeadingOnly)
{
    services.settings.calcType = -1;
    Calculate(services, 60);
    EXPECT_EQ(services.reportLines, (std::vector<std::string>{"", "  ", ""}));
    EXPECT_EQ(GridRows(services, Grid::Result), std::vector<std::string>{"||"});
}

struct RefusalCase {
    const char *name;
    int maxPoints;
    std::string message;
};

class RefusalTest : public CalculationTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusedCalculationChangesNothing)
{
    Calculate(services, 60);
    const std::vector<std::string> rows = GridRows(services, Grid::Result);
    const std::vector<std::string> report = services.reportLines;

    services.settings.maxPoints = GetParam().maxPoints;
    Calculate(services, GetParam().maxPoints);

    EXPECT_EQ(services.messages, std::vector<std::string>{GetParam().message});
    EXPECT_EQ(services.resultPageShows, 1);
    EXPECT_EQ(GridRows(services, Grid::Result), rows);
    EXPECT_EQ(services.reportLines, report);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, RefusalTest,
    testing::Values(RefusalCase{"Zero", 0, "Sie haben eine ungültige maximale Punktzahl eingegeben!"},
                    RefusalCase{"Negative", -5, "Sie haben eine ungültige maximale Punktzahl eingegeben!"},
                    RefusalCase{"TooSmall", 2, "Die maximale Punktzahl ist für Ihre Einstellungen zu klein gewählt!"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

TEST_F(CalculationTest, CountRuleOverflowStopsBeforeAnyChange)
{
    Calculate(services, 60);
    const std::vector<std::string> report = services.reportLines;
    services.settings.maxPoints = 1073741824;
    EXPECT_EQ(ErrorOf([&] { Calculate(services, 1073741824); }), IntegerOverflowText);
    EXPECT_EQ(services.resultPageShows, 1);
    EXPECT_EQ(services.reportLines, report);
}

struct FailureCase {
    const char *name;
    int maxPoints;
    GradingSettings settings;
    std::string gradeAtHalf;
    std::string error;
    std::vector<std::string> rowsLeft;
};

class FailureTest : public CalculationTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, RowsBeforeTheErrorStay)
{
    const FailureCase &c = GetParam();
    services.decimalSeparator = '.';
    services.settings = c.settings;
    services.settings.maxPoints = c.maxPoints;
    services.middleGradeText = services.middleComboText = c.gradeAtHalf;

    EXPECT_EQ(ErrorOf([&] { Calculate(services, c.maxPoints); }), c.error);

    EXPECT_EQ(services.resultPageShows, 1);
    EXPECT_EQ(GridRows(services, Grid::Result), c.rowsLeft);
    EXPECT_EQ(services.reportLines.size(), 3 + c.rowsLeft.size());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FailureTest,
    testing::Values(
        FailureCase{"AnchorAtBonusGrade",
                    60,
                    {.calcType = 1, .bonusOn = true, .bonusValue = 5},
                    "1  ",
                    FloatZeroDivideText,
                    {"1  |55.0|60.0"}},
        FailureCase{"AnchorAtBonusGradeNothingLeft",
                    20,
                    {.calcType = 1, .bonusOn = true, .bonusValue = 10},
                    "1  ",
                    FloatInvalidText,
                    {"1  |10.0|20.0"}},
        FailureCase{"LowerPartOutOfRange",
                    100,
                    {.calcType = 1, .bonusOn = true, .bonusValue = 2147483600, .minimumOn = true,
                     .minimumValue = -2147483600},
                    "4  ",
                    RangeCheckText,
                    {"1  |-2147483500.0|100.0", "2  |-1431655649.5|-2147483500.5", "3  |-715827799.5|-1431655650.0",
                     "4  |50.5|-715827800.0"}}),
    [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

class EmptyScaleTest : public CalculationTest, public testing::WithParamInterface<int> {};

TEST_P(EmptyScaleTest, StopsAfterTheMessage)
{
    services.settings.markType = -1;
    services.settings.calcType = GetParam();
    services.middleGradeText = "x";
    services.middleComboText = "y";
    ResetUserTable(services);

    Calculate(services, 60);

    EXPECT_EQ(services.messages, std::vector<std::string>{"Diese Funktion ist noch nicht vorhanden!"});
    EXPECT_EQ(services.reportLines.size(), 3u);
    EXPECT_EQ(GridRows(services, Grid::Result), std::vector<std::string>{"||"});
    EXPECT_EQ(services.middleGradeText, "x");
    EXPECT_EQ(services.middleComboText, "y");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmptyScaleTest, testing::Values(0, 1, 2));

} // namespace
} // namespace zensurex
