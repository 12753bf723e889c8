// Time to lay out a full result table (51 grades and the header) on a
// recording canvas at 600 dpi. Run by hand; not a test.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "memory_grid.h"
#include "print_grid.h"
#include "recording_canvas.h"

using namespace zensurex;

static void PrintGrid52Rows(benchmark::State &state)
{
    const MemoryGrid grid(52);
    for (auto _ : state) {
        RecordingCanvas canvas({600, 600, 100, 100});
        PrintGrid(QStringLiteral("Notenkalkulation"), grid, 50, 50, 1.0, canvas);
        benchmark::DoNotOptimize(canvas.rects.data());
    }
}
BENCHMARK(PrintGrid52Rows);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
