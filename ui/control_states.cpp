#include "control_states.h"

namespace zensurex {

ControlStates ComputeControlStates(const ControlStateInput &input)
{
    ControlStates states;
    states.middleStepsEnabled = input.markType == 0;
    states.additionalStepsEnabled = input.markType == 0;
    states.onePlusEnabled = input.additionalStepsChecked && states.additionalStepsEnabled;
    states.sixPlusEnabled = states.onePlusEnabled;
    states.maxValueEnabled = input.maxValueChecked;
    states.minValueEnabled = input.minValueChecked;
    states.middleComboEnabled = input.calcType == 1;
    states.optionsVisible = input.calcType < 2;   // also with no kind selected (-1)
    states.userDefinedVisible = input.calcType == 2;
    return states;
}

} // namespace zensurex
