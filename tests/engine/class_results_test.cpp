/*
 * Checks the way from pasted score text and an edited grade table to a class summary. ReadGradeKey
 * turns table text into a key, ParseScoreLines splits the scores, EvaluateClass assigns rows, and
 * ClassSummary or ClassResultLines reports counts, averages and the failing share. Many cases
 * place a score or bound a tiny step beside another number, because comparisons go by the typed
 * digits and not by a rounded floating-point value. CheckKey and DecimalSum are also tested
 * directly, for gaps and overlaps and for exact means. The keys defined near the top are shared by
 * several suites, so changing a row there changes expectations in many places.
 */
#include "calculation.h"
#include "class_results.h"
#include "exact_mean.h"
#include "user_table.h"

#include <gtest/gtest.h>

#include <limits>

namespace zensurex {
namespace {

// Rows as "label|Von|Bis".
GradeKey Key(std::vector<std::string> rows, int maxPoints, Scheme scheme = Scheme::SchoolGrades)
{
    // Each row needs both bars. "2|x|50" has them at 1 and 3 and splits into "2", "x" and "50";
    // cells are passed on untouched, so padding and unreadable bounds reach ReadGradeKey as typed.
    std::vector<GradeRowText> table;
    for (const std::string &row : rows) {
        const std::size_t first = row.find('|');
        const std::size_t second = row.find('|', first + 1);
        table.push_back({row.substr(0, first), row.substr(first + 1, second - first - 1), row.substr(second + 1)});
    }
    return ReadGradeKey(table, maxPoints, scheme, ',');
}

// Covers every half point from 0 to 60 exactly once, which makes it the key without gaps or
// overlaps for the other tests.
const GradeKey Sixty = Key({"1  |  50,5|  60,0", "2  |  40,5|  50,0", "3  |  30,5|  40,0", "4  |  20,5|  30,0",
                            "5  |  10,5|  20,0", "6  |   0,0|  10,0"},
                           60);
// The user-defined table prefilled for 60 points, calculated for 45: the
// worst grade starts at 0,5 and the steps leave half points uncovered.
const GradeKey FortyFive = Key({"1  |38,0|45,0", "2  |30,5|37,0", "3  |23,0|30,0", "4  |15,5|22,0",
                                "5  |8,0|15,0", "6  |0,5|7,0"},
                               45);
// A first "Bis" of 60,7 gives an upper bound above the maximum.
const GradeKey AboveMaximum = Key({"1  |50,5|60,5", "2  |40,5|50,0", "3  |30,5|40,0", "4  |20,5|30,0",
                                   "5  |10,5|20,0", "6  |0,5|10,0"},
                                  60);

// Rows out of order: no row below the one before.
const GradeKey Overlapping = Key({"1|45|60", "2|44|46", "3|0|45,5"}, 60);
// Row 4 lies between rows 1 and 2. A score of 17 has passed the lower bound of row 2 but is held
// by row 4, so stopping at the first lower bound reached would give the wrong grade.
const GradeKey Unordered = Key({"1|20|30", "2|10|15", "3|2|5", "4|16|19"}, 30);
// Bounds edited to a tenth and to an exponent: typed points meet them exactly.
const GradeKey EditedBounds = Key({"1|10,1|20", "2|1e1|10", "3|0|9,5"}, 20);
// Nothing but zero itself below the half point.
const GradeKey ZeroAlone = Key({"1|0,5|1", "2|0|0"}, 1);

// Joins name and points with a bar so that a whole list can be compared, and printed on failure,
// as plain strings.
std::vector<std::string> Joined(const std::vector<ScoreLine> &lines)
{
    std::vector<std::string> joined;
    for (const ScoreLine &line : lines)
        joined.push_back(line.name + '|' + line.points);
    return joined;
}

struct LinesCase {
    const char *name;
    std::string text;
    std::vector<std::string> lines;   // "name|points"
};

class ScoreLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(ScoreLinesTest, SplitsNamesAndPoints)
{
    EXPECT_EQ(Joined(ParseScoreLines(GetParam().text)), GetParam().lines);
}

// A tab anywhere in the line's favour beats a semicolon, further columns are ignored, and a lone
// field is the points. Only the first line that is not blank can be a header, and only if its
// points do not read: "abc" after "Punkte" stays as a score. A line of separators alone counts as
// blank. A carriage return is dropped before a line feed but kept at the end of the text. In the
// byte order mark case the N of "Name" ends the hex escape; a letter from A to F would be taken
// into it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScoreLinesTest,
    testing::Values(
        LinesCase{"PointsAlone", "12\n7,5\n", {"|12", "|7,5"}},
        LinesCase{"SpreadsheetWithHeaderAndBlankRows",
                  "Name\tPunkte\tNote\r\n Anna Maria \t 12,5 \t2\r\n\t\r\n\r\nBen\t7\r\n",
                  {"Anna Maria|12,5", "Ben|7"}},
        LinesCase{"SemicolonsWhenNoTab", "Anna;12;x\nBen ; 3\n", {"Anna|12", "Ben|3"}},
        LinesCase{"TabWinsOverSemicolon", "Müller; Anna\t12\n", {"Müller; Anna|12"}},
        LinesCase{"HeaderOnlyFirst", "Punkte\nabc\n5\n", {"|abc", "|5"}},
        LinesCase{"FirstReadableIsNoHeader", "5\nabc\n", {"|5", "|abc"}},
        LinesCase{"BlankLinesBeforeHeader", "\n  \n;\nName;Punkte\n4\n", {"|4"}},
        LinesCase{"ByteOrderMarkAndNoFinalBreak", "\xEF\xBB\xBFName;Punkte\r\nAnna;1", {"Anna|1"}},
        LinesCase{"EmptyPointsFieldIsUnreadable", "1\nAnna\t\tNote\n", {"|1", "Anna|"}},
        LinesCase{"LoneCarriageReturnStays", "1\n2\r", {"|1", "|2\r"}},
        LinesCase{"Empty", "", {}}),
    [](const auto &info) { return info.param.name; });

TEST(PointsTest, ReadsSignDigitsAndEitherSeparator)
{
    // Signs, a missing whole part and a missing fraction are all accepted, and minus zero compares
    // equal to 0.
    const struct {
        const char *text;
        long double value;
    } readable[] = {{"12", 12}, {"12,5", 12.5L}, {"12.25", 12.25L}, {"+7", 7}, {"-2", -2}, {",5", 0.5L},
                    {"5,", 5}, {"-0", 0}, {"007", 7}};
    for (const auto &points : readable) {
        const std::optional<Points> read = ReadPoints(points.text);
        ASSERT_TRUE(read) << points.text;
        EXPECT_EQ(read->value, points.value) << points.text;
    }
    // Exponents, hex and "inf" are refused although the standard library's number parsing would
    // take them. "1.000,5" has two separators, so there is no grouping of thousands.
    for (const char *text : {"", "abc", "1e3", "12,5,1", "1.000,5", "1 2", "+", ",", "--1", "0x1", "inf"})
        EXPECT_FALSE(ReadPoints(text)) << text;
    // 5000 digits exceed the largest extended number, about 1,2e4932. Reading still succeeds, with
    // infinity as the value.
    EXPECT_EQ(ReadPoints(std::string(5000, '9'))->value, std::numeric_limits<long double>::infinity());
}

struct GradeCase {
    const char *name;
    // Points to one of the keys above, which live as long as the program.
    const GradeKey *key;
    std::string points;
    const char *grade;
    // An empty name matters: without points, a named student is absent while an unnamed line is
    // unreadable.
    const char *student = "";
};

class GradeTest : public testing::TestWithParam<GradeCase> {};

TEST_P(GradeTest, FindsTheRowOfTheScore)
{
    const GradeKey &key = *GetParam().key;
    // A class of one score, so the grade at index 0 is the one under test.
    const ClassResults results = EvaluateClass(key, {{GetParam().student, GetParam().points}});
    EXPECT_EQ(GradeText(key, results.grades.at(0)), GetParam().grade);
}

// A row that holds the score wins, and the first such row if several do. Otherwise the score falls
// to the first row in table order whose lower bound it reaches, marked "(Lücke)": in the unordered
// key 15,5 misses row 1 at 20 and reaches row 2 at 10. If it reaches none, the last row takes it,
// as with 1 in that key. Scores below zero or above the maximum get no row, even where a row's
// upper bound is higher than the maximum.
INSTANTIATE_TEST_SUITE_P(
    Scores, GradeTest,
    testing::Values(GradeCase{"Maximum", &Sixty, "60", "1"}, GradeCase{"LowerBound", &Sixty, "50,5", "1"},
                    GradeCase{"UpperBound", &Sixty, "50", "2"}, GradeCase{"Zero", &Sixty, "0", "6"},
                    GradeCase{"MinusZero", &Sixty, "-0", "6"},
                    GradeCase{"BetweenHalfPointsDidNotReachBetter", &Sixty, "50.25", "2 (Lücke)"},
                    GradeCase{"Negative", &Sixty, "-0,5", "negativ"},
                    GradeCase{"AboveMaximum", &Sixty, "60,01", "über dem Maximum"},
                    GradeCase{"Unreadable", &Sixty, "zwölf", "nicht lesbar"},
                    GradeCase{"NamedUnreadable", &Sixty, "zwölf", "nicht lesbar", "Anna"},
                    GradeCase{"NamedWithoutPointsIsAbsent", &Sixty, "", "fehlt", "Anna"},
                    GradeCase{"NeitherNameNorPoints", &Sixty, "", "nicht lesbar"},
                    GradeCase{"GapOfTheKey", &FortyFive, "37,5", "2 (Lücke)"},
                    GradeCase{"ZeroBelowWorstGrade", &FortyFive, "0", "6 (Lücke)"},
                    GradeCase{"WorstGradesLowerBound", &FortyFive, "0,5", "6"},
                    GradeCase{"UpperBoundAboveMaximumNotReached", &AboveMaximum, "60,5", "über dem Maximum"},
                    GradeCase{"MaximumUnderRowAboveIt", &AboveMaximum, "60", "1"},
                    GradeCase{"OverlapFirstRowWins", &Overlapping, "45", "1"},
                    GradeCase{"OverlapOnlySecondRow", &Overlapping, "44,5", "2"},
                    GradeCase{"UnorderedKeyInRow", &Unordered, "17", "4"},
                    GradeCase{"UnorderedKeyFirstReached", &Unordered, "15,5", "2 (Lücke)"},
                    GradeCase{"UnorderedKeyBelowEveryRowTakesLast", &Unordered, "1", "4 (Lücke)"},
                    // Past 19 digits the points no longer fit the extended type.
                    GradeCase{"JustAboveMaximumPastExtended", &Sixty, "60,0000000000000000000001", "über dem Maximum"},
                    GradeCase{"JustAboveUpperBoundPastExtended", &Sixty, "50,00000000000000000001", "2 (Lücke)"},
                    GradeCase{"UnorderedKeyJustAboveUpperBound", &Unordered, "15,0000000000000000000001",
                              "2 (Lücke)"},
                    GradeCase{"UnorderedKeyJustBelowLowerBound", &Unordered, "19,99999999999999999999999",
                              "2 (Lücke)"},
                    GradeCase{"EditedTenthMet", &EditedBounds, "10,1", "1"},
                    GradeCase{"JustBelowEditedTenth", &EditedBounds, "10,09999999999999999999999", "2 (Lücke)"},
                    GradeCase{"EditedExponentMet", &EditedBounds, "10", "2"},
                    GradeCase{"JustBelowEditedExponent", &EditedBounds, "9,99999999999999999999999", "3 (Lücke)"},
                    GradeCase{"MinusZeroWithManyDecimals", &Sixty, "-0,0000000000000000000000000", "6"},
                    GradeCase{"NegativeBelowTheExtendedRange", &Sixty, "-0," + std::string(5000, '0') + "1",
                              "negativ"},
                    GradeCase{"PositiveBelowTheExtendedRange", &ZeroAlone, "0," + std::string(5000, '0') + "1",
                              "2 (Lücke)"}),
    [](const auto &info) { return info.param.name; });

// One bound of the 60-point key, and the grades just below, on and just above it.
struct BoundCase {
    // The tenth must be 0 or 5, as NearBound steps down correctly from these two only.
    const char *bound;   // one decimal
    const char *below;
    const char *at;
    const char *above;
};

// The bound written with the given number of decimals, or one unit of the
// last of them below or above it (step -1 or +1).
std::string NearBound(std::string_view bound, int decimals, int step)
{
    const std::size_t comma = bound.find(',');
    const int whole = std::stoi(std::string(bound.substr(0, comma)));
    const char tenth = bound[comma + 1];
    // Needs at least one decimal. The bound's own tenth comes first and zeros fill the rest:
    // "50,5" with 3 decimals gives "500".
    std::string fraction = tenth + std::string(static_cast<std::size_t>(decimals - 1), '0');
    // The last digit is 0, or 5 when there is a single decimal, so raising it never carries.
    if (step > 0)
        ++fraction.back();
    if (step >= 0)
        return std::to_string(whole) + ',' + fraction;
    // Stepping down borrows through all the zeros, which turns them into nines.
    const std::string nines(static_cast<std::size_t>(decimals - 1), '9');
    // "50,5" with 3 decimals becomes "50,499".
    if (tenth == '5')
        return std::to_string(whole) + ",4" + nines;
    // Below zero there is nothing to borrow from, so "0,0" with 3 decimals becomes "-0,001".
    if (whole == 0)
        return "-0," + std::string(static_cast<std::size_t>(decimals - 1), '0') + '1';
    // The borrow reaches the whole part: "50,0" with 3 decimals becomes "49,999".
    return std::to_string(whole - 1) + ",9" + nines;
}

class ExactBoundTest : public testing::TestWithParam<std::tuple<BoundCase, int>> {};

TEST_P(ExactBoundTest, ComparesEveryDigit)
{
    const auto &[bound, decimals] = GetParam();
    // Built as text and not as numbers, since a step in the 25th decimal would be lost in a
    // floating-point value.
    const struct {
        std::string points;
        const char *grade;
    } near[] = {{NearBound(bound.bound, decimals, -1), bound.below},
                {NearBound(bound.bound, decimals, 0), bound.at},
                {NearBound(bound.bound, decimals, +1), bound.above}};
    for (const auto &score : near) {
        const ClassResults results = EvaluateClass(Sixty, {{"", score.points}});
        EXPECT_EQ(GradeText(Sixty, results.grades.at(0)), score.grade) << score.points;
    }
}

// Twelve bounds with four lengths make 48 tests. One decimal steps by a tenth, 19 and 20 decimals
// lie around what the extended type can tell apart, and 25 lie well past it. Upper and lower
// bounds behave as mirror images: just below 50,5 is a gap and just above it is grade 1, while
// just below 50,0 is grade 2 and just above it is a gap.
INSTANTIATE_TEST_SUITE_P(
    SixtyPoints, ExactBoundTest,
    testing::Combine(testing::Values(BoundCase{"60,0", "1", "1", "über dem Maximum"},
                                     BoundCase{"50,5", "2 (Lücke)", "1", "1"},
                                     BoundCase{"50,0", "2", "2", "2 (Lücke)"},
                                     BoundCase{"40,5", "3 (Lücke)", "2", "2"},
                                     BoundCase{"40,0", "3", "3", "3 (Lücke)"},
                                     BoundCase{"30,5", "4 (Lücke)", "3", "3"},
                                     BoundCase{"30,0", "4", "4", "4 (Lücke)"},
                                     BoundCase{"20,5", "5 (Lücke)", "4", "4"},
                                     BoundCase{"20,0", "5", "5", "5 (Lücke)"},
                                     BoundCase{"10,5", "6 (Lücke)", "5", "5"},
                                     BoundCase{"10,0", "6", "6", "6 (Lücke)"},
                                     BoundCase{"0,0", "negativ", "6", "6"}),
                     testing::Values(1, 19, 20, 25)),
    [](const auto &info) {
        std::string name = std::get<0>(info.param).bound;
        // GoogleTest allows no comma in test names, so "50,5" with 19 decimals is named
        // "50_5_19Decimals".
        name[name.find(',')] = '_';
        return name + "_" + std::to_string(std::get<1>(info.param)) + "Decimals";
    });

TEST(GradeTest, RowsWithUnreadableBoundsTakeNoPart)
{
    // The lower bound of row 2 does not read. 45 misses row 1 and is held by row 3, with no gap
    // mark.
    const GradeKey edited = Key({"1|50,5|60", "2|x|50", "3|0|50,0"}, 60);
    const ClassResults results = EvaluateClass(edited, {{"", "45"}, {"", "55"}});
    EXPECT_EQ(GradeText(edited, results.grades[0]), "3");
    // The skipped row keeps its place with a count of 0, so counts still line up with the rows of
    // the table.
    EXPECT_EQ(results.counts, (std::vector<int>{1, 0, 1}));

    // With no readable row there is nothing to fall back on, not even as a gap.
    const GradeKey none = Key({"1|a|b"}, 60);
    EXPECT_EQ(GradeText(none, EvaluateClass(none, {{"", "5"}}).grades[0]), "keine Note");
}

struct SummaryCase {
    const char *name;
    GradeKey key;
    std::string scores;
    // The full output in order, each line a label, a tab and a value. Lines that do not apply are
    // missing, not empty.
    std::vector<std::string> lines;
};

class SummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryTest, CountsAveragesAndShare)
{
    const GradeKey &key = GetParam().key;
    // Takes the scores through parsing, grading and output in one go, so a failure here may come
    // from any of the three.
    EXPECT_EQ(ClassResultLines(key, EvaluateClass(key, ParseScoreLines(GetParam().scores))), GetParam().lines);
}

