// F5 to a filled table: Calculate on the real window until the
// result table has painted its rows, offscreen, with 51 rows of tenths.
// Run by scripts/bench.
#include "result_page.h"
#include "window_benchmark.h"

namespace zensurex {
namespace {

void CalculateAndPaint(benchmark::State &state, int calcType)
{
    MainWindow &form = BenchedWindow();
    form.edtMaxPoints->setValue(100);
    form.rdbMarkType->setItemIndex(3);   // 1.0, 1.1, ... 6.0: 51 grades
    form.rdbCalcType->setItemIndex(calcType);
    form.Calculate();   // the result page comes to the front once
    QCoreApplication::processEvents();
    PaintCounter counter(form.Result().tblResult->viewport());
    for (auto _ : state) {
        const int before = counter.paints;
        form.Calculate();
        // What the message loop does next: the layout and the paint.
        while (counter.paints == before)
            QCoreApplication::processEvents();
    }
    state.counters["rows"] = form.Result().tblResult->rowCount() - 1;
    if (form.Result().tblResult->rowCount() != 52)
        state.SkipWithError("the table does not hold 51 grades");
}

BENCHMARK_CAPTURE(CalculateAndPaint, Tenths_Equal, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateAndPaint, Tenths_UserDefined, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

int main(int argc, char **argv)
{
    return zensurex::RunWindowBenchmarks(argc, argv, [](zensurex::MainWindow &window) { return &window; });
}
