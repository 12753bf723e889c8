/*
 * Turns one KeySettings value into the flags for the page in a single pass, keeping nothing
 * between calls. Flags build on earlier ones, so the order of assignments matters: schemeEnabled
 * feeds middleStepsEnabled, which feeds additionalStepsEnabled and then the two plus flags.
 */
#include "control_states.h"

namespace zensurex {

ControlStates ComputeControlStates(const KeySettings &settings)
{
    ControlStates states;
    // PercentKey leaves the scheme open only with the Own template; any other template also
    // switches off the four step flags below.
    states.schemeEnabled = settings.distribution != Distribution::PercentKey
                           || settings.percentTemplate == PercentTemplate::Own;
    states.middleStepsEnabled = states.schemeEnabled && settings.scheme == Scheme::SchoolGrades;
    states.additionalStepsEnabled = states.middleStepsEnabled;
    states.onePlusEnabled = settings.plusMinusGrades && states.additionalStepsEnabled;
    states.sixPlusEnabled = states.onePlusEnabled;
    states.maxValueEnabled = settings.bonusPoints.has_value();
    states.minValueEnabled = settings.minimumPoints.has_value();
    states.middleComboEnabled = settings.distribution == Distribution::Anchored;
    // Also with no kind chosen.
    states.optionsVisible =
        settings.distribution != Distribution::UserDefined && settings.distribution != Distribution::PercentKey;
    states.userDefinedVisible = settings.distribution == Distribution::UserDefined;
    states.percentKeyVisible = settings.distribution == Distribution::PercentKey;
    return states;
}

} // namespace zensurex
