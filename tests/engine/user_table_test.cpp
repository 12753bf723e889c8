/*
 * Tests the user's own grade table in both directions. PrefillUserTable proposes rows from the
 * settings, and CalculateKey reads rows back and scales them to the test's maximum, with the upper
 * end of the first row as the table's own maximum. The reading tests share a fixture whose Run
 * turns pairs of texts into a table and keeps the result. One group follows keys that succeed,
 * with or without messages, and the other follows errors that end the calculation partway.
 */
#include "calculation.h"
#include "engine_test_support.h"
#include "user_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace zensurex {
namespace {

// The settings name only the fields that matter to the case; the others keep their defaults.
// Messages are separate from the error, which has to stay unset in every case here.
struct PrefillCase {
    const char *name;
    KeySettings settings;
    std::vector<std::string> rows;
    std::vector<std::string> messages;
};

class PrefillTest : public testing::TestWithParam<PrefillCase> {};

// The table shows exactly the prefill's rows, however long it was before.
TEST_P(PrefillTest, FillsEqualStepsWithoutBands)
{
    KeySettings settings = GetParam().settings;
    // The expected rows are written with a point, so the separator is fixed here for all cases.
    settings.decimalSeparator = '.';

    const UserTablePrefill prefill = PrefillUserTable(settings);

    EXPECT_EQ(prefill.error, std::nullopt);
    EXPECT_EQ(ShownRows(prefill.ranges), GetParam().rows);
    EXPECT_EQ(prefill.messages, GetParam().messages);
}

// Each row starts half a point above the end of the next: for 7 points, row 1 starts at 6.0 and
// row 2 ends at 5.5. Sixty sets bonus and minimum points, yet its rows remain even steps of ten. A
// maximum of 0 passes without an error and gives rows whose start lies above their end.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefillTest,
    testing::Values(
        PrefillCase{"Sixty",
                    {.maxPoints = 60, .bonusPoints = 5, .minimumPoints = 10},
                    {"1  |50.5|60.0", "2  |40.5|50.0", "3  |30.5|40.0", "4  |20.5|30.0", "5  |10.5|20.0",
                     "6  |0.0|10.0"},
                    {}},
        PrefillCase{"Seven",
                    {.maxPoints = 7},
                    {"1  |6.0|7.0", "2  |5.0|5.5", "3  |3.5|4.5", "4  |2.5|3.0", "5  |1.5|2.0", "6  |0.0|1.0"},
                    {}},
        PrefillCase{"ZeroIsNotValidated",
                    {.maxPoints = 0},
                    {"1  |0.5|-0.5", "2  |0.5|0.0", "3  |0.5|0.0", "4  |0.5|0.0", "5  |0.5|0.0", "6  |0.0|0.0"},
                    {}},
        PrefillCase{"NoSchemeLeavesResetTable",
                    {.maxPoints = 60, .scheme = Scheme::None},
                    {"||"},
                    {"Diese Funktion ist noch nicht vorhanden!"}}),
    [](const testing::TestParamInfo<PrefillCase> &info) { return info.param.name; });

// Looks at the cells themselves, which are padded with blanks to six characters; ShownRows gives
// the numbers without that padding.
TEST(PrefillTest, WritesNumbersWithLocaleSeparator)
{
    const UserTable shown = TableRows(PrefillUserTable({.maxPoints = 60, .decimalSeparator = ','}).ranges);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].from, "  50,5");
    EXPECT_EQ(shown[0].to, "  60,0");
}

using Table = std::vector<std::pair<std::string, std::string>>;   // "Von", "Bis" texts

// The same rows as the prefill for 60 points in the case Sixty, with decimal commas and padding,
// so reading must cope with the leading blanks.
const Table PrefilledSixty = {{"  50,5", "  60,0"}, {"  40,5", "  50,0"}, {"  30,5", "  40,0"},
                              {"  20,5", "  30,0"}, {"  10,5", "  20,0"}, {"   0,0", "  10,0"}};

// Works on its own copy, so the shared table stays as it is. The table must not be empty.
Table WithFirstRow(Table table, std::string from, std::string to)
{
    table.front() = {std::move(from), std::move(to)};
    return table;
}

