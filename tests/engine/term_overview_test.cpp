/*
 * Checks the arithmetic and the name matching behind a term overview. Marks are read into exact
 * fractions, averaged within their category and then across the weighted categories, and the mean
 * leads to a suggested grade and to flags for the teacher. A second group of tests decides when
 * two spellings mean the same student and when they are only similar. On top of that, a column of
 * grades can be taken over from a test by name, and two students can be joined into one.
 */
#include "term_overview.h"

#include "grade_scale.h"
#include "score_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zensurex {
namespace {

// A read mark as a short text: "-" none, "fehlt", "?" unreadable, or the
// exact value "n/d".
std::string Shown(const ReadMark &mark)
{
    if (std::holds_alternative<std::monostate>(mark))
        return "-";
    if (std::holds_alternative<AbsentMark>(mark))
        return "fehlt";
    // An unreadable mark has to come with a reason; one without gets a text that no case expects,
    // so it fails.
    if (const auto *unreadable = std::get_if<UnreadableMark>(&mark))
        return unreadable->why.empty() ? "? without reason" : "?";
    const Rational &value = std::get<Rational>(mark);
    // Compares numerator and denominator as they are, so the cases rely on reduced fractions: 2,25
    // has to be 9/4 and not 225/100.
    return std::to_string(value.numerator()) + "/" + std::to_string(value.denominator());
}

struct MarkCase {
    const char *text;
    TermScale scale;
    // What a plus or minus is worth: 2- is 23/10 with three tenths, 9/4 with a quarter and 7/3
    // with a third.
    TendencyWorth worth;
    std::string read;
};

class ReadTermMarkTest : public testing::TestWithParam<MarkCase> {};

TEST_P(ReadTermMarkTest, ReadsExactly)
{
    const MarkCase &c = GetParam();
    EXPECT_EQ(Shown(ReadTermMark(c.text, c.scale, c.worth)), c.read) << c.text;
}

constexpr TermScale G = TermScale::Grades;
constexpr TermScale T = TermScale::GradesWithTendencies;
constexpr TermScale P = TermScale::Points;
constexpr TendencyWorth Tenths3 = TendencyWorth::ThreeTenths;
constexpr TendencyWorth Quarter = TendencyWorth::Quarter;
constexpr TendencyWorth Third = TendencyWorth::Third;

// Grades and points convert by points = 17 - 3 × grade: 2- with thirds is 7/3 and gives 10 points,
// and 12 P gives back 5/3. On the points scale a bare whole number means points, so 3 stays 3,
// while 1,3 or 2- is taken as a grade and converted. A tendency may lead below 1, as 1+ does, but
// a typed 0,7 is refused. A hyphen is a minus at the end and a range between neighbouring grades
// in rising order, so 2-3 is 5/2 and 3-2 is unreadable.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadTermMarkTest,
    testing::Values(MarkCase{"", T, Tenths3, "-"}, MarkCase{" \u00A0", T, Tenths3, "-"},
                    MarkCase{"fehlt", T, Tenths3, "fehlt"}, MarkCase{" FEHLT ", P, Tenths3, "fehlt"},
                    MarkCase{"3", T, Tenths3, "3/1"}, MarkCase{" 6 ", G, Tenths3, "6/1"},
                    MarkCase{"2-", T, Tenths3, "23/10"}, MarkCase{"2+", T, Tenths3, "17/10"},
                    MarkCase{"2-", T, Quarter, "9/4"}, MarkCase{"3+", T, Third, "8/3"},
                    MarkCase{"1+", T, Third, "2/3"}, MarkCase{"6+", T, Quarter, "23/4"},
                    // A test may have graded with tendencies: they count on the plain scale too.
                    MarkCase{"4+", G, Tenths3, "37/10"},
                    MarkCase{"6-", T, Tenths3, "?"}, MarkCase{"2--", T, Tenths3, "?"},
                    MarkCase{"2-3", T, Tenths3, "5/2"}, MarkCase{"5-6", G, Tenths3, "11/2"},
                    MarkCase{"2-4", T, Tenths3, "?"}, MarkCase{"3-2", T, Tenths3, "?"},
                    MarkCase{"2,3", T, Tenths3, "23/10"}, MarkCase{"1.7", G, Tenths3, "17/10"},
                    MarkCase{"2,25", T, Tenths3, "9/4"}, MarkCase{"6,0", T, Tenths3, "6/1"},
                    MarkCase{"6,1", T, Tenths3, "?"}, MarkCase{"0,7", T, Tenths3, "?"},
                    MarkCase{"2,", T, Tenths3, "?"}, MarkCase{"2,3456", T, Tenths3, "?"},
                    MarkCase{"7", T, Tenths3, "?"}, MarkCase{"0", G, Tenths3, "?"},
                    MarkCase{"gut", T, Tenths3, "?"}, MarkCase{"+2", T, Tenths3, "?"},
                    // Points, and conversions between the kinds.
                    MarkCase{"12", P, Tenths3, "12/1"}, MarkCase{"0", P, Tenths3, "0/1"},
                    MarkCase{"15", P, Tenths3, "15/1"}, MarkCase{"16", P, Tenths3, "?"},
                    MarkCase{"-1", P, Tenths3, "?"}, MarkCase{"12,5", P, Tenths3, "?"},
                    MarkCase{"012", P, Tenths3, "?"}, MarkCase{"3", P, Tenths3, "3/1"},
                    MarkCase{"2-", P, Third, "10/1"}, MarkCase{"2-", P, Tenths3, "101/10"},
                    MarkCase{"1,3", P, Tenths3, "131/10"}, MarkCase{"6-", P, Tenths3, "?"},
                    MarkCase{"12 P", T, Tenths3, "5/3"}, MarkCase{"11p", G, Tenths3, "2/1"},
                    MarkCase{"12 P", P, Tenths3, "12/1"}, MarkCase{"16 P", T, Tenths3, "?"},
                    MarkCase{"P", T, Tenths3, "?"}));

