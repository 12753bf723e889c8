/*
 * A spin box whose only store is the text of its line edit: value() parses it on each call,
 * setValue() writes it, and changed() follows every change of text, typed or set by the program.
 */
#include "spin_edit.h"

#include "number_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <climits>

namespace zensurex {

SpinEdit::SpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

int SpinEdit::value() const
{
    return WholeNumberOrZero(text().toStdString());
}

void SpinEdit::setValue(int value)
{
    lineEdit()->setText(QString::number(value));
}

void SpinEdit::stepBy(int steps)
{
    // Stops at the ends of the integer range instead of wrapping round.
    const long long next = static_cast<long long>(value()) + steps;
    // At 2147483647 a step up gives 2147483648 in long long and is clamped back to INT_MAX.
    setValue(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
    selectAll();
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    const QString separator = QLocale().decimalPoint();
    // Checks characters, not form, so empty text and a lone sign pass while the user is still
    // typing.
    const bool typeable = std::all_of(input.cbegin(), input.cend(), [&](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator.contains(c);
    });
    return typeable ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted and not passed on, so Return does not also reach the parent widgets.
        event->accept();
        emit enterPressed();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

} // namespace zensurex