// Run leaves the labels empty, as the calculation does not read them, and replaces the result of
// any earlier run.
class UserTableTest : public testing::Test {
protected:
    void Run(const Table &table, int maxPoints)
    {
        UserTable cells;
        for (const auto &[from, to] : table)
            cells.push_back({"", from, to});
        result = CalculateKey(
            {.maxPoints = maxPoints, .distribution = Distribution::UserDefined, .decimalSeparator = ','}, cells);
    }

    KeyResult result;
};

struct ReadingCase {
    const char *name;
    Table table;
    int maxPoints;
    std::vector<std::string> rows;
    std::vector<std::string> messages;
};

// UserTableTest already is a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ReadingTest : public UserTableTest, public testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingTest, ScalesTableToMaximum)
{
    Run(GetParam().table, GetParam().maxPoints);
    EXPECT_EQ(result.error, std::nullopt);
    std::vector<std::string> rows = ShownRows(result.ranges);
    // The key is calculated with a decimal comma, while the expected rows use a point. The
    // messages are compared unchanged.
    for (std::string &row : rows)
        std::replace(row.begin(), row.end(), ',', '.');
    EXPECT_EQ(rows, GetParam().rows);
    EXPECT_EQ(result.messages, GetParam().messages);
}

// The three blanks after the 1 are two that pad the label and one that separates the words.
const char *const BisRowOne = "Bis-Wert für Note 1   ist keine gültige Zahl";

// In HalfTheMaximum the table's 60 meets a maximum of 30: 50,5 becomes 25,25 and is shown as 25.5,
// while 50 becomes 25.0. In ThreeQuarters 50,5 gives 37,875, shown as 38.0, and 50 gives 37,5,
// shown as 37.0. A table maximum of 60,7 counts as 60, so nothing is scaled. Unreadable or missing
// cells count as 0: silently where the maximum is below the table's, with a message where both are
// equal. If the table's maximum itself is unreadable, the values are taken unscaled.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ReadingTest,
    testing::Values(
        ReadingCase{"HalfTheMaximum",
                    PrefilledSixty,
                    30,
                    {"1  |25.5|30.0", "2  |20.5|25.0", "3  |15.5|20.0", "4  |10.5|15.0", "5  |5.5|10.0",
                     "6  |0.5|5.0"},
                    {}},
        ReadingCase{"ThreeQuarters",
                    PrefilledSixty,
                    45,
                    {"1  |38.0|45.0", "2  |30.5|37.0", "3  |23.0|30.0", "4  |15.5|22.0", "5  |8.0|15.0",
                     "6  |0.5|7.0"},
                    {}},
        // Labels are not read, and rows beyond the scale play no part.
        ReadingCase{"HundredPointTable",
                    {{"85", "100"}, {"70", "84,5"}, {"55", "69,5"}, {"40", "54,5"}, {"20", "39,5"}, {"0", "19,5"},
                     {"abc", "abc"}},
                    60,
                    {"1  |51.5|60.0", "2  |42.5|50.5", "3  |33.5|41.5", "4  |24.5|32.5", "5  |12.5|23.5",
                     "6  |0.5|11.5"},
                    {}},
        ReadingCase{"MaximumTruncated",
                    WithFirstRow(PrefilledSixty, "50,5", "60,7"),
                    60,
                    {"1  |50.5|60.5", "2  |40.5|50.0", "3  |30.5|40.0", "4  |20.5|30.0", "5  |10.5|20.0",
                     "6  |0.5|10.0"},
                    {}},
        ReadingCase{"MaximumUnreadableTakenUnscaled",
                    WithFirstRow(PrefilledSixty, "  50,5", ""),
                    30,
                    {"1  |50.5|0.0", "2  |40.5|50.0", "3  |30.5|40.0", "4  |20.5|30.0", "5  |10.5|20.0",
                     "6  |0.5|10.0"},
                    {BisRowOne, BisRowOne}},
        ReadingCase{"UnreadableBelowTableMaximumSilent",
                    WithFirstRow(PrefilledSixty, "x", "60"),
                    30,
                    {"1  |0.5|30.0", "2  |20.5|25.0", "3  |15.5|20.0", "4  |10.5|15.0", "5  |5.5|10.0",
                     "6  |0.5|5.0"},
                    {}},
        ReadingCase{"OtherSeparatorIsNoNumber",
                    WithFirstRow(PrefilledSixty, "50.5", "60"),
                    60,
                    {"1  |0.0|60.0", "2  |40.5|50.0", "3  |30.5|40.0", "4  |20.5|30.0", "5  |10.5|20.0",
                     "6  |0.5|10.0"},
                    {"Von-Wert für Note 1   ist keine gültige Zahl"}},
        ReadingCase{"MissingRowsBelowTableMaximum",
                    {{"50,5", "60"}, {"40,5", "50"}},
                    30,
                    {"1  |25.5|30.0", "2  |20.5|25.0", "3  |0.5|0.0", "4  |0.5|0.0", "5  |0.5|0.0", "6  |0.5|0.0"},
                    {}},
        ReadingCase{"MissingRowAtTableMaximum",
                    Table(PrefilledSixty.begin(), PrefilledSixty.end() - 1),
                    60,
                    {"1  |50.5|60.0", "2  |40.5|50.0", "3  |30.5|40.0", "4  |20.5|30.0", "5  |10.5|20.0",
                     "6  |0.0|0.0"},
                    {"Von-Wert für Note 6   ist keine gültige Zahl", "Bis-Wert für Note 6   ist keine gültige Zahl"}}),
    [](const testing::TestParamInfo<ReadingCase> &info) { return info.param.name; });