// Every grade a test can show reads on the overview's scale: all labels of
// every scheme, grades on the grade scale and, converted, on the points scale.
TEST(ReadTermMarkTest, ReadsEveryLabelOfTheKeys)
{
    KeySettings school;
    // With every option on, the scale has its plus, minus and intermediate labels as well as 1+
    // and 6+, so these forms are tried too.
    school.plusMinusGrades = school.intermediateGrades = school.onePlus = school.sixPlus = true;
    KeySettings points, university, tenths;
    points.scheme = Scheme::UpperSchoolPoints;
    university.scheme = Scheme::UniversityGrades;
    tenths.scheme = Scheme::Tenths;
    // Points are tried on the points scale only, since their labels are bare numbers: a 7 is no
    // grade on the other two.
    const std::vector<std::pair<KeySettings, std::vector<TermScale>>> cases{
        {school, {G, T, P}}, {points, {P}}, {university, {G, T, P}}, {tenths, {G, T, P}}};
    for (const auto &[settings, scales] : cases) {
        // Dereferenced without a check, so each of the settings has to give a scale.
        const GradeScale scale = *BuildGradeScale(settings);
        // Positions on the scale run from 1 to count(), both included.
        for (int i = 1; i <= scale.count(); ++i) {
            const std::string label(TrimBlanks(scale.at(i).text()));
            for (const TermScale termScale : scales)
                EXPECT_TRUE(std::holds_alternative<Rational>(ReadTermMark(label, termScale, Tenths3)))
                    << "„" << label << "“ on scale " << static_cast<int>(termScale);
        }
    }
}

// An overview of two categories: the first's marks, then the second's.
struct EvaluateCase {
    // Used in the failure messages only, which is why it may hold blanks and punctuation that a
    // test name could not.
    const char *name;
    std::vector<TermCategory> categories;
    std::vector<int> categoryOf;       // per assessment
    std::vector<std::string> marks;    // per assessment
    TermScale scale;
    TendencyWorth worth;
    std::vector<std::string> categoryMeans;   // two decimals, "-" none
    std::string mean;
    std::string suggested;
    // Set when the decimals of the mean, rounded to two places, fall into the band.
    bool teacherDecides;
    // Set when a category has columns but none of them gives this student a mark that counts.
    bool missingCategory;
};

class EvaluateTermTest : public testing::TestWithParam<EvaluateCase> {};

TEST_P(EvaluateTermTest, WeighsCategoriesExactly)
{
    const EvaluateCase &c = GetParam();
    TermOverview overview;
    overview.scale = c.scale;
    overview.tendency = c.worth;
    overview.categories = c.categories;
    // Each assessment weighs 1 here, so differences between the cases come from the categories;
    // other weights have their own test below.
    for (std::size_t a = 0; a < c.categoryOf.size(); ++a)
        overview.assessments.push_back({"A" + std::to_string(a + 1), c.categoryOf[a], Rational(1), ""});
    overview.students.push_back({"Anna", c.marks, "", {}});
    // The overview has one student, so there is one result. The band is left at its default, whose
    // edges the cases with 2,40 and 2,41 show.
    const TermResult result = EvaluateTerm(overview, ',').at(0);
    std::vector<std::string> means;
    for (const std::optional<Rational> &mean : result.categoryMeans)
        means.push_back(mean ? mean->Text(2, ',') : "-");
    EXPECT_EQ(means, c.categoryMeans) << c.name;
    EXPECT_EQ(result.meanText, c.mean) << c.name;
    EXPECT_EQ(result.suggested, c.suggested) << c.name;
    EXPECT_EQ(result.teacherDecides, c.teacherDecides) << c.name;
    EXPECT_EQ(result.missingCategory, c.missingCategory) << c.name;
}

