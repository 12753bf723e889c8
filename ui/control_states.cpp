#include "control_states.h"

namespace zensurex {

ControlStates ComputeControlStates(const KeySettings &settings)
{
    ControlStates states;
    states.middleStepsEnabled = settings.scheme == Scheme::SchoolGrades;
    states.additionalStepsEnabled = settings.scheme == Scheme::SchoolGrades;
    states.onePlusEnabled = settings.plusMinusGrades && states.additionalStepsEnabled;
    states.sixPlusEnabled = states.onePlusEnabled;
    states.maxValueEnabled = settings.bonusPoints.has_value();
    states.minValueEnabled = settings.minimumPoints.has_value();
    states.middleComboEnabled = settings.distribution == Distribution::Anchored;
    // Also with no kind chosen.
    states.optionsVisible = settings.distribution != Distribution::UserDefined;
    states.userDefinedVisible = settings.distribution == Distribution::UserDefined;
    return states;
}

} // namespace zensurex
