// F5 to a filled table: Calculate on the real window until the
// result table has painted its rows, offscreen, with 51 rows of tenths.
// Run by scripts/bench.
#include "program.h"
#include "main_window.h"

#include <QApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace zensurex {
namespace {

// Counts the paints of the result table's cells.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void CalculateAndPaint(benchmark::State &state, int calcType)
{
    MainWindow &form = *mainWindow;
    form.edtMaxPoints->setValue(100);
    form.rdbMarkType->setItemIndex(3);   // 1.0, 1.1, ... 6.0: 51 grades
    form.rdbCalcType->setItemIndex(calcType);
    form.Calculate();   // the result page comes to the front once
    QCoreApplication::processEvents();
    PaintCounter counter(form.tblResult->viewport());
    for (auto _ : state) {
        const int before = counter.paints;
        form.Calculate();
        // What the message loop does next: the layout and the paint.
        while (counter.paints == before)
            QCoreApplication::processEvents();
    }
    state.counters["rows"] = form.tblResult->rowCount() - 1;
    if (form.tblResult->rowCount() != 52)
        state.SkipWithError("the table does not hold 51 grades");
}

BENCHMARK_CAPTURE(CalculateAndPaint, Tenths_Equal, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateAndPaint, Tenths_UserDefined, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Paints as soon as the loop is idle, not at the platform's next frame
    // (5 ms by default), which would hide the program's own time.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QTemporaryDir settings;   // the window's start and close touch no real settings
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    zensurex::InitialiseApplication(app);
    zensurex::CreateForms();
    zensurex::mainWindow->show();
    if (!QTest::qWaitForWindowExposed(zensurex::mainWindow))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zensurex::mainWindow->hide();   // leaves without saving
    zensurex::DestroyForms();
    return 0;
}