const TermCategory Written{"Schriftlich", Rational(1), std::nullopt, Rational(1)};
const TermCategory Other{"Sonstige Leistungen", Rational(1), std::nullopt, Rational(1)};
// 1 : 1 with up to two tests, 2 : 1 with more.
const TermCategory WrittenByCount{"Schriftlich", Rational(1), 2, Rational(2)};
// Only the ratio of the weights matters, so they need not add up to 1: 0,4 × 2 + 0,6 × 3 gives
// 2,60 here, and the 1 : 1 above divides by 2.
const TermCategory Written40{"Schriftlich", Rational::Of(40, 100), std::nullopt, Rational(1)};
const TermCategory Other60{"Sonstige Leistungen", Rational::Of(60, 100), std::nullopt, Rational(1)};

// The changed weight depends on the number of columns, not of marks: with one of three tests
// absent it is still 2 : 1, so (2 × 2 + 5) / 3 = 3,00, where 1 : 1 would give 3,50. The band is
// compared with the rounded mean: 2,405 is shown as 2,41 and counts as inside, so the flag fits
// what the teacher sees. A half goes to the larger number on both scales, and a suggestion stays
// within its scale: 0,70 becomes 1 and -1,00 points become 0.
INSTANTIATE_TEST_SUITE_P(
    Table, EvaluateTermTest,
    testing::Values(
        EvaluateCase{"a third is a third: 2-, 3+, 2 is 7/3", {Written}, {0, 0, 0}, {"2-", "3+", "2"}, T, Third,
                     {"2,33"}, "2,33", "2", false, false},
        EvaluateCase{"the same with 0,3", {Written}, {0, 0, 0}, {"2-", "3+", "2"}, T, Tenths3,
                     {"2,33"}, "2,33", "2", false, false},
        EvaluateCase{"two tests count 1 : 1", {WrittenByCount, Other}, {0, 0, 1}, {"2", "2", "4"}, T, Tenths3,
                     {"2,00", "4,00"}, "3,00", "3", false, false},
        EvaluateCase{"three tests count 2 : 1", {WrittenByCount, Other}, {0, 0, 0, 1}, {"2", "2", "2", "5"}, T,
                     Tenths3, {"2,00", "5,00"}, "3,00", "3", false, false},
        EvaluateCase{"three columns count 2 : 1 though one is absent", {WrittenByCount, Other}, {0, 0, 0, 1},
                     {"2", "fehlt", "2", "5"}, T, Tenths3, {"2,00", "5,00"}, "3,00", "3", false, false},
        EvaluateCase{"40 % : 60 %", {Written40, Other60}, {0, 1}, {"2", "3"}, T, Tenths3, {"2,00", "3,00"}, "2,60",
                     "3", false, false},
        EvaluateCase{"band's lower edge outside: x,40", {Written}, {0, 0, 0, 0, 0}, {"2", "2", "3", "3", "2"}, G,
                     Tenths3, {"2,40"}, "2,40", "2", false, false},
        EvaluateCase{"band's lower edge inside: x,41", {Written}, {0}, {"2,41"}, T, Tenths3, {"2,41"}, "2,41", "2",
                     true, false},
        EvaluateCase{"x,59 inside", {Written}, {0, 0}, {"2,18", "3"}, T, Tenths3, {"2,59"}, "2,59", "3", true, false},
        EvaluateCase{"x,60 outside", {Written}, {0, 0, 0, 0, 0}, {"3", "3", "3", "2", "2"}, G, Tenths3, {"2,60"},
                     "2,60", "3", false, false},
        EvaluateCase{"x,50 rounds to the larger number", {Written}, {0, 0}, {"2", "3"}, G, Tenths3, {"2,50"}, "2,50",
                     "3", true, false},
        EvaluateCase{"2,405 shows 2,41 and lies in the band", {Written}, {0, 0}, {"2,4", "2,41"}, T, Tenths3,
                     {"2,41"}, "2,41", "2", true, false},
        EvaluateCase{"a missing category: computed from what there is", {Written, Other}, {0, 1}, {"2-", ""}, T,
                     Tenths3, {"2,30", "-"}, "2,30", "2", false, true},
        EvaluateCase{"absent only is missing too", {Written, Other}, {0, 1}, {"fehlt", "3"}, T, Tenths3, {"-", "3,00"},
                     "3,00", "3", false, true},
        EvaluateCase{"a category without columns is not missing", {Written, Other}, {0, 0}, {"3", "4"}, T, Tenths3,
                     {"3,50", "-"}, "3,50", "4", true, false},
        EvaluateCase{"no marks: no mean, no suggestion", {Written, Other}, {0, 1}, {"", "fehlt"}, T, Tenths3,
                     {"-", "-"}, "", "", false, true},
        EvaluateCase{"unreadable is skipped", {Written}, {0, 0}, {"gut", "4"}, T, Tenths3, {"4,00"}, "4,00", "4",
                     false, false},
        EvaluateCase{"points: 11, 12 is 11,50, up to 12", {Written}, {0, 0}, {"11", "12"}, P, Tenths3, {"11,50"},
                     "11,50", "12", true, false},
        EvaluateCase{"points from grades: 1+ is 14,9, suggested 15", {Written}, {0}, {"1+"}, P, Tenths3, {"14,90"},
                     "14,90", "15", false, false},
        EvaluateCase{"grade 6 is -1 points, suggested 0", {Written}, {0}, {"6,0"}, P, Tenths3, {"-1,00"}, "-1,00", "0",
                     false, false},
        EvaluateCase{"1+ on grades is 0,70, suggested 1", {Written}, {0}, {"1+"}, T, Tenths3, {"0,70"}, "0,70", "1",
                     false, false}));