// Stands directly after the share line, and just when more than a third fail.
const char *const Notice = "Hinweis\tMehr als ein Drittel der Arbeiten ist schlechter als ausreichend.";
// Holds "4-5", a grade between passing and failing, and leaves half-point steps covered so that
// only a score such as 6,75 falls in a gap.
const GradeKey PlusMinus = Key({"1+ |9|10", "1  |8|8,5", "1- |7|7,5", "4-5|5|6,5", "5+ |2|4,5", "6  |0|1,5"}, 10);

// The means can be checked by hand. 60, 12 and 40 give 112 / 3 = 37,33, and one failing of three
// is not more than a third. Eight scores with a sum of 97 give 12,125, rounded up to 12,13. In the
// plus-minus class 5+, 6 and 6 fail but the two 4-5 do not: 3 of 8. A label without a value, such
// as "sehr gut", drops the grade average, and a class with nothing graded drops both averages and
// the share. What counts as failing depends on the scheme: below 5 points, above 4.0, or from 4.5.
INSTANTIATE_TEST_SUITE_P(
    Classes, SummaryTest,
    testing::Values(
        SummaryCase{"ExactlyOneThirdNoNotice",
                    Sixty,
                    "60\n12\n40\n",
                    {"Notenspiegel", "1\t1", "2\t0", "3\t1", "4\t0", "5\t1", "6\t0", "Bewertet\t3",
                     "Durchschnitt Punkte\t37,33", "Notendurchschnitt\t3,00",
                     "Schlechter als ausreichend\t1 von 3 (33,3 %)", "In einer Lücke\t0", "Nicht bewertet\t0",
                     "Lücken im Schlüssel\tkeine", "Überschneidungen im Schlüssel\tkeine"}},
        SummaryCase{"JustAboveOneThird",
                    Sixty,
                    "Name;Punkte\nA;12\nB;12,25\nC;60\nD;0\nE;x\nF;-1\nG;99\n",
                    {"Notenspiegel", "1\t1", "2\t0", "3\t0", "4\t0", "5\t2", "6\t1", "Bewertet\t4",
                     "Durchschnitt Punkte\t21,06", "Notendurchschnitt\t4,25",
                     "Schlechter als ausreichend\t3 von 4 (75,0 %)", Notice, "In einer Lücke\t0",
                     "Nicht bewertet\t3", "Lücken im Schlüssel\tkeine", "Überschneidungen im Schlüssel\tkeine"}},
        // An absent student counts among those not graded, nowhere else.
        SummaryCase{"AbsentOnlyAmongTheNotGraded",
                    Sixty,
                    "Name;Punkte\nA;60\nB;\nC;12\n",
                    {"Notenspiegel", "1\t1", "2\t0", "3\t0", "4\t0", "5\t1", "6\t0", "Bewertet\t2",
                     "Durchschnitt Punkte\t36,00", "Notendurchschnitt\t3,00",
                     "Schlechter als ausreichend\t1 von 2 (50,0 %)", Notice, "In einer Lücke\t0",
                     "Nicht bewertet\t1", "Lücken im Schlüssel\tkeine", "Überschneidungen im Schlüssel\tkeine"}},
        SummaryCase{"MeanRoundedHalfUp",
                    Sixty,
                    "12\n12,25\n12\n12,25\n12\n12,25\n12\n12,25\n",
                    {"Notenspiegel", "1\t0", "2\t0", "3\t0", "4\t0", "5\t8", "6\t0", "Bewertet\t8",
                     "Durchschnitt Punkte\t12,13", "Notendurchschnitt\t5,00",
                     "Schlechter als ausreichend\t8 von 8 (100,0 %)", Notice, "In einer Lücke\t0",
                     "Nicht bewertet\t0", "Lücken im Schlüssel\tkeine", "Überschneidungen im Schlüssel\tkeine"}},
        SummaryCase{"PlusMinusValuesAndIntermediateNotFailing",
                    PlusMinus,
                    "10\n8\n7\n5\n2\n0\n0,5\n6,75\n",
                    {"Notenspiegel", "1+\t1", "1\t1", "1-\t1", "4-5\t2", "5+\t1", "6\t2", "Bewertet\t8",
                     "Durchschnitt Punkte\t4,91", "Notendurchschnitt\t3,59",
                     "Schlechter als ausreichend\t3 von 8 (37,5 %)", Notice, "In einer Lücke\t1",
                     "Nicht bewertet\t0", "Lücken im Schlüssel\tkeine", "Überschneidungen im Schlüssel\tkeine"}},
        SummaryCase{"EditedLabelHasNoValue",
                    Key({"1|5|10", "sehr gut|0|4,5"}, 10),
                    "1\n9\n",
                    {"Notenspiegel", "1\t1", "sehr gut\t1", "Bewertet\t2", "Durchschnitt Punkte\t5,00",
                     "Schlechter als ausreichend\t0 von 2 (0,0 %)", "In einer Lücke\t0", "Nicht bewertet\t0",
                     "Lücken im Schlüssel\tkeine", "Überschneidungen im Schlüssel\tkeine"}},
        SummaryCase{"UpperSchoolPointsFailBelowFive",
                    Key({"15 |3|3", " 5 |2|2,5", " 4 |0|1,5"}, 3, Scheme::UpperSchoolPoints),
                    "3\n2\n1\n",
                    {"Notenspiegel", "15\t1", "5\t1", "4\t1", "Bewertet\t3", "Durchschnitt Punkte\t2,00",
                     "Notendurchschnitt\t8,00", "Schlechter als ausreichend\t1 von 3 (33,3 %)", "In einer Lücke\t0",
                     "Nicht bewertet\t0", "Lücken im Schlüssel\tkeine", "Überschneidungen im Schlüssel\tkeine"}},
        SummaryCase{"UniversityFailsAboveFour",
                    Key({"1.0|3|3", "4.0|2|2,5", "4.3|0|1,5"}, 3, Scheme::UniversityGrades),
                    "3\n2\n1\n1\n",
                    {"Notenspiegel", "1.0\t1", "4.0\t1", "4.3\t2", "Bewertet\t4", "Durchschnitt Punkte\t1,75",
                     "Notendurchschnitt\t3,40", "Schlechter als ausreichend\t2 von 4 (50,0 %)", Notice,
                     "In einer Lücke\t0", "Nicht bewertet\t0", "Lücken im Schlüssel\tkeine",
                     "Überschneidungen im Schlüssel\tkeine"}},
        SummaryCase{"TenthsFailFromFourAndAHalf",
                    Key({"4.4|3|3", "4.5|2|2,5", "6.0|0|1,5"}, 3, Scheme::Tenths),
                    "3\n2\n1\n",
                    {"Notenspiegel", "4.4\t1", "4.5\t1", "6.0\t1", "Bewertet\t3", "Durchschnitt Punkte\t2,00",
                     "Notendurchschnitt\t4,97", "Schlechter als ausreichend\t2 von 3 (66,7 %)", Notice,
                     "In einer Lücke\t0", "Nicht bewertet\t0", "Lücken im Schlüssel\tkeine",
                     "Überschneidungen im Schlüssel\tkeine"}},
        SummaryCase{"NothingGraded",
                    FortyFive,
                    "Punkte\n-3\n46\n",
                    {"Notenspiegel", "1\t0", "2\t0", "3\t0", "4\t0", "5\t0", "6\t0", "Bewertet\t0",
                     "In einer Lücke\t0", "Nicht bewertet\t2", "Lücken im Schlüssel\t0,0; 7,5; 22,5; 37,5",
                     "Überschneidungen im Schlüssel\tkeine"}}),
    [](const auto &info) { return info.param.name; });

