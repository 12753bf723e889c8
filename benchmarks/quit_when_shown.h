// Start-up benchmarks: ends the message loop once a window has painted
// itself for the first time, so that a run measures process start to the
// first shown window.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class QuitWhenShown : public QObject {
public:
    explicit QuitWhenShown(QObject *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
