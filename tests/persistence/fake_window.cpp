/*
 * Holds the controls' values in memory and runs the matching handlers when a radio group, a check
 * box or the maximum points really change, logging them in order. shown() and show() move the
 * whole state at once, without handlers. The maximum points live as text and are converted on the
 * way in and out. Construction installs the object in settingsWindow and destruction puts the
 * earlier pointer back, so nested windows must go in reverse order.
 */
#include "fake_window.h"

#include "number_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zensurex {

FakeWindow::FakeWindow() : previous_(settingsWindow)
{
    for (int slot = 1; slot <= 10; ++slot)
        favoriteItems[slot - 1].caption = std::to_string(slot);
    settingsWindow = this;
}

FakeWindow::~FakeWindow()
{
    settingsWindow = previous_;
}

Shown FakeWindow::shown() const
{
    Shown values = values_;
    // SetIntegerValue changes just the text, so the copy in values_ can be stale.
    values.maxPoints = IntegerValue(IntegerField::MaxPoints);
    return values;
}

void FakeWindow::show(const Shown &values)
{
    values_ = values;
    maxPointsText = std::to_string(values.maxPoints);
}

int FakeWindow::IntegerValue(IntegerField field) const
{
    switch (field) {
    case IntegerField::MaxPoints: return WholeNumberOrZero(maxPointsText);
    case IntegerField::CalcType: return values_.calcType;
    case IntegerField::MarkType: return values_.markType;
    case IntegerField::WindowHeight: return values_.height;
    case IntegerField::WindowWidth: return values_.width;
    case IntegerField::MaxValue: return values_.maxValue;
    case IntegerField::MinValue: return values_.minValue;
    case IntegerField::PercentTemplate: return values_.percentTemplate;
    }
    return 0;
}

void FakeWindow::SetIntegerValue(IntegerField field, int value)
{
    switch (field) {
    case IntegerField::MaxPoints:
        // The comparison is between texts: "060" set to 60 is rewritten and runs the handler.
        if (std::to_string(value) != maxPointsText) {
            maxPointsText = std::to_string(value);
            UpdateControlStates();
        }
        break;
    case IntegerField::CalcType: SelectRadio(values_.calcType, value, 3); break;
    case IntegerField::MarkType: SelectRadio(values_.markType, value, 3); break;
    case IntegerField::WindowHeight: values_.height = value; break;
    case IntegerField::WindowWidth: values_.width = value; break;
    case IntegerField::MaxValue: values_.maxValue = value; break;
    case IntegerField::MinValue: values_.minValue = value; break;
    // Out of range falls back to 0, not to the nearest value: 5 gives 0.
    case IntegerField::PercentTemplate: values_.percentTemplate = value >= 0 && value <= 2 ? value : 0; break;
    }
}

// The window's own scale has as many grades as the list the test last set
// directly; a list for another scale is left out.
void FakeWindow::SetOwnPercents(const std::vector<std::string> &percents)
{
    if (percents.size() == values_.ownPercents.size())
        values_.ownPercents = percents;
}

void FakeWindow::SelectRadio(int &selected, int value, int last)
{
    // With last at 3, 7 becomes 3 and -5 becomes -1. The -1 is stored as no selection but runs no
    // handler.
    const int index = std::clamp(value, -1, last);
    if (index == selected)
        return;
    selected = index;
    if (index >= 0)
        SchemeOrDistributionChanged();
}

bool FakeWindow::IsChecked(CheckBox box) const
{
    return values_.checks[static_cast<size_t>(box)];
}

void FakeWindow::SetChecked(CheckBox box, bool checked)
{
    bool &state = values_.checks[static_cast<size_t>(box)];
    if (state == checked)
        return;
    state = checked;
    UpdateControlStates();
}

void FakeWindow::SchemeOrDistributionChanged()
{
    log.push_back("SchemeOrDistributionChanged");
    UpdateControlStates();
}

void FakeWindow::UpdateControlStates()
{
    log.push_back("UpdateControlStates");
    // The last step of the rules refills the combo's list and takes its text.
    values_.middleGradeText = comboText;
}

void FakeWindow::SetFavoriteItem(int slot, const std::string &caption, const std::string &hint, bool visible)
{
    // ASSERT_TRUE returns from this function alone: a bad slot writes nothing and the caller goes
    // on.
    ASSERT_TRUE(slot >= 1 && slot <= 10) << slot;
    favoriteItems[slot - 1] = {caption, hint, visible};
}

std::optional<std::string> FakeWindow::AskText(const std::string &caption, const std::string &prompt,
                                               const std::string &defaultText)
{
    prompts.push_back({caption, prompt, defaultText});
    // With no answer queued, the test fails but the caller sees a cancel. The prompt is already
    // recorded.
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt;
        return std::nullopt;
    }
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace zensurex