struct NoticeCase {
    const char *name;
    NoticeRule rule;
    int failing;
    int graded;
    std::string notice;   // empty: no "Hinweis" line
};

class NoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeTest, WarnsOnlyAboveTheRulesShare)
{
    // Just the two numbers the rule weighs are set by hand, so shares of two billion can be tested
    // without that many scores.
    ClassResults results;
    results.failing = GetParam().failing;
    results.graded = GetParam().graded;
    std::string notice;
    // If no item is labelled "Hinweis", the text stays empty, which is what the cases without a
    // notice expect.
    for (const SummaryItem &item : ClassSummary(Sixty, results, GetParam().rule)) {
        if (item.label == "Hinweis")
            notice = item.value;
    }
    EXPECT_EQ(notice, GetParam().notice);
}

const std::string Third = "Mehr als ein Drittel der Arbeiten ist schlechter als ausreichend.";
const std::string ThirtyPercent = "Mehr als 30 % der Arbeiten sind schlechter als ausreichend.";
const std::string Half = "Mehr als die Hälfte der Arbeiten ist schlechter als ausreichend.";
// A third of it is 715827882,33, so 715827882 failing stays below and 715827883 is above. Three
// times the latter is 2147483649, more than an int holds, so the comparison must be made in a
// wider type.
constexpr int Most = std::numeric_limits<int>::max();   // 3 * 715827882 + 1

