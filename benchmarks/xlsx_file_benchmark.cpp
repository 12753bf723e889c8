// A class list saved as an .xlsx workbook, from the table to the file in
// its place: 35 students with 12 tasks and 1,000 with 30. Run by scripts/bench.
#include "xlsx_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace zensurex {
namespace {

SheetTable ClassTable(int students, int tasks)
{
    SheetTable table{QStringLiteral("Klassenliste"), {QStringLiteral("Name")}, {}};
    for (int task = 1; task <= tasks; ++task)
        table.header << QStringLiteral("A%1 (10)").arg(task);
    table.header << QStringLiteral("Punkte") << QStringLiteral("Note");
    // The fixed seed draws the same sequence of points on each run, so timings of separate runs
    // compare the same table.
    std::mt19937 random(17);
    std::uniform_int_distribution<int> quarterPoints(0, 40);
    for (int i = 0; i < students; ++i) {
        std::vector<SheetCell> &row = table.rows.emplace_back();
        row.push_back(QStringLiteral("Schüler %1").arg(i));
        double total = 0;
        for (int task = 0; task < tasks; ++task) {
            // Whole numbers from 0 to 40 become quarter points from 0 to 10, the maximum in the
            // headings: 27 gives 6.75. Quarters are exact in binary, so the running total gathers
            // no rounding error.
            const double points = quarterPoints(random) / 4.0;
            total += points;
            row.push_back(points);
        }
        row.push_back(total);
        row.push_back(QStringLiteral("2-"));
    }
    return table;
}

void Save(benchmark::State &state)
{
    // Table and folder are made before the loop, so the timing covers WriteXlsxFile alone.
    // range(0) is the first number in Args, the students, and range(1) the second, the tasks.
    const std::vector<SheetTable> sheets{ClassTable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))};
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Klasse.xlsx"));
    for (auto _ : state)
        WriteXlsxFile(file, sheets);
}
BENCHMARK(Save)->Args({35, 12})->Args({1000, 30})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

BENCHMARK_MAIN();
