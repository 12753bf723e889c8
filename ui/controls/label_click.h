// Lets a plain label act as a link: a left-button click on it (pressed and
// released over the label) raises clicked(), as a link label's click event.
#pragma once

#include <QObject>

class QLabel;

namespace zensurex {

class LabelClick : public QObject {
    Q_OBJECT

public:
    // Watches the label and lives as long as it.
    explicit LabelClick(QLabel *label);

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *label_;
    bool pressed_ = false;
};

} // namespace zensurex