// The share must be exceeded, not just met: 3 of 9, 3 of 10 and 5 of 10 give no notice. With 7
// graded no count hits a threshold exactly: 2 of 7 is 28,6 % and 3 of 7 is 42,9 %, which lie on
// either side of both a third and 30 %. The huge cases repeat this at the top of the int range,
// where 30 % is 644245094,1 and half is 1073741823,5.
INSTANTIATE_TEST_SUITE_P(
    Rules, NoticeTest,
    testing::Values(NoticeCase{"ThirdAtThreshold", NoticeRule::MoreThanThird, 3, 9, ""},
                    NoticeCase{"ThirdAbove", NoticeRule::MoreThanThird, 4, 9, Third},
                    NoticeCase{"ThirdFractionalBelow", NoticeRule::MoreThanThird, 2, 7, ""},
                    NoticeCase{"ThirdFractionalAbove", NoticeRule::MoreThanThird, 3, 7, Third},
                    NoticeCase{"ThirtyPercentAtThreshold", NoticeRule::MoreThanThirtyPercent, 3, 10, ""},
                    NoticeCase{"ThirtyPercentAbove", NoticeRule::MoreThanThirtyPercent, 4, 10, ThirtyPercent},
                    NoticeCase{"ThirtyPercentFractionalBelow", NoticeRule::MoreThanThirtyPercent, 2, 7, ""},
                    NoticeCase{"ThirtyPercentFractionalAbove", NoticeRule::MoreThanThirtyPercent, 3, 7,
                               ThirtyPercent},
                    NoticeCase{"HalfAtThreshold", NoticeRule::MoreThanHalf, 5, 10, ""},
                    NoticeCase{"HalfAbove", NoticeRule::MoreThanHalf, 6, 10, Half},
                    NoticeCase{"HalfFractionalBelow", NoticeRule::MoreThanHalf, 3, 7, ""},
                    NoticeCase{"HalfFractionalAbove", NoticeRule::MoreThanHalf, 4, 7, Half},
                    NoticeCase{"NeverEvenWhenAllFail", NoticeRule::Never, 10, 10, ""},
                    NoticeCase{"HugeThirdAtThreshold", NoticeRule::MoreThanThird, 715827882, Most, ""},
                    NoticeCase{"HugeThirdAbove", NoticeRule::MoreThanThird, 715827883, Most, Third},
                    NoticeCase{"HugeThirtyPercentAtThreshold", NoticeRule::MoreThanThirtyPercent, 644245094, Most,
                               ""},
                    NoticeCase{"HugeThirtyPercentAbove", NoticeRule::MoreThanThirtyPercent, 644245095, Most,
                               ThirtyPercent},
                    NoticeCase{"HugeHalfAtThreshold", NoticeRule::MoreThanHalf, 1073741823, Most, ""},
                    NoticeCase{"HugeHalfAbove", NoticeRule::MoreThanHalf, 1073741824, Most, Half},
                    NoticeCase{"HugeNever", NoticeRule::Never, Most, Most, ""}),
    [](const auto &info) { return info.param.name; });

