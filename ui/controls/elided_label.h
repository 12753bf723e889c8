// A label of one line whose width never widens its window: a text wider
// than the label ends in "…" and shows whole in the tool tip. The text
// itself, as a screen reader reads it, stays whole.
#pragma once

#include <QLabel>

namespace zensurex {

class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The text as painted: whole, or as much as fits and "…".
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

} // namespace zensurex
