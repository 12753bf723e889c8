// One typed mark changed in the term overview to its recomputed means, the
// repainted table and the window's modified marker: 35 students with 15
// assessments and 1,000 with 40, offscreen. Run by scripts/bench.
#include "term_window.h"
#include "window_benchmark.h"

#include <random>

namespace zensurex {
namespace {

// Typed marks with tendencies in two categories, every cell filled.
TermOverview FilledOverview(int students, int assessments)
{
    TermOverview overview = NewTermOverview();
    for (int i = 0; i < assessments; ++i)
        overview.assessments.push_back({"Leistung " + std::to_string(i + 1), i % 2, Rational(1), ""});
    const char *const marks[] = {"1", "1-", "2+", "2", "2-", "3+", "3", "3-", "4+", "4", "5", "6"};
    std::mt19937 random(17);
    std::uniform_int_distribution<std::size_t> mark(0, std::size(marks) - 1);
    for (int i = 0; i < students; ++i) {
        TermStudent &student = overview.students.emplace_back();
        student.name = "Schüler " + std::to_string(i + 1);
        for (int j = 0; j < assessments; ++j)
            student.marks.emplace_back(marks[mark(random)]);
    }
    return overview;
}

void ChangeOneMark(benchmark::State &state)
{
    TermWindow &window = BenchedWindow().TermOverviewWindow();
    TermModel &model = window.Model();
    model.SetOverview(FilledOverview(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    const QModelIndex cell = model.index(0, model.AssessmentColumn(0));
    const QModelIndex mean = model.index(0, model.MeanColumn());
    window.tblTerm->scrollTo(mean);
    QCoreApplication::processEvents();
    PaintCounter paints(window.tblTerm->viewport());
    bool better = false;
    for (auto _ : state) {
        better = !better;
        model.setData(cell, better ? QStringLiteral("1") : QStringLiteral("6"), Qt::EditRole);
        window.tblTerm->viewport()->repaint();
        // The title's modified marker, looked at once the change is shown.
        QCoreApplication::processEvents();
    }
    state.counters["students"] = model.rowCount();
    if (paints.paints < static_cast<int>(state.iterations()))
        state.SkipWithError("the table was not repainted");
}

BENCHMARK(ChangeOneMark)->Args({35, 15})->Args({1000, 40})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

int main(int argc, char **argv)
{
    return zensurex::RunWindowBenchmarks(argc, argv, [](zensurex::MainWindow &form) -> QWidget * {
        form.ShowTermOverview();
        return &form.TermOverviewWindow();
    });
}