struct CheckCase {
    const char *name;
    GradeKey key;
    // Runs count in half points with both ends included: {81, 89} means 40,5 to 44,5.
    std::vector<PointRun> gaps;
    std::vector<PointRun> overlaps;
};

class KeyCheckTest : public testing::TestWithParam<CheckCase> {};

// A run must be as long as possible, so neighbouring half points with the same fault have to come
// back as one entry.
TEST_P(KeyCheckTest, FindsMaximalRuns)
{
    const KeyCheck check = CheckKey(GetParam().key);
    EXPECT_EQ(check.gaps, GetParam().gaps);
    EXPECT_EQ(check.overlaps, GetParam().overlaps);
}

// In the overlap case rows 1 and 2 share 45 to 46 and rows 2 and 3 share 44 to 45,5; together that
// is one run from 44 to 46, {88, 92}. Bounds off the grid count from the nearest half point inside
// the row: 10,2 starts at 10,5 and 9,9 ends at 9,5, which leaves 10 uncovered. A reversed row such
// as 40 to 30 covers nothing. With two billion points the grid ends at 4000000000 half points,
// past the range of a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCheckTest,
    testing::Values(
        CheckCase{"Complete", Sixty, {}, {}},
        CheckCase{"AboveMaximumIsOutsideTheGrid", AboveMaximum, {{0, 0}}, {}},
        CheckCase{"OverlapsOfTwoAndThreeRowsAreOneRun", Overlapping, {}, {{88, 92}}},
        CheckCase{"EmptyAndReversedRowsCoverNothing",
                  Key({"1|50|60", "2|x|49", "3|40|30", "4|0|39,5"}, 60), {{80, 99}}, {}},
        CheckCase{"BoundsBetweenHalfPoints", Key({"1|10,2|20", "2|0|9,9"}, 20), {{20, 20}}, {}},
        CheckCase{"RunsOfSeveralValues", Key({"1|45|60", "2|0|40"}, 60), {{81, 89}}, {}},
        CheckCase{"NoRowsAtAll", Key({}, 3), {{0, 6}}, {}},
        CheckCase{"TwoBillionPoints",
                  Key({"1|1000000000|2000000000", "2|0|999999999"}, 2000000000),
                  {{1999999999, 1999999999}},
                  {}}),
    [](const auto &info) { return info.param.name; });

