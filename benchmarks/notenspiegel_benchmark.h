// The Notenspiegel benchmarks' start: a key of 51 grades for 100 points,
// then the Notenspiegel shown beside the main window.
#pragma once

#include "notenspiegel.h"
#include "window_benchmark.h"

namespace zensurex {

inline int RunNotenspiegelBenchmarks(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, [](MainWindow &form) -> QWidget * {
        form.edtMaxPoints->setValue(100);
        form.rdbMarkType->setItemIndex(3);   // 1.0, 1.1, ... 6.0: 51 grades
        form.rdbCalcType->setItemIndex(0);
        form.Calculate();
        form.ShowNotenspiegel();
        return form.findChild<NotenspiegelWindow *>();
    });
}

} // namespace zensurex
