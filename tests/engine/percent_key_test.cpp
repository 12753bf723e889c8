/*
 * Tests grade keys whose lower bounds are percentages of the maximum score, taken from two printed
 * templates or from a table the user types. Most tests build settings with PercentSettings, run
 * them through CalculateKey and compare ranges, messages or report lines with fixed texts. One
 * sweep does without fixed texts: it recomputes the rounding rule in whole numbers and reads the
 * finished table back through ReadGradeKey and CheckKey. Others follow a key into the grading of a
 * class and check the percentage table shown before anything is calculated. A test that needs six
 * grades for the own table must replace the scale PercentSettings sets.
 */
#include "calculation.h"
#include "class_results.h"
#include "engine_test_support.h"
#include "percent_key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zensurex {
namespace {

// Builds the settings shared by the tests. The scale set here has no effect on a printed key, but
// it does decide how many rows an own table needs: with these options 13, so tests that type six
// percentages switch to school grades without plus, minus and intermediate grades.
KeySettings PercentSettings(int maxPoints, PercentTemplate percentTemplate, bool roundNearest = false)
{
    KeySettings settings;
    settings.maxPoints = maxPoints;
    settings.distribution = Distribution::PercentKey;
    settings.percentTemplate = percentTemplate;
    settings.roundNearest = roundNearest;
    // A printed key brings its scale: these must not matter.
    settings.scheme = Scheme::UniversityGrades;
    settings.plusMinusGrades = settings.intermediateGrades = true;
    return settings;
}

// "label|Von|Bis" and "!" after an unreachable row.
std::vector<std::string> Rows(const KeyResult &result)
{
    // Rows and ranges are paired by index below, so this relies on ShownRows giving one text per
    // range in the same order.
    std::vector<std::string> rows = ShownRows(result.ranges);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!result.ranges[i].reachable)
            rows[i] += '!';
    return rows;
}

// One expected key: the settings that vary and the complete table, best grade first. The name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct BoundsCase {
    const char *name;
    int maxPoints;
    PercentTemplate percentTemplate;
    bool roundNearest;
    std::vector<std::string> rows;
};

class PercentBoundsTest : public testing::TestWithParam<BoundsCase> {};

TEST_P(PercentBoundsTest, KeyAsTheRuleSays)
{
    const BoundsCase &c = GetParam();
    KeySettings settings = PercentSettings(c.maxPoints, c.percentTemplate, c.roundNearest);
    settings.decimalSeparator = '.';
    const KeyResult result = CalculateKey(settings, {});
    // A key that failed its checks ends the test here. The text is picked with care because
    // messages may be empty, and messages[0] would then read past the end.
    ASSERT_TRUE(result.passedChecks) << (result.messages.empty() ? "" : result.messages[0]);
    EXPECT_EQ(Rows(result), c.rows);
}

