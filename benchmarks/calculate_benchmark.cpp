// Time of one calculation: the key's ranges with their texts, the report
// lines and the messages, as the window and zensurex-calc receive them.
#include "calculation.h"
#include "user_table.h"

#include <benchmark/benchmark.h>

namespace zensurex {
namespace {

// Each capture below hands over one combination of distribution and scheme, and its text is
// written into both half-grade fields before anything is calculated. The user table is built from
// those finished settings ahead of the loop, so only CalculateKey and the check of its messages
// are timed. The row count of the last calculation goes out as a counter.
void RunCalculate(benchmark::State &state, KeySettings settings, const char *gradeAtHalf)
{
    settings.gradeAtHalf = settings.gradeAtHalfShown = gradeAtHalf;
    const UserTable table = TableRows(PrefillUserTable(settings).ranges);   // read by the user-defined kind only
    std::size_t ranges = 0;
    for (auto _ : state) {
        const KeyResult result = CalculateKey(settings, table);
        benchmark::DoNotOptimize(result.report.data());
        // A message counts as a failed run. SkipWithError does not leave the loop by itself, so
        // the break is needed; if the first pass fails, the counter stays 0.
        if (!result.messages.empty()) {
            state.SkipWithError(result.messages.front().c_str());
            break;
        }
        ranges = result.ranges.size();
    }
    state.counters["rows"] = static_cast<double>(ranges);
}

// The commas inside the braces survive the macro because it passes its remaining arguments on
// unchanged.
BENCHMARK_CAPTURE(RunCalculate, Tenths_Equal,
                  KeySettings{.maxPoints = 100, .distribution = Distribution::Equal, .scheme = Scheme::Tenths}, "3.5");
BENCHMARK_CAPTURE(RunCalculate, Tenths_Anchored,
                  KeySettings{.maxPoints = 100, .distribution = Distribution::Anchored, .scheme = Scheme::Tenths},
                  "4.0");
BENCHMARK_CAPTURE(RunCalculate, Tenths_UserDefined,
                  KeySettings{.maxPoints = 100, .distribution = Distribution::UserDefined, .scheme = Scheme::Tenths},
                  "3.5");
BENCHMARK_CAPTURE(RunCalculate, School22_Equal,
                  KeySettings{.maxPoints = 100, .distribution = Distribution::Equal, .scheme = Scheme::SchoolGrades,
                              .intermediateGrades = true, .plusMinusGrades = true, .onePlus = true, .sixPlus = true},
                  "4+ ");
BENCHMARK_CAPTURE(RunCalculate, School22_Anchored,
                  KeySettings{.maxPoints = 100, .distribution = Distribution::Anchored,
                              .scheme = Scheme::SchoolGrades, .intermediateGrades = true, .plusMinusGrades = true,
                              .onePlus = true, .sixPlus = true},
                  "4+ ");

} // namespace
} // namespace zensurex

BENCHMARK_MAIN();
