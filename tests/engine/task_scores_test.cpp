/*
 * Checks how a class sheet with one column per task becomes points, grades and an analysis per
 * task. The header fields give the tasks with their columns and maxima, a student's cells are
 * summed by these tasks, and the sum goes on as text into the grading of the class. Sums,
 * comparisons and percentages are expected to be exact, so many cases sit right on a rounding or
 * range boundary. The row and analysis tests grade against one shared key of 60 points; the
 * header, sheet and percentage tests need no key.
 */
#include "calculation.h"
#include "class_grading.h"
#include "class_list_columns.h"
#include "task_scores.h"
#include "user_table.h"

#include <gtest/gtest.h>

namespace zensurex {
namespace {

// Equal steps for 60 points: 1 from 50,5, 4 from 20,5, 6 from 0.
GradeKey SixtyKey()
{
    // The calculated ranges become table rows and are read back as a key, so the separator and the
    // maximum given here have to agree with those given to ReadGradeKey.
    const KeySettings settings{.maxPoints = 60, .decimalSeparator = ','};
    return ReadGradeKey(TableRows(CalculateKey(settings, {}).ranges), 60, Scheme::SchoolGrades, ',');
}

struct HeaderCase {
    const char *name;
    std::vector<std::string> fields;
    std::vector<std::string> tasks;   // "name|maximum|column"; none: no task fields at all
};

class TaskHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(TaskHeaderTest, FindsTasksAndMaxima)
{
    const std::optional<std::vector<Task>> tasks = TasksOfHeader(GetParam().fields);
    std::vector<std::string> found;
    // value_or returns the vector by value and the range-for keeps that temporary alive for the
    // whole loop, so a header without tasks simply gives no rounds.
    for (const Task &task : tasks.value_or(std::vector<Task>{}))
        found.push_back(task.name + '|' + task.maximum.Text(',') + '|' + std::to_string(task.column));
    // Tells "no tasks" from an empty list: a result that holds a vector without entries would pass
    // the comparison below but fails here.
    EXPECT_EQ(tasks.has_value(), !GetParam().tasks.empty());
    EXPECT_EQ(found, GetParam().tasks);
}

// The last number of an expected task is its index in the fields, with the name at 0, so skipped
// fields still count: in FieldsWithoutMaximumSkipped A2 is the second task but has column 5. A
// maximum has to be above zero and below 1000000000, without sign or exponent. A third decimal is
// refused in 1,125, while the trailing zero of 999999999,990 does no harm. A field that fails is
// passed over and the search goes on; a Punkte field ends it.
INSTANTIATE_TEST_SUITE_P(
    Headers, TaskHeaderTest,
    testing::Values(
        HeaderCase{"EitherSeparatorToTheEnd",
                   {"Name", "A1 (10)", "A2 (8,5)", "A3 (2.25)"},
                   {"A1|10|1", "A2|8,5|2", "A3|2,25|3"}},
        HeaderCase{"LastParenthesesAtTheEnd", {"Name", "Aufgabe 1 (Teil) (10)", "Teil (3) b"}, {"Aufgabe 1 (Teil)|10|1"}},
        HeaderCase{"FieldsWithoutMaximumSkipped",
                   {"Name", "Klasse", "A1 (10)", "Bemerkung (gut)", "", "A2(5)"},
                   {"A1|10|2", "A2|5|5"}},
        HeaderCase{"EndsAtPunkte", {"Name", "A1 (10)", "Punkte", "Note", "A2 (5)"}, {"A1|10|1"}},
        HeaderCase{"PunkteInAnyCaseAndWithMaximum", {"Name", "A1 (10)", " PUNKTE (60) ", "A2 (5)"}, {"A1|10|1"}},
        HeaderCase{"PunkteBeforeAnyTask", {"Name", "Punkte", "A1 (10)"}, {}},
        HeaderCase{"NameColumnIsNoTask", {"Name (1)", "A1 (1)"}, {"A1|1|1"}},
        HeaderCase{"OnlyTheNameField", {"A1 (10)"}, {}},
        HeaderCase{"PlainHeader", {"Name", "Punkte", "Note"}, {}},
        HeaderCase{"BlanksAndZerosAroundTheMaximum", {" Name ", "  A1 ( 010,50 ) "}, {"A1|10,5|1"}},
        HeaderCase{"NamelessTasksNumbered", {"Name", "(4)", "A2 (2)", " (3)"}, {"Aufgabe 1|4|1", "A2|2|2", "Aufgabe 3|3|3"}},
        HeaderCase{"NoMaximumBeyondTheLimitsOrSyntax",
                   {"Name", "Z (0)", "Z (0,00)", "Z (-2)", "Z (+2)", "Z (1,125)", "Z (1000000000)", "Z (2e1)", "Z ()",
                    "Z (1,5,5)", "A (999999999,990)", "B (0,25)"},
                   {"A|999999999,99|10", "B|0,25|11"}}),
    [](const auto &info) { return info.param.name; });

// The maxima add up to 20,75, just past the 20,5 from which the key gives a 4, so even a row with
// full points gets no better grade.
const std::vector<std::string> ThreeTasks{"Name", "A1 (10)", "A2 (8,5)", "A3 (2.25)"};
// The maxima add up to 100 while the key ends at 60, so a row can keep each cell within its task
// and still exceed the key.
const std::vector<std::string> TwoLargeTasks{"Name", "A1 (50)", "A2 (50)"};

struct RowCase {
    const char *name;
    // Only the address is kept, and it is read when the test runs, so it has to point to a vector
    // at namespace scope.
    const std::vector<std::string> *header;
    std::vector<std::string> record;
    const char *points;   // as the class grades it
    // Either the grade or the reason why there is none; a bad cell is named by its task.
    const char *grade;
};

class TaskRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(TaskRowTest, SumsCellsOrNamesTheFirstBadOne)
{
    const GradeKey key = SixtyKey();
    const std::vector<Task> tasks = TasksOfHeader(*GetParam().header).value();
    const TaskScore score = ScoreTasks(tasks, GetParam().record);
    const std::string points = PointsText(score, ',');
    // The class gets the sum as text, just as it would get typed points, so any digit lost in
    // PointsText would change the grade.
    const ClassResults results = EvaluateClass(key, {{GetParam().record.front(), points}});
    EXPECT_EQ(points, GetParam().points);
    // The class result alone cannot tell an empty row from a bad cell, as both have empty points.
    // The tasks and the score supply the difference between "fehlt" and "A1 nicht lesbar".
    EXPECT_EQ(TaskGradeText(key, results.grades.at(0), tasks, score), GetParam().grade);
}

// One filled cell is enough to make a row count, with its empty cells as zero: 7 and 0,25 around
// an empty cell give 7,25. A bad cell takes away the points of the whole row, and the leftmost bad
// one is reported. The key moves in half points, so the 2 ends at 50 and the 1 starts at 50,5; a
// total of 50,0000000000000000000001 lies between them and gets the lower grade with the note
// about the gap.
INSTANTIATE_TEST_SUITE_P(
    Rows, TaskRowTest,
    testing::Values(
        RowCase{"HalfAndQuarterPoints", &ThreeTasks, {"Anna", "7", "4,5", "2.25"}, "13,75", "5"},
        RowCase{"EmptyCellCountsZero", &ThreeTasks, {"Anna", "7", "", "0,25"}, "7,25", "6"},
        RowCase{"MissingCellsAreEmpty", &ThreeTasks, {"Anna", "10"}, "10", "6"},
        // 0.1 + 0.2 in binary floating point is 0.30000000000000004.
        RowCase{"TenthsExact", &ThreeTasks, {"Anna", "0,1", "0,2"}, "0,3", "6"},
        RowCase{"LongDecimalsExact",
                &ThreeTasks,
                {"Anna", "3,333333333333333333333334", "6,666666666666666666666666"},
                "10",
                "6"},
        RowCase{"SignsTrailingZerosAndBlanks", &ThreeTasks, {"Anna", " +10,000 ", "-0", "2,2500"}, "12,25", "5"},
        RowCase{"EveryTaskAtItsMaximum", &ThreeTasks, {"Anna", "10", "8,5", "2,25"}, "20,75", "4"},
        RowCase{"AllCellsEmptyAsAnEmptyPointsField", &ThreeTasks, {"Anna", "", " ", ""}, "", "fehlt"},
        RowCase{"NoCellsAtAll", &ThreeTasks, {"Anna"}, "", "fehlt"},
        RowCase{"JustAboveTheMaximum", &ThreeTasks, {"Anna", "10,0000000000000000000001"}, "", "A1 über dem Maximum"},
        RowCase{"NegativeBeforeALaterBadCell", &ThreeTasks, {"Anna", "5", "-0,5", "3"}, "", "A2 negativ"},
        RowCase{"UnreadableBeforeALaterBadCell", &ThreeTasks, {"Anna", "1e1", "9", "x"}, "", "A1 nicht lesbar"},
        RowCase{"BadAfterAnEmptyCell", &ThreeTasks, {"Anna", "", "8,5", "2,5"}, "", "A3 über dem Maximum"},
        RowCase{"TwoSeparators", &ThreeTasks, {"Anna", "1.000,5"}, "", "A1 nicht lesbar"},
        RowCase{"HugeNumbersComparedExactly",
                &ThreeTasks,
                {"Anna", "0000000000000000000000000001", "99999999999999999999999"},
                "",
                "A2 über dem Maximum"},
        RowCase{"TotalAtTheKeysMaximum", &TwoLargeTasks, {"Anna", "40", "20"}, "60", "1"},
        RowCase{"TotalAboveTheKeysMaximum", &TwoLargeTasks, {"Anna", "40", "20,5"}, "60,5", "über dem Maximum"},
        // Totals past 19 digits are graded by their digits, as the cells are checked.
        RowCase{"TotalJustAboveAnUpperBound",
                &TwoLargeTasks,
                {"Anna", "50", "0,0000000000000000000001"},
                "50,0000000000000000000001",
                "2 (Lücke)"},
        RowCase{"TotalJustAboveTheKeysMaximum",
                &TwoLargeTasks,
                {"Anna", "40", "20,0000000000000000000001"},
                "60,0000000000000000000001",
                "über dem Maximum"}),
    [](const auto &info) { return info.param.name; });

// An empty list of lines differs from none: HeaderAlone has tasks but no students, PlainScores has
// no tasks at all.
struct SheetCase {
    const char *name;
    std::string text;
    std::optional<std::vector<std::string>> lines;   // "name|points"; none: no tasks
};

class TaskSheetTest : public testing::TestWithParam<SheetCase> {};

TEST_P(TaskSheetTest, ReadsTheHeaderLineAndEveryStudentLine)
{
    const ClassList list = ReadClassListFile(GetParam().text, ',');
    // Has to stop the test on failure, since the comparison at the end dereferences the optional.
    ASSERT_EQ(!list.tasks.empty(), GetParam().lines.has_value());
    // For a sheet without tasks only their absence is checked, not its names and points.
    if (list.tasks.empty())
        return;
    std::vector<std::string> lines;
    for (const Student &student : list.students)
        lines.push_back(student.name + '|' + student.points);
    EXPECT_EQ(lines, *GetParam().lines);
}

// Lines whose fields are all blank are skipped before the header and among the students, but a
// line with either a name or a cell makes a student. In SemicolonWinsOverTab the header has no
// semicolon itself; the one in Carl's line decides for the file, which leaves the header as a
// single field and so without tasks. Names keep their outer blanks here.
INSTANTIATE_TEST_SUITE_P(
    Texts, TaskSheetTest,
    testing::Values(
        SheetCase{"PlainScores", "Name;Punkte\nAnna;12\n", std::nullopt},
        SheetCase{"FirstLineWithFieldsIsTheHeader",
                  "\xEF\xBB\xBF\r\n;\r\n\t \t\r\nName;A1 (5);A2 (5)\r\nAnna;1;2\r\n\r\n;;\r\nBen;3",
                  std::vector<std::string>{"Anna|3", "Ben|3"}},
        SheetCase{"TasksBelowTheFirstLineAreNotRead", "Anna;3\nName;A1 (5)\n", std::nullopt},
        // One separator for the whole file, as a spreadsheet writes it.
        SheetCase{"SemicolonWinsOverTab", "Name\tA1 (5)\tA2 (5)\n Carl ; x \t1,5\t2\n", std::nullopt},
        SheetCase{"TabSeparated", "Name\tA1 (5)\tA2 (5)\n Carl x \t1,5\t2\n",
                  std::vector<std::string>{" Carl x |3,5"}},
        SheetCase{"NameWithoutCells", "Name;A1 (5)\n;4\nAnna\n", std::vector<std::string>{"|4", "Anna|"}},
        SheetCase{"HeaderAlone", "Name;A1 (5)\n", std::vector<std::string>{}},
        SheetCase{"Empty", "", std::nullopt}),
    [](const auto &info) { return info.param.name; });

struct AnalysisCase {
    const char *name;
    std::string text;
    std::vector<std::string> lines;
    // Tenths of a percent, so 497 belongs to the text "49,7 %"; the last entry is the row of the
    // totals.
    std::vector<std::optional<int>> rateTenths;   // the bars' values, row for row
};

class TaskAnalysisTest : public testing::TestWithParam<AnalysisCase> {};

TEST_P(TaskAnalysisTest, AnalysesTheGradedStudents)
{
    // value() throws if the list has no analysis, so each text here needs a header with tasks.
    const TaskAnalysis analysis = GradeClassList(ReadClassListFile(GetParam().text, ','), SixtyKey()).analysis.value();
    EXPECT_EQ(TaskAnalysisLines(analysis), GetParam().lines);
    std::vector<std::optional<int>> tenths;
    for (const TaskRow &row : analysis.rows)
        tenths.push_back(row.rateTenths);
    EXPECT_EQ(tenths, GetParam().rateTenths);
}

const char *const AnalysisHeader = "Aufgabe\tMaximum\tDurchschnitt\tLösungsquote\tVolle Punkte\tNull Punkte";

// An empty cell of a graded student counts as zero points. For A2 in the first case, 20 + 0 + 0 +
// 19,75 over four students is 9,9375, shown as 9,94, and Ben and Carl make the two without points.
// Rates come from the exact values and not from the shown ones: 14,875 of 29,75 is 50,0 %, while
// 14,88 of 29,8 would give 49,9 %. The total of the maxima is likewise rounded after adding, as
// 29,8 + 28,1 + 0,3 would be 58,2. The closing note appears when that total differs from the key's
// maximum.
INSTANTIATE_TEST_SUITE_P(
    Classes, TaskAnalysisTest,
    testing::Values(
        // Dora's empty row and Emil's bad cells are not graded; Greta's "-0" is none.
        AnalysisCase{"FullAndNoPointsAmongTheGraded",
                     "Name;A1 (10);A2 (20);A3 (30);Punkte;Note\nAnna;10;20;30;60;1\nBen;0;0;0\nCarl;10;;15,5\n"
                     "Dora;;;\nEmil;5;x;-3\nGreta;-0;19,75;3,25\n",
                     {AnalysisHeader, "A1\t10,0\t5,00\t50,0 %\t2\t2", "A2\t20,0\t9,94\t49,7 %\t1\t2",
                      "A3\t30,0\t12,19\t40,6 %\t1\t1", "Gesamt\t60,0\t27,13\t45,2 %\t1\t1"},
                     {500, 497, 406, 452}},
        AnalysisCase{"NoneGraded",
                     "Name;A1 (10);A2 (50)\nAnna;;\nBen;11;1\nCarl;1;-1\n",
                     {AnalysisHeader, "A1\t10,0\t-\t-\t0\t0", "A2\t50,0\t-\t-\t0\t0", "Gesamt\t60,0\t-\t-\t0\t0"},
                     {std::nullopt, std::nullopt, std::nullopt}},
        // Anna's 65 points are above the key's 60: not graded, so not analysed.
        AnalysisCase{"TotalAboveTheKeyLeftOut",
                     "Name;A1 (40);A2 (30)\nAnna;40;25\nBen;30;20\n",
                     {AnalysisHeader, "A1\t40,0\t30,00\t75,0 %\t0\t0", "A2\t30,0\t20,00\t66,7 %\t0\t0",
                      "Gesamt\t70,0\t50,00\t71,4 %\t0\t0", "Hinweis\tDie Aufgaben ergeben 70,0 von 60 Punkten."},
                     {750, 667, 714}},
        // Maxima with one decimal rounded half up: 29,75 to 29,8, the sum 58,05 to 58,1.
        AnalysisCase{"QuarterMaximaAndTheirSum",
                     "Name;A1 (29,75);A2 (28,05);A3 (0,25)\nAnna;29,75;28,05;0,25\nBen;0;28;0\n",
                     {AnalysisHeader, "A1\t29,8\t14,88\t50,0 %\t1\t1", "A2\t28,1\t28,03\t99,9 %\t1\t0",
                      "A3\t0,3\t0,13\t50,0 %\t1\t1", "Gesamt\t58,1\t43,03\t74,1 %\t1\t0",
                      "Hinweis\tDie Aufgaben ergeben 58,1 von 60 Punkten."},
                     {500, 999, 500, 741}},
        // Means of 1,005 and 1,585 and a rate of exactly 7,25 %: as doubles
        // all three lie just below and would round down.
        AnalysisCase{"HalfUpAtExactBoundaries",
                     "Name;A1 (8);A2 (52)\nAnna;1,16;2,01\nBen;0;0\n",
                     {AnalysisHeader, "A1\t8,0\t0,58\t7,3 %\t0\t1", "A2\t52,0\t1,01\t1,9 %\t0\t1",
                      "Gesamt\t60,0\t1,59\t2,6 %\t0\t1"},
                     {73, 19, 26}}),
    [](const auto &info) { return info.param.name; });

struct PercentCase {
    const char *name;
    // Digits before and after the separator, so "0" and "13" make 0,13; two empty strings make
    // zero.
    std::string whole;
    std::string fraction;
    int maximum;
    std::optional<std::string> percent;
};

class PercentOfMaximumTest : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentOfMaximumTest, RoundsHalfUpToOneDecimal)
{
    const PercentCase &c = GetParam();
    EXPECT_EQ(PercentOfMaximum(ExactDecimal::OfDigits(c.whole, c.fraction), c.maximum, ','), c.percent);
}

// The typical case is 41,5 of 60, which is 69,166… % and rounds to 69,2. A maximum of zero has no
// share, so the result is empty instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Shares, PercentOfMaximumTest,
    testing::Values(PercentCase{"Typical", "41", "5", 60, "69,2"},
                    PercentCase{"Nothing", "", "", 60, "0,0"},
                    PercentCase{"Everything", "60", "", 60, "100,0"},
                    // 6,25 % exactly, and 0,13 of 2 is 6,5 %: halves go up.
                    PercentCase{"HalfUp", "1", "", 16, "6,3"},
                    PercentCase{"QuarterPoints", "0", "13", 2, "6,5"},
                    PercentCase{"TwoThirds", "2", "", 3, "66,7"},
                    // Task maxima above the key's: the share passes 100 %.
                    PercentCase{"AboveTheMaximum", "70", "", 60, "116,7"},
                    PercentCase{"NoMaximum", "5", "", 0, std::nullopt}),
    [](const auto &info) { return info.param.name; });

} // namespace
} // namespace zensurex
