// One task cell typed into the Notenspiegel until its regraded class is
// shown, and the class graded again through the list alone: 35 students
// with 12 tasks and 1,000 with 30, offscreen, graded by the 51-row tenths
// key. Run by scripts/bench.
#include "notenspiegel_benchmark.h"

#include <random>

namespace zensurex {
namespace {

// Quarter points as the window reads them.
QString QuarterPointsText(int quarters)
{
    return QStringLiteral("%1,%2").arg(quarters / 4).arg(quarters % 4 * 25);
}

// The tasks share the key's 100 points in quarter points.
int MaximumQuarters(int tasks)
{
    return 400 / tasks;
}

// A student a line with a name and every task's points.
void FillClass(NotenspiegelWindow &window, int students, int tasks)
{
    const int maximum = MaximumQuarters(tasks);
    const std::string fraction[] = {"", "25", "5", "75"};
    std::vector<TaskEdit> edits;
    for (int task = 0; task < tasks; ++task) {
        edits.push_back({"A" + std::to_string(task + 1),
                         ExactDecimal::OfDigits(std::to_string(maximum / 4), fraction[maximum % 4]), std::nullopt});
    }
    window.SetList({});
    window.ClassList().setTasks(edits);
    std::mt19937 random(17);
    std::uniform_int_distribution<int> quarterPoints(0, maximum);
    QString text;
    for (int i = 0; i < students; ++i) {
        text += QStringLiteral("Schüler %1").arg(i);
        for (int task = 0; task < tasks; ++task) {
            text += u'\t' + QuarterPointsText(quarterPoints(random));
        }
        text += QStringLiteral("\r\n");
    }
    window.tblScores->setCurrentIndex(window.ClassList().index(0, 0));
    window.PasteText(text);
}

void EditTaskCell(benchmark::State &state)
{
    MainWindow &form = BenchedWindow();
    NotenspiegelWindow &window = *form.findChild<NotenspiegelWindow *>();
    FillClass(window, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QCoreApplication::processEvents();
    ClassListModel &list = window.ClassList();
    // The first student's last task between 0 and the maximum: a grade that changes.
    const int row = 0;
    const QModelIndex cell = list.index(row, static_cast<int>(state.range(1)));
    const QModelIndex grade = list.index(row, list.gradeColumn());
    // In view with its grade, so that the regrade is painted.
    window.tblScores->scrollTo(grade);
    const QString maximum = QuarterPointsText(MaximumQuarters(static_cast<int>(state.range(1))));
    // From 0 to the maximum and back moves the total past a grade's bounds.
    list.setData(cell, QStringLiteral("0"), Qt::EditRole);
    for (int settle = 0; settle < 10; ++settle)
        QCoreApplication::processEvents();
    bool full = false;
    for (auto _ : state) {
        full = !full;
        const QString before = grade.data().toString();
        list.setData(cell, full ? maximum : QStringLiteral("0"), Qt::EditRole);
        // The queued regrade, then what the loop does next: the paint.
        while (grade.data().toString() == before)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    state.counters["students"] = static_cast<double>(list.filledRows().size());
    if (!window.Analysis())
        state.SkipWithError("the tasks were not analysed");
}

BENCHMARK(EditTaskCell)->Args({35, 12})->Args({1000, 30})->Unit(benchmark::kMillisecond);

// Every student graded, the tasks analysed and the results shown, nothing typed.
void RegradeClass(benchmark::State &state)
{
    MainWindow &form = BenchedWindow();
    NotenspiegelWindow &window = *form.findChild<NotenspiegelWindow *>();
    FillClass(window, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.Regrade();
    if (!window.Analysis())
        state.SkipWithError("the tasks were not analysed");
}

BENCHMARK(RegradeClass)->Args({35, 12})->Args({1000, 30})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

int main(int argc, char **argv)
{
    return zensurex::RunNotenspiegelBenchmarks(argc, argv);
}
