// Time of grading a class against a key: the 51-row tenths key with 1,000
// scores as a spreadsheet pastes them, a class with points per task after
// one edited cell, and the check of a key for two billion points.
#include "calculation.h"
#include "class_grading.h"
#include "class_list_columns.h"
#include "class_results.h"
#include "task_scores.h"
#include "user_table.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace zensurex {
namespace {

GradeKey TenthsKey()
{
    const KeySettings settings{.maxPoints = 100, .distribution = Distribution::Equal, .scheme = Scheme::Tenths};
    return ReadGradeKey(TableRows(CalculateKey(settings, {}).ranges), 100, Scheme::Tenths, ',');
}

std::string PastedScores(int count)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> quarterPoints(0, 400);
    std::string text = "Name\tPunkte\r\n";
    for (int i = 0; i < count; ++i) {
        const int quarters = quarterPoints(random);
        text += "Schüler " + std::to_string(i) + '\t' + std::to_string(quarters / 4) + ',' +
                std::to_string(quarters % 4 * 25) + "\r\n";
    }
    return text;
}

void GradeThousandScores(benchmark::State &state)
{
    const GradeKey key = TenthsKey();
    const std::string text = PastedScores(1000);
    for (auto _ : state) {
        const ClassResults results = EvaluateClass(key, ParseScoreLines(text));
        benchmark::DoNotOptimize(ClassResultLines(key, results));
    }
    state.counters["rows"] = static_cast<double>(key.rows.size());
}
BENCHMARK(GradeThousandScores);

// The same without reading the text: the window grades its grid's cells.
void GradeThousandReadScores(benchmark::State &state)
{
    const GradeKey key = TenthsKey();
    const std::vector<ScoreLine> scores = ParseScoreLines(PastedScores(1000));
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateClass(key, scores));
}
BENCHMARK(GradeThousandReadScores);

// A class of students x tasks in quarter points, read as the window holds
// it; the maxima stay below the key's 100, so that every student is graded.
ClassList QuarterPointList(int students, int tasks)
{
    std::mt19937 random(17);
    const int maximum = 100 / tasks - 1;   // and three quarters
    std::string text = "Name";
    for (int task = 1; task <= tasks; ++task)
        text += "\tA" + std::to_string(task) + " (" + std::to_string(maximum) + ",75)";
    text += "\n";
    for (int student = 0; student < students; ++student) {
        text += "Schüler " + std::to_string(student);
        for (int task = 0; task < tasks; ++task) {
            const int quarters = std::uniform_int_distribution<int>(0, 4 * maximum + 3)(random);
            text += '\t' + std::to_string(quarters / 4) + ',' + std::to_string(quarters % 4 * 25);
        }
        text += '\n';
    }
    return ReadClassListFile(text, ',');
}

// One cell edited in the window: its row rescored, the class graded and the tasks analysed again.
void RegradeAfterTaskCellEdit(benchmark::State &state)
{
    const GradeKey key = TenthsKey();
    ClassList list = QuarterPointList(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<std::string> cells;
    for (std::size_t task = 0; task < list.tasks.size(); ++task)
        cells.push_back(task % 2 ? "1,25" : "0,5");
    std::vector<TaskScore> scores = ScoreStudents(list);
    for (auto _ : state) {
        Student &edited = list.students.front();
        edited.cells = cells;
        edited.points = StudentPoints(list.tasks, edited.cells, ',');
        scores.front() = ScoreStudent(list.tasks, edited.cells);
        benchmark::DoNotOptimize(GradeClassList(list, key, scores));
    }
}
BENCHMARK(RegradeAfterTaskCellEdit)->Args({35, 12})->Args({1000, 30})->Unit(benchmark::kMicrosecond);

void CheckTwoBillionPointKey(benchmark::State &state)
{
    // Six equal bands, each leaving the half point below the next band open.
    constexpr long long maxPoints = 2000000000;
    std::vector<GradeRowText> rows;
    for (int grade = 1; grade <= 6; ++grade) {
        const long long from = (6 - grade) * (maxPoints / 6);
        const long long to = grade == 1 ? maxPoints : from + maxPoints / 6 - 1;
        rows.push_back({std::to_string(grade), std::to_string(from), std::to_string(to) + ",0"});
    }
    const GradeKey key = ReadGradeKey(rows, maxPoints, Scheme::SchoolGrades, ',');
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckKey(key));
}
BENCHMARK(CheckTwoBillionPointKey);

} // namespace
} // namespace zensurex

BENCHMARK_MAIN();
