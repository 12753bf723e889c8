// A test file opened until the Notenspiegel has painted its class, saved,
// and what a recovery copy costs the window thread: 35 students with 12
// tasks and 1,000 with 30, offscreen, graded by the 51-row tenths key.
// Run by scripts/bench.
#include "notenspiegel_benchmark.h"

#include "recovery_writer.h"
#include "test_document_controller.h"
#include "test_file.h"

#include <QTemporaryDir>

#include <random>

namespace zensurex {
namespace {

// The window's key with a class of quarter points in every task.
TestDocument ClassTest(MainWindow &form, int students, int tasks)
{
    TestDocument test;
    test.key = form.ShownKey();
    test.keyRows = form.ResultRows();
    test.report = form.ReportLines();
    const int maximum = 400 / tasks;   // quarter points; the tasks share 100 points
    const std::string fraction[] = {"", "25", "5", "75"};
    for (int task = 0; task < tasks; ++task) {
        test.classList.tasks.push_back({"A" + std::to_string(task + 1),
                                        ExactDecimal::OfDigits(std::to_string(maximum / 4), fraction[maximum % 4]),
                                        static_cast<std::size_t>(task)});
    }
    std::mt19937 random(17);
    std::uniform_int_distribution<int> quarterPoints(0, maximum);
    for (int i = 0; i < students; ++i) {
        Student student{"Schüler " + std::to_string(i), {}, {}};
        for (int task = 0; task < tasks; ++task) {
            const int quarters = quarterPoints(random);
            student.cells.push_back(std::to_string(quarters / 4) + ',' + fraction[quarters % 4]);
        }
        test.classList.students.push_back(std::move(student));
        test.grades.emplace_back();
    }
    return test;
}

class TestFile {
public:
    TestFile(MainWindow &form, const benchmark::State &state)
        : file_(folder_.filePath(QStringLiteral("probe.arbeit")))
    {
        WriteTestFile(file_, ClassTest(form, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
        // Saved once by the window, with the grades it shows: opened again, it is unchanged.
        form.TestDocument().OpenFile(file_);
        QCoreApplication::processEvents();
        form.TestDocument().SaveTest();
    }
    const QString &name() const { return file_; }

private:
    QTemporaryDir folder_;
    QString file_;
};

void OpenAndPaint(benchmark::State &state)
{
    MainWindow &form = BenchedWindow();
    const TestFile file(form, state);
    NotenspiegelWindow &window = form.Notenspiegel();
    PaintCounter counter(window.tblScores->viewport());
    for (auto _ : state) {
        const int before = counter.paints;
        form.TestDocument().OpenFile(file.name());
        while (counter.paints == before)
            QCoreApplication::processEvents();
    }
    if (window.ClassList().classList().students.empty())
        state.SkipWithError("the class was not opened");
}

void Save(benchmark::State &state)
{
    MainWindow &form = BenchedWindow();
    const TestFile file(form, state);
    for (auto _ : state)
        form.TestDocument().SaveTest();
}

// What the window thread spends on a copy: the test as the windows hold
// it, as text, handed to the writer's thread.
void RecoveryCopyOnTheWindowThread(benchmark::State &state)
{
    MainWindow &form = BenchedWindow();
    const TestFile file(form, state);
    RecoveryWriter writer;
    for (auto _ : state)
        writer.write(QByteArray::fromStdString(WriteTestDocument(form.TestDocument().Current())), file.name());
    writer.finish();
}

BENCHMARK(OpenAndPaint)->Args({35, 12})->Args({1000, 30})->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Args({35, 12})->Args({1000, 30})->Unit(benchmark::kMillisecond);
BENCHMARK(RecoveryCopyOnTheWindowThread)->Args({35, 12})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

int main(int argc, char **argv)
{
    return zensurex::RunNotenspiegelBenchmarks(argc, argv);
}
