// The main window's result page: the key's table, a notice above it, the
// line that points to the Notenspiegel, and the hidden report the printout
// and the text copy take their lines from. The window makes it when it is
// first needed, not at the program's start.
#pragma once

#include "ui_result_page.h"

#include <QWidget>

namespace zensurex {

class ResultPage : public QWidget, public Ui::ResultPage {
    Q_OBJECT

public:
    // Made inside parent, so that it takes the parent's font as it is made.
    explicit ResultPage(QWidget *parent);
};

} // namespace zensurex