// Bounds typed with more digits than the extended type holds, or below its
// range: grading, the order of the rows and the check go by the same exact numbers.
struct TypedBoundCase {
    const char *name;
    std::vector<std::string> rows;   // "label|Von|Bis", 20 points
    const char *points;
    const char *grade;
    // Gaps and overlaps belong to the whole key, in half points, and do not depend on the score.
    std::vector<PointRun> gaps;
    std::vector<PointRun> overlaps;
};

class TypedBoundTest : public testing::TestWithParam<TypedBoundCase> {};

TEST_P(TypedBoundTest, GradesAndChecksAlike)
{
    const GradeKey key = Key(GetParam().rows, 20);
    const ClassResults results = EvaluateClass(key, {{"", GetParam().points}});
    EXPECT_EQ(GradeText(key, results.grades.at(0)), GetParam().grade);
    // The check comes with the key from ReadGradeKey, so this also shows that it is filled in
    // there and agrees with the grading.
    EXPECT_EQ(key.check.gaps, GetParam().gaps);
    EXPECT_EQ(key.check.overlaps, GetParam().overlaps);
}

// Near 10 the extended type has steps of about 8,7e-19, so this bound would round to 10 and
// wrongly take in a score of 10.
const std::vector<std::string> StartsPastTen = {"1|10,0000000000000000001|20,0", "2|0,0|9,5"};
// Row 2 starts above its own end and so covers nothing, which leaves 0 to 9,5 as a gap.
const std::vector<std::string> SecondStartsPastTen = {"1|10|20", "2|10,00000000000000000000001|9"};
// The last half point of row 2 is 9,5, so the key has neither a gap nor an overlap on the grid.
const std::vector<std::string> EndsBeforeTen = {"1|10|20", "2|0|9,99999999999999999999"};
// Row 2 ends just past 10, so both rows hold 10 and the overlap is the single half point 20.
const std::vector<std::string> EndsPastTen = {"1|10|20", "2|0|10,00000000000000000001"};
// Both bounds would round to 10 and seem to hold it, but neither row does.
const std::vector<std::string> TenUncovered = {"1|10,0000000000000000001|20", "2|0|9,9999999999999999999"};

