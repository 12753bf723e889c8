// Time of grading a class against a key: the 51-row tenths key with 1,000
// scores as a spreadsheet pastes them, and the check of a key for two
// billion points.
#include "calculation.h"
#include "class_results.h"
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

void CheckTwoBillionPointKey(benchmark::State &state)
{
    // Six equal bands, each leaving the half point below the next band open.
    GradeKey key;
    key.maxPoints = 2000000000;
    for (int grade = 1; grade <= 6; ++grade) {
        const long long from = (6 - grade) * (key.maxPoints / 6LL);
        const long long to = grade == 1 ? key.maxPoints : from + key.maxPoints / 6LL - 1;
        key.rows.push_back({std::to_string(grade), std::to_string(from), std::to_string(to) + ",0"});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckKey(key));
}
BENCHMARK(CheckTwoBillionPointKey);

} // namespace
} // namespace zensurex

BENCHMARK_MAIN();
