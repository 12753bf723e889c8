/*
 * Wires an editable combo box so that user input reaches edited() while replaceItems() can swap
 * the list unnoticed.
 */
#include "grade_combo.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

namespace zensurex {
namespace {

// Limits typing only: a longer text set by the program is kept whole.
class TypedLengthValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return input.size() <= GradeCombo::MaxTypedLength ? Acceptable : Invalid;
    }
};

} // namespace

GradeCombo::GradeCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setValidator(new TypedLengthValidator(this));
    auto *completer = new QCompleter(model(), this);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    setCompleter(completer);
    // textEdited and textActivated fire for user actions only, unlike textChanged, which would
    // also report setEditText().
    connect(lineEdit(), &QLineEdit::textEdited, this, &GradeCombo::edited);
    connect(this, &QComboBox::textActivated, this, &GradeCombo::edited);
}

void GradeCombo::replaceItems(const QStringList &items)
{
    // clear() empties the edit field and addItems() may select the first entry, so the text is
    // saved first and put back last, all with signals blocked.
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    setEditText(text);
}

} // namespace zensurex
