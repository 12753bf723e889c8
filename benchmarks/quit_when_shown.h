// Start-up benchmarks: once the window's first frame is painted (the loop
// is free again after its first paint event), prints the CLOCK_MONOTONIC
// time in nanoseconds, which benchmarks/startup_runs.py measures to, and
// ends the message loop; a run covers process start to the shown window.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>

class QuitWhenShown : public QObject {
public:
    explicit QuitWhenShown(QObject *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *window, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            window->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                // steady_clock is CLOCK_MONOTONIC, the clock of Python's monotonic_ns.
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};
