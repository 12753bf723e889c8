// A class pasted into the Notenspiegel until the list has painted its
// grades again: 40 and 1,000 students, offscreen, graded by the 51-row
// tenths key. Run by scripts/bench.
#include "main_window.h"
#include "notenspiegel.h"
#include "program.h"

#include <QApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <random>

namespace zensurex {
namespace {

// Counts the paints of a widget.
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
    MainWindow &form = *mainWindow;
    NotenspiegelWindow &window = *form.findChild<NotenspiegelWindow *>();
    const QString text = PastedClass(static_cast<int>(state.range(0)));
    PaintCounter counter(window.tblScores->viewport());
    for (auto _ : state) {
        state.PauseTiming();
        window.SetRows({});
        QCoreApplication::processEvents();
        const int before = counter.paints;
        state.ResumeTiming();
        window.PasteText(text);
        // What the message loop does next: the layout and the paint.
        while (counter.paints == before)
            QCoreApplication::processEvents();
    }
    state.counters["students"] = static_cast<double>(window.ClassList().filledRows().size());
    if (window.ClassList().filledRows().value(0).grade.isEmpty())
        state.SkipWithError("the list was not graded");
}

BENCHMARK(PasteAndPaint)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Paints as soon as the loop is idle, not at the platform's next frame.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QTemporaryDir settings;   // the window's start and close touch no real settings
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    zensurex::InitialiseApplication(app);
    zensurex::CreateForms();
    zensurex::MainWindow &form = *zensurex::mainWindow;
    form.edtMaxPoints->setValue(100);
    form.rdbMarkType->setItemIndex(3);   // 1.0, 1.1, ... 6.0: 51 grades
    form.rdbCalcType->setItemIndex(0);
    form.show();
    form.Calculate();
    form.ShowNotenspiegel();
    auto *window = form.findChild<zensurex::NotenspiegelWindow *>();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window->setWindowModified(false);
    form.hide();   // leaves without saving
    zensurex::DestroyForms();
    return 0;
}
