// What the window benchmarks share: the real main window on the offscreen
// platform, painting as soon as the loop is idle, and a count of paints.
#pragma once

#include "main_window.h"
#include "program.h"

#include <QApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>

namespace zensurex {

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

// The main window the benchmarks run on, the one top-level MainWindow.
inline MainWindow &BenchedWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<MainWindow *>(window))
            return *main;
    }
    qFatal("no main window");
}

// Shows the main window, lets prepare set it up and name the window to
// wait for, runs the registered benchmarks and leaves without saving.
inline int RunWindowBenchmarks(int argc, char **argv, const std::function<QWidget *(MainWindow &)> &prepare)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Paints as soon as the loop is idle, not at the platform's next frame
    // (5 ms by default), which would hide the program's own time.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QTemporaryDir settings;   // the window's start and close touch no real settings
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    InitialiseApplication(app);
    const Forms forms;
    forms.mainWindow().show();
    QWidget *shown = prepare(forms.mainWindow());
    if (!shown || !QTest::qWaitForWindowExposed(shown))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (QWidget *window : QApplication::topLevelWidgets())
        window->setWindowModified(false);
    forms.mainWindow().hide();
    return 0;
}

} // namespace zensurex
