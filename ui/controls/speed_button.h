// The forms' flat speed button: picture one pixel from the left edge, the
// caption beside it, a raised frame only while the pointer is over it.
#pragma once

#include <QToolButton>

namespace zensurex {

class SpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit SpeedButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zensurex