// 7e-4935 is smaller than the least normal extended number, about 3,4e-4932, yet it still counts
// as more than 0: a row starting there does not hold 0 and does not overlap a row that ends at 0.
// A score can lie in a gap although the list of gaps is empty, as 9,999999999999999999995 does,
// because the list holds half points only.
INSTANTIATE_TEST_SUITE_P(
    TwentyPoints, TypedBoundTest,
    testing::Values(
        TypedBoundCase{"LowerBoundJustAboveScore", StartsPastTen, "10", "2 (Lücke)", {{20, 20}}, {}},
        TypedBoundCase{"LowerBoundJustMet", StartsPastTen, "10,0000000000000000001", "1", {{20, 20}}, {}},
        TypedBoundCase{"NextRowStartsJustAboveScore", SecondStartsPastTen, "10", "1", {{0, 19}}, {}},
        TypedBoundCase{"NextRowStartsBelowTheExtendedRange", {"1|0|20", "2|7e-4935|-1"}, "0", "1", {}, {}},
        TypedBoundCase{"LowerBoundBelowTheExtendedRange", {"1|7e-4935|20"}, "0", "1 (Lücke)", {{0, 0}}, {}},
        TypedBoundCase{"BelowTheExtendedRangeOverlapsNothing",
                       {"1|10|20", "2|7e-4935|9,5", "3|0|0"},
                       "0",
                       "3",
                       {},
                       {}},
        TypedBoundCase{"UpperBoundJustBelowNextRow", EndsBeforeTen, "10", "1", {}, {}},
        TypedBoundCase{"ScoreJustAboveUpperBound", EndsBeforeTen, "9,999999999999999999995", "2 (Lücke)", {}, {}},
        TypedBoundCase{"UpperBoundJustAboveNextRow", EndsPastTen, "10,000000000000000000001", "1", {}, {{20, 20}}},
        TypedBoundCase{"BoundsJustAroundScore", TenUncovered, "10", "2 (Lücke)", {{20, 20}}, {}},
        TypedBoundCase{"UpperBoundJustMet", TenUncovered, "9,9999999999999999999", "2", {{20, 20}}, {}}),
    [](const auto &info) { return info.param.name; });