TEST(EvaluateTermTest, WeighsAssessmentsAndMarksTheDecision)
{
    TermOverview overview;
    overview.categories = {Written};
    // The last assessment names category 5, but only category 0 exists. Its marks must not count:
    // with Anna's 6 included the mean would be 3 instead of 2.
    overview.assessments = {{"KA 1", 0, Rational(2), ""}, {"Test", 0, Rational(1), ""}, {"KA 2", 5, Rational(1), ""}};
    overview.students = {{"Anna", {"1", "4", "6"}, "2", {}},     // (2 + 4) / 3 = 2, decided as suggested
                         {"Ben", {"3", "x", ""}, " 2 ", {}},     // unreadable listed; decided differs
                         {"Cem", {"2"}, "2-", {}},               // fewer marks than columns
                         {"Dana", {"", "", ""}, "3", {}}};       // decided without a suggestion
    const std::vector<TermResult> results = EvaluateTerm(overview, '.');
    // Stops the test if a student is missing, because the checks below index the results directly.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].meanText, "2.00");
    EXPECT_FALSE(results[0].decidedDiffers);
    // Holds the positions of the assessments from 0; Ben's "x" is in the second one, and his empty
    // mark is not listed.
    EXPECT_EQ(results[1].unreadable, std::vector<int>{1});
    EXPECT_TRUE(results[1].decidedDiffers);
    EXPECT_EQ(results[2].meanText, "2.00");
    // The decision is compared as a grade with its tendency, so 2- differs from the suggested 2.
    EXPECT_TRUE(results[2].decidedDiffers);
    EXPECT_TRUE(results[3].decidedDiffers);
}

struct NameCase {
    const char *a;
    const char *b;
    bool same;       // equal by MatchingName
    // Not set together with same, as names that already match leave nothing to join.
    bool nearly;     // listed for the teacher to join
};

class NamesTest : public testing::TestWithParam<NameCase> {};

TEST_P(NamesTest, MatchesOrListsNames)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(MatchingName(c.a) == MatchingName(c.b), c.same) << c.a << " / " << c.b;
    // The pair holds positions in the list of names, the smaller one first.
    const std::vector<std::pair<int, int>> expected =
        c.nearly ? std::vector<std::pair<int, int>>{{0, 1}} : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(NearlyMatchingNames({c.a, c.b}), expected) << c.a << " / " << c.b;
}

