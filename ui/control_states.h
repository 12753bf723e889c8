// The control-state rules of the settings page: which option controls are
// enabled and which of the groups beside them is shown, from the settings as they
// stand. The rules only enable and show; they never change a value.
#pragma once

#include "key_settings.h"

namespace zensurex {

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
    bool percentKeyVisible = false;       // gbxPercentKey
    bool schemeEnabled = false;           // rdbMarkType; a printed percentage key fixes the scale
};

ControlStates ComputeControlStates(const KeySettings &settings);

} // namespace zensurex
