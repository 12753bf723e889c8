// Time of evaluating a term overview, the engine's share of a recompute:
// a class of 35 with 15 assessments and a year group of 1,000 with 40, in
// two categories with the 2 : 1 rule, marks with tendencies worth a third,
// now and then absent, empty or unreadable, as a teacher types them.
#include "term_overview.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace zensurex {
namespace {

TermOverview Overview(int students, int assessments)
{
    TermOverview overview;
    overview.tendency = TendencyWorth::Third;
    overview.categories = {{"Schriftlich", Rational(1), 2, Rational(2)},
                           {"Sonstige Leistungen", Rational(1), std::nullopt, Rational(1)}};
    for (int a = 0; a < assessments; ++a)
        overview.assessments.push_back({"L" + std::to_string(a + 1), a % 3 == 0 ? 0 : 1, Rational(1 + a % 2), ""});
    const char *const marks[] = {"1", "1-", "2+", "2", "2-", "3+", "3", "3-", "4+", "4", "4-", "5", "6",
                                 "2-3", "2,3", "fehlt", "", "gut"};
    std::mt19937 random(23);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(marks) - 1);
    for (int s = 0; s < students; ++s) {
        TermStudent student{"Schüler " + std::to_string(s), {}, s % 5 == 0 ? "3" : "", {}};
        for (int a = 0; a < assessments; ++a)
            student.marks.emplace_back(marks[pick(random)]);
        overview.students.push_back(std::move(student));
    }
    return overview;
}

void EvaluateOverview(benchmark::State &state)
{
    const TermOverview overview = Overview(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateTerm(overview, ','));
    state.counters["marks"] = static_cast<double>(state.range(0) * state.range(1));
}
BENCHMARK(EvaluateOverview)->Args({35, 15})->Args({1000, 40})->Unit(benchmark::kMicrosecond);

// The names of a year group checked for near matches, as when a test joins.
void NearNamesOfAYearGroup(benchmark::State &state)
{
    std::vector<std::string> names;
    for (int s = 0; s < 1000; ++s)
        names.push_back("Müller" + std::to_string(s % 97) + ", Jürgen" + std::to_string(s));
    for (auto _ : state)
        benchmark::DoNotOptimize(NearlyMatchingNames(names));
}
BENCHMARK(NearNamesOfAYearGroup)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

BENCHMARK_MAIN();