// Each row starts at its percentage of the maximum, rounded to a half point, and ends half a point
// below the start of the row above; the first row ends at the maximum. With one point, 92 %, 81 %
// and 67 % all round up to 1.0, so grades 2 and 3 run from 1.0 to 0.5 and are unreachable. Rounded
// to the nearest half point, 0.67 becomes 0.5, so grade 3 can be reached and grade 4, which also
// starts at 0.5, cannot.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentBoundsTest,
    testing::Values(
        // 92 % of 50 is 46.0 exactly, not the next half point.
        BoundsCase{"ihk50", 50, PercentTemplate::Ihk, false,
                   {"1  |46.0|50.0", "2  |40.5|45.5", "3  |33.5|40.0", "4  |25.0|33.0", "5  |15.0|24.5",
                    "6  |0.0|14.5"}},
        BoundsCase{"ihk1", 1, PercentTemplate::Ihk, false,
                   {"1  |1.0|1.0", "2  |1.0|0.5!", "3  |1.0|0.5!", "4  |0.5|0.5", "5  |0.5|0.0!", "6  |0.0|0.0"}},
        BoundsCase{"ihk1Nearest", 1, PercentTemplate::Ihk, true,
                   {"1  |1.0|1.0", "2  |1.0|0.5!", "3  |0.5|0.5", "4  |0.5|0.0!", "5  |0.5|0.0!", "6  |0.0|0.0"}},
        // 67 % of 7 is 4.69: up to 5.0, or to the nearest 4.5; 30 % is 2.1.
        BoundsCase{"ihk7", 7, PercentTemplate::Ihk, false,
                   {"1  |6.5|7.0", "2  |6.0|6.0", "3  |5.0|5.5", "4  |3.5|4.5", "5  |2.5|3.0", "6  |0.0|2.0"}},
        BoundsCase{"ihk7Nearest", 7, PercentTemplate::Ihk, true,
                   {"1  |6.5|7.0", "2  |5.5|6.0", "3  |4.5|5.0", "4  |3.5|4.0", "5  |2.0|3.0", "6  |0.0|1.5"}},
        BoundsCase{"ihkTwoBillion", 2000000000, PercentTemplate::Ihk, false,
                   {"1  |1840000000.0|2000000000.0", "2  |1620000000.0|1839999999.5",
                    "3  |1340000000.0|1619999999.5", "4  |1000000000.0|1339999999.5",
                    "5  |600000000.0|999999999.5", "6  |0.0|599999999.5"}},
        // Three points carry six half points for sixteen grades.
        BoundsCase{"upperSchool3", 3, PercentTemplate::UpperSchool, false,
                   {"15 |3.0|3.0", "14 |3.0|2.5!", "13 |3.0|2.5!", "12 |2.5|2.5", "11 |2.5|2.0!", "10 |2.5|2.0!",
                    " 9 |2.0|2.0", " 8 |2.0|1.5!", " 7 |2.0|1.5!", " 6 |1.5|1.5", " 5 |1.5|1.0!", " 4 |1.5|1.0!",
                    " 3 |1.0|1.0", " 2 |1.0|0.5!", " 1 |1.0|0.5!", " 0 |0.0|0.5"}},
        BoundsCase{"upperSchool60", 60, PercentTemplate::UpperSchool, false,
                   {"15 |57.0|60.0", "14 |54.0|56.5", "13 |51.0|53.5", "12 |48.0|50.5", "11 |45.0|47.5",
                    "10 |42.0|44.5", " 9 |39.0|41.5", " 8 |36.0|38.5", " 7 |33.0|35.5", " 6 |30.0|32.5",
                    " 5 |27.0|29.5", " 4 |24.0|26.5", " 3 |20.0|23.5", " 2 |16.5|19.5", " 1 |12.0|16.0",
                    " 0 |0.0|11.5"}}),
    [](const testing::TestParamInfo<BoundsCase> &info) { return info.param.name; });