// Matching levels out blanks and the different Unicode spellings of one character, but not upper
// and lower case, which makes a pair similar at most. Similar also covers an initial, an extra
// first name, swapped order and a surname alone. The surname has to agree in full, so Müller and
// Müllers are strangers, and a shared beginning such as Jan and Jana is not enough. Two different
// first names under one surname are not offered either.
INSTANTIATE_TEST_SUITE_P(
    Table, NamesTest,
    testing::Values(NameCase{"Müller, Jan", " Müller,   Jan\u00A0", true, false},
                    NameCase{"Mu\u0308ller, Jan", "M\u00FCller, Jan", true, false},
                    NameCase{"Ho\u0323\u0302ng", "H\u1ED9ng", true, false},     // marks reordered, then composed
                    NameCase{"Ho\u0302\u0323ng", "H\u1ED9ng", true, false},
                    NameCase{"\u1100\u1161\u11A8", "\uAC01", true, false},       // Hangul by formula
                    NameCase{"A\u030A", "\u212B", true, false},                  // the Ångström sign decomposes
                    NameCase{"müller, jan", "MÜLLER, JAN", false, true},
                    NameCase{"Müller, J.", "Müller, Jürgen", false, true},
                    NameCase{"Müller, J", "Müller, Jürgen", false, true},
                    NameCase{"Müller, Jan", "Müller, Jan-Peter", false, true},
                    NameCase{"Jürgen Müller", "Müller, Jürgen", false, true},
                    NameCase{"Müller", "Müller, Jürgen", false, true},
                    NameCase{"Müller, Jan", "Müller, Jürgen", false, false},
                    NameCase{"Müller, Jan", "Meier, Jan", false, false},
                    NameCase{"Müller, J.", "Müllers, Jan", false, false},
                    NameCase{"Jan", "Jana", false, false},
                    NameCase{"", " ", true, false}));

TEST(FollowTestTest, TakesTheTestsGradesByName)
{
    TermOverview overview;
    // Only the first column belongs to a test. The second stands for marks entered by hand, which
    // have to stay untouched when the first is refreshed.
    overview.assessments = {{"KA 1", 0, Rational(1), "ka1.arbeit"}, {"Mündlich", 0, Rational(1), ""}};
    overview.students = {{"Müller, Jan", {"3", "2"}, "", {}},
                         {"Schmidt, Eva", {"4", "1"}, "", {"Schmidt, E."}},
                         {"Weg, Ole", {"5", "3"}, "", {}}};
    // Jan is found although his ü is spelled with a combining mark, and Eva through her alias. Ole
    // is not in the test, so his old 5 is emptied, but he stays with his mark in the other column.
    // Ida is new and is added with her blanks trimmed.
    FollowTest(overview, 0,
               {{{"Mu\u0308ller, Jan", "2-"}, {"Schmidt, E.", "fehlt"}, {" Neu, Ida ", "1"}, {"Neu, Ida", "6"}}});
    ASSERT_EQ(overview.students.size(), 5u);
    EXPECT_EQ(overview.students[0].marks, (std::vector<std::string>{"2-", "2"}));
    EXPECT_EQ(overview.students[1].marks, (std::vector<std::string>{"fehlt", "1"}));
    EXPECT_EQ(overview.students[2].marks, (std::vector<std::string>{"", "3"}));   // gone from the test
    EXPECT_EQ(overview.students[3].name, "Neu, Ida");
    // A new student gets an empty mark for the other column, so the marks still line up with the
    // assessments.
    EXPECT_EQ(overview.students[3].marks, (std::vector<std::string>{"1", ""}));
    EXPECT_EQ(overview.students[4].marks, (std::vector<std::string>{"6", ""}));   // two of one name stay two
}

TEST(JoinStudentsTest, FillsEmptyMarksAndKeepsTheName)
{
    TermOverview overview;
    overview.assessments.resize(3);
    // The third mark is a single blank, which counts as empty and so can be filled.
    overview.students = {{"Müller, Jürgen", {"2", "", " "}, "", {}},
                         {"Anna", {"1", "1", "1"}, "", {}},
                         {"Müller, J.", {"5", "3", "fehlt"}, "3", {"J. Müller"}}};
    // Joins the third student into the first. Where both have a mark the first one's stays, so the
    // 2 wins over the 5; the gaps take 3 and "fehlt".
    JoinStudents(overview, 0, 2);
    ASSERT_EQ(overview.students.size(), 2u);
    EXPECT_EQ(overview.students[0].marks, (std::vector<std::string>{"2", "3", "fehlt"}));
    // The decided grade follows the same rule as the marks: it was empty and is taken over.
    EXPECT_EQ(overview.students[0].decided, "3");
    // The name that disappears becomes an alias, followed by the aliases it had, so a test that
    // uses one of these spellings can still be matched to this student.
    EXPECT_EQ(overview.students[0].aliases, (std::vector<std::string>{"Müller, J.", "J. Müller"}));
    // Joining a student with itself and naming a position past the end both have to leave the list
    // as it is; otherwise the first would delete Müller.
    JoinStudents(overview, 1, 1);
    JoinStudents(overview, 0, 7);
    EXPECT_EQ(overview.students.size(), 2u);
}

} // namespace
} // namespace zensurex
