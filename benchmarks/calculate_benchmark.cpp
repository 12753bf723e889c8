// Time of one Calculate into the in-memory window services, report lines
// and both grids included.
#include "calculation.h"
#include "memory_services.h"
#include "user_table.h"

#include <benchmark/benchmark.h>

namespace zensurex {
namespace {

void RunCalculate(benchmark::State &state, GradingSettings settings, const char *gradeAtHalf)
{
    MemoryServices services;
    services.settings = settings;
    services.middleGradeText = services.middleComboText = gradeAtHalf;
    ResetResultTable(services);
    PrefillUserTable(services);   // read by the user-defined kind only
    for (auto _ : state) {
        Calculate(services, settings.maxPoints);
        benchmark::DoNotOptimize(services.reportLines.data());
    }
    if (!services.messages.empty())
        state.SkipWithError(services.messages.front().c_str());
    state.counters["rows"] = services.RowCount(Grid::Result) - 1;
}

BENCHMARK_CAPTURE(RunCalculate, Tenths_Equal, GradingSettings{.maxPoints = 100, .calcType = 0, .markType = 3}, "3.5");
BENCHMARK_CAPTURE(RunCalculate, Tenths_Anchored, GradingSettings{.maxPoints = 100, .calcType = 1, .markType = 3},
                  "4.0");
BENCHMARK_CAPTURE(RunCalculate, Tenths_UserDefined, GradingSettings{.maxPoints = 100, .calcType = 2, .markType = 3},
                  "3.5");
BENCHMARK_CAPTURE(RunCalculate, School22_Equal,
                  GradingSettings{.maxPoints = 100, .calcType = 0, .markType = 0, .middleSteps = true,
                                  .additionalSteps = true, .onePlus = true, .sixPlus = true},
                  "4+ ");
BENCHMARK_CAPTURE(RunCalculate, School22_Anchored,
                  GradingSettings{.maxPoints = 100, .calcType = 1, .markType = 0, .middleSteps = true,
                                  .additionalSteps = true, .onePlus = true, .sixPlus = true},
                  "4+ ");

} // namespace
} // namespace zensurex

BENCHMARK_MAIN();