// Every template, rounding and maximum: each lower bound is the half point
// the rule defines, and the key covers every half point from 0 to the
// maximum exactly once, its unreachable rows none.
TEST(PercentKeyTest, EveryMaximumGetsAKeyWithoutGapOrOverlap)
{
    // The small maxima have fewer half points than there are grades and so force unreachable rows.
    // The largest makes the products of percentage and maximum far too big for 32 bits.
    const int maxima[] = {1, 2, 3, 7, 50, 60, 99, 100, 150, 2000000000};
    // Percentages are held in hundredths of a percent, so 9200 is 92 %. This keeps the check below
    // in whole numbers, free of floating-point error.
    const std::vector<int> ihk = {9200, 8100, 6700, 5000, 3000, 0};
    const std::vector<int> upperSchool = {9500, 9000, 8500, 8000, 7500, 7000, 6500, 6000,
                                          5500, 5000, 4500, 4000, 3300, 2700, 2000, 0};
    struct Template {
        PercentTemplate percentTemplate;
        // A reference to one of the vectors in this test, which therefore have to be declared
        // before the templates array and outlive it.
        const std::vector<int> &hundredths;
        // What the user would have typed. It stays empty for the printed templates, which bring
        // their own percentages.
        PercentTable typed;
    };
    // The own key on the university scale: 13 grades.
    const std::vector<int> ownThirteen = {9999, 9500, 9001, 8250, 7500, 6666, 5555, 5000, 4550, 3333, 2001, 1, 0};
    // The typed texts of the own key mix comma and point, surrounding blanks and zero to two
    // decimals, yet must give the same values as ownThirteen: " 82,5 " is 8250 and "45,5" is 4550.
    const Template templates[] = {
        {PercentTemplate::Ihk, ihk, {}},
        {PercentTemplate::UpperSchool, upperSchool, {}},
        {PercentTemplate::Own, ownThirteen,
         {"99,99", "95", "90.01", " 82,5 ", "75", "66,66", "55,55", "50,00", "45,5", "33,33", "20,01", "0,01", "0"}},
    };
    for (const Template &t : templates) {
        for (const int maxPoints : maxima) {
            for (const bool nearest : {false, true}) {
                // Names the combination in every failure message inside the loops; without it a
                // failing row could not be traced to its template, maximum and rounding.
                SCOPED_TRACE(testing::Message() << "template " << static_cast<int>(t.percentTemplate) << ", max "
                                                << maxPoints << (nearest ? ", nearest" : ", up"));
                KeySettings settings = PercentSettings(maxPoints, t.percentTemplate, nearest);
                const KeyResult result = CalculateKey(settings, {}, t.typed);
                ASSERT_TRUE(result.passedChecks) << (result.messages.empty() ? "" : result.messages[0]);
                // Has to be fatal: the loop below indexes ranges by the position in hundredths.
                ASSERT_EQ(result.ranges.size(), t.hundredths.size());
                for (std::size_t i = 0; i < t.hundredths.size(); ++i) {
                    // lower = L half points: 5000 L >= p M > 5000 (L - 1), or |5000 L - p M| <= 2500, halves up.
                    const std::int64_t exact = static_cast<std::int64_t>(t.hundredths[i]) * maxPoints;
                    // Bounds are multiples of 0.5, so doubling gives a whole number that a double
                    // holds exactly, and the cast loses nothing.
                    const auto lower = static_cast<std::int64_t>(result.ranges[i].from * 2);
                    // Half a point is 5000 in these units, since one point is 100 % or 10000
                    // hundredths. For 67 % of 7 points exact is 46900. Rounded up, the bound 5.0
                    // is 10 half points, so off is 50000 - 46900 = 3100; rounded to the nearest,
                    // 4.5 is 9 half points and off is -1900.
                    const std::int64_t off = 5000 * lower - exact;
                    // The limits are open on one side so that exactly one half point satisfies
                    // them. A value midway between two half points has to go up, which gives +2500
                    // and not -2500.
                    if (nearest)
                        EXPECT_TRUE(off > -2500 && off <= 2500) << "row " << i;
                    else
                        EXPECT_TRUE(off >= 0 && off < 5000) << "row " << i;
                    // A row is unreachable just when its start lies above its end, so the flag
                    // can't drift away from the bounds.
                    EXPECT_EQ(result.ranges[i].reachable, result.ranges[i].from <= result.ranges[i].to) << "row " << i;
                }
                // Sends the key through the table texts and back, as if it had been read from the
                // table, so the texts shown have to describe the same complete key as the ranges.
                const KeyCheck check = CheckKey(ReadGradeKey(TableRows(result.ranges), maxPoints, settings.scheme, ','));
                EXPECT_TRUE(check.gaps.empty());
                EXPECT_TRUE(check.overlaps.empty());
                // Pins both ends of the key: full marks belong to the best row and zero points to
                // the worst.
                EXPECT_EQ(result.ranges.front().to, maxPoints);
                EXPECT_EQ(result.ranges.back().from, 0);
            }
        }
    }
}

TEST(PercentKeyTest, ReportNamesTheKeyAndMarksUnreachableGrades)
{
    const KeyResult ihk = CalculateKey(PercentSettings(1, PercentTemplate::Ihk), {});
    EXPECT_EQ(ihk.report.at(1), "  Prozentschlüssel IHK");
    EXPECT_EQ(ihk.report.at(3), "  1        1,0 -    1,0");
    EXPECT_EQ(ihk.report.at(4), "  2        1,0 -    0,5 (nicht erreichbar)");
    EXPECT_EQ(TableRows(ihk.ranges).at(1).remark, "nicht erreichbar");
    EXPECT_EQ(TableRows(ihk.ranges).at(0).remark, "");

    EXPECT_EQ(CalculateKey(PercentSettings(60, PercentTemplate::UpperSchool), {}).report.at(1),
              "  Prozentschlüssel Oberstufe");
    // The own key is named without a template. It needs the six-grade scale here, as six
    // percentages are typed.
    KeySettings own = PercentSettings(60, PercentTemplate::Own);
    own.scheme = Scheme::SchoolGrades;
    own.plusMinusGrades = own.intermediateGrades = false;
    EXPECT_EQ(CalculateKey(own, {}, {"90", "80", "60", "40", "20", "0"}).report.at(1), "  Prozentschlüssel");
}

