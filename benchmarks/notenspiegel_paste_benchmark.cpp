// A class pasted into the Notenspiegel until the list has painted its
// grades again: 40 and 1,000 students, offscreen, graded by the 51-row
// tenths key. Run by scripts/bench.
#include "notenspiegel_benchmark.h"

#include <random>

namespace zensurex {
namespace {

QString PastedClass(int students)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> quarterPoints(0, 400);
    QString text = QStringLiteral("Name\tPunkte\r\n");
    for (int i = 0; i < students; ++i) {
        const int quarters = quarterPoints(random);
        text += QStringLiteral("Schüler %1\t%2,%3\r\n").arg(i).arg(quarters / 4).arg(quarters % 4 * 25);
    }
    return text;
}

void PasteAndPaint(benchmark::State &state)
{
    MainWindow &form = BenchedWindow();
    NotenspiegelWindow &window = *form.findChild<NotenspiegelWindow *>();
    const QString text = PastedClass(static_cast<int>(state.range(0)));
    PaintCounter counter(window.tblScores->viewport());
    for (auto _ : state) {
        state.PauseTiming();
        window.SetList({});
        QCoreApplication::processEvents();
        const int before = counter.paints;
        state.ResumeTiming();
        window.PasteText(text);
        // What the message loop does next: the layout and the paint.
        while (counter.paints == before)
            QCoreApplication::processEvents();
    }
    state.counters["students"] = static_cast<double>(window.ClassList().filledRows().size());
    if (window.ClassList().filledRows().empty() || window.ClassList().filledRows().front().grade.empty())
        state.SkipWithError("the list was not graded");
}

BENCHMARK(PasteAndPaint)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

int main(int argc, char **argv)
{
    return zensurex::RunNotenspiegelBenchmarks(argc, argv);
}
