// The forms' spin edit: an integer field without bounds. Typing accepts
// digits, "+", "-" and the decimal separator; the value is the whole
// number in the text, 0 for any other text; arrows and spin buttons add
// or subtract 1.
#pragma once

#include <QAbstractSpinBox>

namespace zensurex {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    int value() const;
    // Writes the number as text; changed() follows when the text differs.
    void setValue(int value);
    void stepBy(int steps) override;

signals:
    void changed();        // the text changed, by typing, stepping or setValue
    void enterPressed();   // Enter or the keypad's Enter

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zensurex