// rowsLeft is the number of grade rows already in the report when the error stops the calculation.
struct ReadingFailureCase {
    const char *name;
    Table table;
    std::string error;
    std::size_t rowsLeft;
};

class ReadingFailureTest : public UserTableTest, public testing::WithParamInterface<ReadingFailureCase> {};

TEST_P(ReadingFailureTest, StopsWithHeadingAndEarlierRows)
{
    Run(GetParam().table, 60);
    EXPECT_EQ(result.error, GetParam().error);
    // Three lines come before the first grade row, the heading among them at index 1. They stay in
    // the report even if the first row fails.
    EXPECT_EQ(result.report.size(), 3 + GetParam().rowsLeft);
    EXPECT_EQ(result.report.at(1), "  Benutzerdefinierte Verteilung");
}

// A table maximum of 0,5 is cut to 0: a value of 5 then divides by zero, whereas 0 gives zero by
// zero, which is the invalid operation. 3e9 exceeds a 32-bit integer and -1e19 a 64-bit one, with
// different errors. 1e400 is too large for a double, and 1e4932 times 60 even for the extended
// type. In the last case row one is finished before 1e30 fails, so one row is left.
INSTANTIATE_TEST_SUITE_P(
    Errors, ReadingFailureTest,
    testing::Values(ReadingFailureCase{"MaximumZero", {{"5", "0,5"}}, FloatZeroDivideText, 0},
                    ReadingFailureCase{"MaximumAndValueZero", {{"0", "0"}}, FloatInvalidText, 0},
                    ReadingFailureCase{"MaximumBeyondInteger", {{"0", "3e9"}}, RangeCheckText, 0},
                    ReadingFailureCase{"MaximumBeyondSixtyFourBits", {{"0", "-1e19"}}, FloatInvalidText, 0},
                    ReadingFailureCase{"ValueBeyondDouble", {{"1e400", "60"}}, FloatOverflowText, 0},
                    ReadingFailureCase{"ValueBeyondExtended", {{"1e4932", "1"}}, FloatOverflowText, 0},
                    ReadingFailureCase{"SecondRowBeyondSixtyFourBits",
                                       {{"50,5", "60"}, {"1e30", "50"}},
                                       FloatInvalidText,
                                       1}),
    [](const testing::TestParamInfo<ReadingFailureCase> &info) { return info.param.name; });

} // namespace
} // namespace zensurex
