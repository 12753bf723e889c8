/*
 * Gives access to the window's settings by field instead of by control. Three lookup functions
 * translate an enumerator into its control; the integer accessors try two of them in turn before
 * they go to the percent template and the window size. The other methods mostly pass values
 * between the form and std types, texts as UTF-8.
 */
#include "form_settings.h"

#include "message_box.h"
#include "outer_size.h"
#include "main_window.h"

#include <QAction>

namespace zensurex {

namespace {

// Null means that the field belongs to another kind of control, and the integer accessors then try
// the next.
SpinEdit *SpinEditOf(const MainWindow &form, IntegerField field)
{
    switch (field) {
    case IntegerField::MaxPoints: return form.edtMaxPoints;
    case IntegerField::MaxValue: return form.edtMaxValue;
    case IntegerField::MinValue: return form.edtMinValue;
    default: return nullptr;
    }
}

RadioGroup *RadioGroupOf(const MainWindow &form, IntegerField field)
{
    switch (field) {
    case IntegerField::CalcType: return form.rdbCalcType;
    case IntegerField::MarkType: return form.rdbMarkType;
    default: return nullptr;
    }
}

// Each CheckBox value passed in needs a case here, since IsChecked and SetChecked use the control
// directly.
QCheckBox *CheckBoxOf(const MainWindow &form, CheckBox box)
{
    switch (box) {
    case CheckBox::MiddleSteps: return form.cbxMiddleSteps;
    case CheckBox::AdditionalSteps: return form.cbxAdditionalSteps;
    case CheckBox::AdditionalSteps1Plus: return form.cbxAdditionalSteps_1plus;
    case CheckBox::AdditionalSteps6Plus: return form.cbxAdditionalSteps_6plus;
    case CheckBox::MaxValue: return form.cbxMaxValue;
    case CheckBox::MinValue: return form.cbxMinValue;
    case CheckBox::RoundNearest: return form.cbxRoundNearest;
    }
    return nullptr;
}

} // namespace

FormSettings::FormSettings(MainWindow &form) : form_(form), outerSize_(new OuterSize(&form)) {}

FormSettings::~FormSettings()
{
    // Clears the pointer only while it names this object, so that another one set meanwhile stays
    // in place.
    if (settingsWindow == this)
        settingsWindow = nullptr;
}

int FormSettings::IntegerValue(IntegerField field) const
{
    if (const SpinEdit *edit = SpinEditOf(form_, field))
        return edit->value();
    if (const RadioGroup *group = RadioGroupOf(form_, field))
        return group->itemIndex();
    if (field == IntegerField::PercentTemplate)
        return form_.cmbPercentTemplate->currentIndex();
    // What is left is taken as a window dimension: a field matched by nothing above and other than
    // WindowHeight reads as the width.
    const QSize outer = outerSize_->size();
    return field == IntegerField::WindowHeight ? outer.height() : outer.width();
}

void FormSettings::SetIntegerValue(IntegerField field, int value)
{
    // The template index is checked: with 5 templates 4 is kept, while 5 or -1 selects the first.
    // A window dimension is requested together with the present value of the other, so at 800 by
    // 600 a WindowHeight of 700 asks for 800 by 700.
    if (SpinEdit *edit = SpinEditOf(form_, field))
        edit->setValue(value);
    else if (RadioGroup *group = RadioGroupOf(form_, field))
        group->setItemIndex(value);
    else if (field == IntegerField::PercentTemplate)
        form_.cmbPercentTemplate->setCurrentIndex(value >= 0 && value < form_.cmbPercentTemplate->count() ? value : 0);
    else if (field == IntegerField::WindowHeight)
        outerSize_->request({outerSize_->size().width(), value});
    else
        outerSize_->request({value, outerSize_->size().height()});
}

bool FormSettings::IsChecked(CheckBox box) const
{
    return CheckBoxOf(form_, box)->isChecked();
}

void FormSettings::SetChecked(CheckBox box, bool checked)
{
    CheckBoxOf(form_, box)->setChecked(checked);
}

std::vector<std::string> FormSettings::OwnPercents() const
{
    return form_.OwnPercents();
}

void FormSettings::SetOwnPercents(const std::vector<std::string> &percents)
{
    form_.SetOwnPercents(percents);
}

std::string FormSettings::MiddleGradeText() const
{
    return form_.MiddleGradeText.toStdString();
}

void FormSettings::SetMiddleGradeText(const std::string &text)
{
    // Leaves the combo box as it is; SetMiddleComboText changes that text.
    form_.MiddleGradeText = QString::fromStdString(text);
}

std::string FormSettings::MiddleComboText() const
{
    return form_.edtMiddle->currentText().toStdString();
}

void FormSettings::SetMiddleComboText(const std::string &text)
{
    // Replaces the text in the edit line without adding it to the list.
    form_.edtMiddle->setEditText(QString::fromStdString(text));
}

double FormSettings::PrintSize() const
{
    return form_.PrintSize;
}

void FormSettings::SetPrintSize(double value)
{
    form_.PrintSize = value;
}

std::string FormSettings::PdfFolder() const
{
    return form_.PdfFolder.toStdString();
}

void FormSettings::SetPdfFolder(const std::string &folder)
{
    form_.PdfFolder = QString::fromStdString(folder);
}

void FormSettings::UpdateControlStates()
{
    // None of the setters above makes this call itself, so whoever sets values asks for it
    // separately.
    form_.UpdateControlStates();
}

void FormSettings::SetFavoriteItem(int slot, const std::string &caption, const std::string &hint, bool visible)
{
    // The action is found by its object name: slot 3 means mniFavoriteItem3. It is used at once,
    // so the form must have an action for the slot.
    QAction *item = form_.findChild<QAction *>(QStringLiteral("mniFavoriteItem%1").arg(slot));
    item->setText(QString::fromStdString(caption));
    item->setStatusTip(QString::fromStdString(hint));
    item->setVisible(visible);
}

void FormSettings::SetNoItemsVisible(bool visible)
{
    form_.mniNoItems->setVisible(visible);
}

std::optional<std::string> FormSettings::AskText(const std::string &caption, const std::string &prompt,
                                                 const std::string &defaultText)
{
    const std::optional<QString> answer = ShowInputBox(QString::fromStdString(caption), QString::fromStdString(prompt),
                                                       QString::fromStdString(defaultText));
    // Keeps a missing answer apart from an empty one, which is returned as an empty string.
    if (!answer)
        return std::nullopt;
    return answer->toStdString();
}

void FormSettings::ShowMessage(const std::string &text)
{
    ShowInformation(QString::fromStdString(text));
}

} // namespace zensurex
