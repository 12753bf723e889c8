// The control-state rules of the settings page: which option controls are
// enabled and which of the two groups is shown, from the settings as they
// stand. The rules only enable and show; they never change a value.
#pragma once

namespace zensurex {

struct ControlStateInput {
    int markType = 0;                 // rdbMarkType, -1 when none selected
    int calcType = 0;                 // rdbCalcType, -1 when none selected
    bool additionalStepsChecked = false;
    bool maxValueChecked = false;
    bool minValueChecked = false;
};

struct ControlStates {
    bool middleStepsEnabled = false;      // cbxMiddleSteps
    bool additionalStepsEnabled = false;  // cbxAdditionalSteps
    bool onePlusEnabled = false;          // cbxAdditionalSteps_1plus
    bool sixPlusEnabled = false;          // cbxAdditionalSteps_6plus
    bool maxValueEnabled = false;         // edtMaxValue
    bool minValueEnabled = false;         // edtMinValue
    bool middleComboEnabled = false;      // edtMiddle
    bool optionsVisible = false;          // gbxOptions
    bool userDefinedVisible = false;      // gbxUserDefined
};

ControlStates ComputeControlStates(const ControlStateInput &input);

} // namespace zensurex