// A class graded by a key with unreachable rows never gets their grades.
TEST(PercentKeyTest, ClassResultsNeverGiveAnUnreachableGrade)
{
    // One point gives three possible scores. 0 gets grade 6, 0,5 gets grade 4 and 1 gets grade 1,
    // so the counts for grades 2, 3 and 5 stay at zero. The unreachable rows must not leave a gap
    // either, hence inGap is 0.
    const KeyResult result = CalculateKey(PercentSettings(1, PercentTemplate::Ihk), {});
    const GradeKey key = ReadGradeKey(TableRows(result.ranges), 1, Scheme::SchoolGrades, ',');
    const ClassResults graded = EvaluateClass(key, ParseScoreLines("A\t0\nB\t0,5\nC\t1\n"));
    EXPECT_EQ(graded.counts, (std::vector<int>{1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(graded.inGap, 0);
}

// One typed table for the six school grades and the single message it should cause.
struct FaultCase {
    const char *name;
    PercentTable percents;
    std::string message;   // empty: the key is calculated
};

class OwnTableTest : public testing::TestWithParam<FaultCase> {};

// A fault has to stop the calculation altogether: exactly one message, and neither ranges nor a
// report that could be taken for a result. An accepted table must leave no message at all.
TEST_P(OwnTableTest, BadPercentagesNameTheGradeAndChangeNothing)
{
    const FaultCase &c = GetParam();
    KeySettings settings = PercentSettings(60, PercentTemplate::Own);
    settings.scheme = Scheme::SchoolGrades;
    settings.plusMinusGrades = settings.intermediateGrades = false;
    const KeyResult result = CalculateKey(settings, {}, c.percents);
    if (c.message.empty()) {
        EXPECT_TRUE(result.passedChecks);
        EXPECT_TRUE(result.messages.empty());
        return;
    }
    EXPECT_FALSE(result.passedChecks);
    EXPECT_EQ(result.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(result.ranges.empty());
    EXPECT_TRUE(result.report.empty());
}

// Grade labels are padded to three characters, which explains the blanks after the number in the
// messages. "8O" ends in a letter, and "-0" is refused for its sign although its value is zero. A
// missing last row counts as an invalid number for that grade, while an extra row is reported by
// the number of rows. When two values are equal or rise, the message names the later row: 80
// followed by 80 blames grade 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnTableTest,
    testing::Values(
        FaultCase{"commaPointAndBlanks", {" 87,5", "75.25 ", "62", "50,0", "1.5", "0"}, ""},
        FaultCase{"leadingZeros", {"0100", "075", "62", "50", "1", "000"}, ""},
        FaultCase{"letters", {"90", "8O", "60", "40", "20", "0"}, "Prozentwert für Note 2   ist keine gültige Zahl"},
        FaultCase{"empty", {"90", "80", "", "40", "20", "0"}, "Prozentwert für Note 3   ist keine gültige Zahl"},
        FaultCase{"aboveHundred", {"100,01", "80", "60", "40", "20", "0"},
                  "Prozentwert für Note 1   ist keine gültige Zahl"},
        FaultCase{"negative", {"90", "80", "60", "40", "20", "-0"}, "Prozentwert für Note 6   ist keine gültige Zahl"},
        FaultCase{"threeDecimals", {"90", "80", "60,125", "40", "20", "0"},
                  "Prozentwert für Note 3   ist keine gültige Zahl"},
        FaultCase{"separatorWithoutDecimals", {"90", "80,", "60", "40", "20", "0"},
                  "Prozentwert für Note 2   ist keine gültige Zahl"},
        FaultCase{"groupSeparator", {"90", "80", "6.0,5", "40", "20", "0"},
                  "Prozentwert für Note 3   ist keine gültige Zahl"},
        FaultCase{"missingRow", {"90", "80", "60", "40", "20"}, "Prozentwert für Note 6   ist keine gültige Zahl"},
        FaultCase{"equal", {"90", "80", "80", "40", "20", "0"},
                  "Die Prozentwerte müssen von Note zu Note fallen (Note 3  )"},
        FaultCase{"rising", {"90", "80", "60", "70", "20", "0"},
                  "Die Prozentwerte müssen von Note zu Note fallen (Note 4  )"},
        FaultCase{"worstNotZero", {"90", "80", "60", "40", "20", "10"},
                  "Die schlechteste Note beginnt bei 0 % (Note 6  )"},
        FaultCase{"tooManyRows", {"90", "80", "60", "40", "20", "0", "0"},
                  "Die Prozenttabelle hat 7 Zeilen, die Notenskala 6 Noten"}),
    [](const testing::TestParamInfo<FaultCase> &info) { return info.param.name; });

// "label|percent" per row.
std::vector<std::string> Shown(const std::vector<PercentRow> &rows)
{
    std::vector<std::string> shown;
    for (const PercentRow &row : rows)
        shown.push_back(row.label.str() + '|' + row.percent);
    return shown;
}

TEST(PercentKeyTest, OwnTableStartsAsEqualStepsAndTemplatesShowTheirPercentages)
{
    KeySettings settings = PercentSettings(60, PercentTemplate::Own);
    settings.scheme = Scheme::SchoolGrades;
    settings.plusMinusGrades = settings.intermediateGrades = false;
    // Six grades share 100 % in steps of a sixth, so row i of six starts at (6 - i) / 6: 5/6 is
    // 83,33 and 4/6 is 66,67. Whole values are shown without decimals.
    EXPECT_EQ(Shown(PercentRows(settings)), (std::vector<std::string>{"1  |83,33", "2  |66,67", "3  |50", "4  |33,33", "5  |16,67", "6  |0"}));
    // The equal steps pass the check for every scale.
    for (const Scheme scheme : {Scheme::SchoolGrades, Scheme::UpperSchoolPoints, Scheme::UniversityGrades, Scheme::Tenths}) {
        // Only the scale changes between rounds, and the texts shown are typed back unaltered.
        // Rounding to two decimals must therefore keep the values falling and end at zero on each
        // scale.
        settings.scheme = scheme;
        PercentTable typed;
        for (const PercentRow &row : PercentRows(settings))
            typed.push_back(row.percent);
        EXPECT_EQ(PercentKeyFault(settings, typed), std::nullopt) << static_cast<int>(scheme);
    }

    EXPECT_EQ(Shown(PercentRows(PercentSettings(60, PercentTemplate::Ihk))), (std::vector<std::string>{"1  |92", "2  |81", "3  |67", "4  |50", "5  |30", "6  |0"}));
    EXPECT_EQ(PercentRows(PercentSettings(60, PercentTemplate::UpperSchool)).size(), 16u);

    // Without a scale there are no grades to list, so the own table is empty.
    settings.scheme = Scheme::None;
    EXPECT_TRUE(PercentRows(settings).empty());
}

// The window fills the table for every kind: a printed key chosen earlier
// keeps its own scale, whatever scale the kind now chosen has.
TEST(PercentKeyTest, PrintedKeyKeepsItsTableWhileAnotherKindIsChosen)
{
    for (const Distribution kind : {Distribution::None, Distribution::Equal, Distribution::Anchored, Distribution::UserDefined}) {
        KeySettings settings = PercentSettings(60, PercentTemplate::Ihk);
        settings.distribution = kind;
        settings.scheme = Scheme::SchoolGrades;
        // These options would matter to a school scale but must add no row to the printed key.
        settings.onePlus = settings.sixPlus = true;
        EXPECT_EQ(Shown(PercentRows(settings)), (std::vector<std::string>{"1  |92", "2  |81", "3  |67", "4  |50", "5  |30", "6  |0"}))
            << static_cast<int>(kind);
        // Switches template and scale together on the same settings: the table has to follow the
        // template and show its 16 rows, not the grades of the scale.
        settings.percentTemplate = PercentTemplate::UpperSchool;
        settings.scheme = Scheme::Tenths;
        EXPECT_EQ(PercentRows(settings).size(), 16u) << static_cast<int>(kind);
    }
}

TEST(PercentKeyTest, NoSchemeIsToldAsForTheOtherKinds)
{
    KeySettings settings = PercentSettings(60, PercentTemplate::Own);
    settings.scheme = Scheme::None;
    // Two typed rows match no scale, yet no fault in the table is reported: the lacking scale is
    // told first. It counts as a hint and not as a failed check, so passedChecks stays true
    // although there are no ranges.
    const KeyResult result = CalculateKey(settings, {}, {"50", "0"});
    EXPECT_TRUE(result.passedChecks);
    EXPECT_EQ(result.messages, std::vector<std::string>{NoSchemeText});
    EXPECT_TRUE(result.ranges.empty());
}

} // namespace
} // namespace zensurex