TEST(DecimalSumTest, RoundsTheExactQuotientHalfUp)
{
    // Rounding happens once, on the exact quotient: 12.124999999999999999999999 gives 12,12, where
    // rounding in stages would end at 12,13. 0.999 carries into the whole part and gives 1,00.
    // 12.5 / 100 = 0,125 shows the zero before the comma.
    const struct {
        std::vector<const char *> numbers;   // whole.fraction
        std::uint64_t count;
        int decimals;
        const char *text;
    } cases[] = {
        {{"12.125"}, 1, 2, "12,13"},
        {{"12.124999999999999999999999"}, 1, 2, "12,12"},
        {{"0.005"}, 1, 2, "0,01"},
        {{"1", "2"}, 3, 2, "1,00"},
        {{"2", "0"}, 3, 2, "0,67"},
        {{"12.5"}, 100, 1, "0,1"},
        {{"0.999"}, 1, 2, "1,00"},
        {{"2147483647", "2147483647"}, 2, 2, "2147483647,00"},
        {{"1"}, 8, 1, "0,1"},
    };
    for (const auto &c : cases) {
        DecimalSum sum;
        for (std::string_view number : c.numbers) {
            // A number without a dot is passed with an empty fraction, which has to count as zero.
            const std::size_t dot = number.find('.');
            sum.Add(number.substr(0, dot), dot == std::string_view::npos ? "" : number.substr(dot + 1));
        }
        EXPECT_EQ(sum.RoundedQuotient(c.count, c.decimals, ','), c.text) << c.numbers.front();
    }
    DecimalSum repeated;   // a grade's value once per score that got it
    repeated.Add("4", "7", 3);
    repeated.Add("0", "99", 7);
    // 3 * 4,7 + 7 * 0,99 = 21,03, and a tenth of that is 2,103.
    EXPECT_EQ(repeated.RoundedQuotient(10, 3, ','), "2,103");
}

TEST(DecimalSumTest, SharesStayExactBeyondSixtyFourBits)
{
    // Four billion students with full marks out of 999999999,99: the sum
    // scaled for a percentage and its divisor both pass 2^64.
    DecimalSum sum;
    sum.Add("999999999", "99", 4000000000);
    // 4000000000 * 999999999,99; the two decimals cancel out, so the text has no fraction.
    EXPECT_EQ(sum.Value().Text(','), "3999999999960000000");
    // The factor 10^4 is 100 for the percentage and 100 for the two decimals of the maximum, which
    // the divisor holds as the whole number 99999999999.
    EXPECT_EQ(sum.TimesPowerOfTen(4).RoundedQuotient(WideUnsigned{4000000000} * 99999999999u, 1, ','), "100,0");
    sum.Add("0", "2");   // 0,2 more: 100,00000000000000000005 % still gives 100,0
    // Scales the same sum a second time, so TimesPowerOfTen must not change the sum it is called
    // on; otherwise the factor would apply twice.
    EXPECT_EQ(sum.TimesPowerOfTen(4).RoundedQuotient(WideUnsigned{4000000000} * 99999999999u, 1, ','), "100,0");
}

TEST(ReadGradeKeyTest, ReadsTheLiveResultTable)
{
    // The single empty row of the reset table has no place in a key, so the key has no rows at
    // all.
    EXPECT_TRUE(ReadGradeKey(TableRows({}), 60, Scheme::SchoolGrades, '.').rows.empty());   // the reset table

    const KeySettings settings{.maxPoints = 6, .decimalSeparator = '.'};
    UserTable table = TableRows(CalculateKey(settings, {}).ranges);
    // The bounds of this key are written with a point, so a comma makes the lower bound of grade 2
    // unreadable.
    table.at(1).from = "4,5";   // an edited cell that no longer reads
    const GradeKey key = ReadGradeKey(table, 6, Scheme::SchoolGrades, '.');
    // The row with the unreadable bound is kept in the key; it just takes no part in grading.
    ASSERT_EQ(key.rows.size(), 6u);
    EXPECT_EQ(key.rows[0].label, "1  ");
    EXPECT_EQ(key.decimalSeparator, '.');
    const ClassResults results = EvaluateClass(key, ParseScoreLines("4,5\n"));
    // The score itself reads with either separator. 4,5 would have been the start of grade 2, but
    // that row is out, so the score falls to grade 3 as a gap.
    EXPECT_EQ(GradeText(key, results.grades[0]), "3 (Lücke)");
}

} // namespace
} // namespace zensurex
