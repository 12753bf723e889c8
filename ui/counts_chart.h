// The Notenspiegel's bar chart on screen, drawn by the same code as on the
// printed page, so that both show the same picture.
#pragma once

#include "notenspiegel_page.h"

#include <QWidget>

namespace zensurex {

class CountsChart : public QWidget {
    Q_OBJECT

public:
    explicit CountsChart(QWidget *parent = nullptr);

    const QList<GradeCount> &counts() const { return counts_; }
    // Repaints, and tells assistive tools the counts in words.
    void setCounts(const QList<GradeCount> &counts);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<GradeCount> counts_;
};

} // namespace zensurex
