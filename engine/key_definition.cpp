/*
 * Converts between the key as the window holds it and the settings a calculation reads. SettingsOf
 * drops the number of a bonus or minimum that is off, so going there and back through DefinitionOf
 * does not restore it.
 */
#include "key_definition.h"

namespace zensurex {

KeySettings SettingsOf(const KeyDefinition &key, char decimalSeparator)
{
    KeySettings settings;
    settings.maxPoints = key.maxPoints;
    settings.distribution = DistributionFromIndex(key.distribution);
    settings.scheme = SchemeFromIndex(key.scheme);
    settings.intermediateGrades = key.intermediateGrades;
    settings.plusMinusGrades = key.plusMinusGrades;
    settings.onePlus = key.onePlus;
    settings.sixPlus = key.sixPlus;
    if (key.bonusOn)
        settings.bonusPoints = key.bonusPoints;
    if (key.minimumOn)
        settings.minimumPoints = key.minimumPoints;
    // Both copies start with the same text; DefinitionOf reads back only the shown one.
    settings.gradeAtHalf = settings.gradeAtHalfShown = key.gradeAtHalf;
    settings.decimalSeparator = decimalSeparator;
    settings.percentTemplate = PercentTemplateFromIndex(key.percentTemplate);
    settings.roundNearest = key.roundNearest;
    return settings;
}

KeyDefinition DefinitionOf(const KeySettings &settings)
{
    KeyDefinition key;
    key.maxPoints = settings.maxPoints;
    key.distribution = static_cast<int>(settings.distribution);
    key.scheme = static_cast<int>(settings.scheme);
    key.intermediateGrades = settings.intermediateGrades;
    key.plusMinusGrades = settings.plusMinusGrades;
    key.onePlus = settings.onePlus;
    key.sixPlus = settings.sixPlus;
    key.bonusOn = settings.bonusPoints.has_value();
    // The key is still fresh here, so value_or falls back on its default: 25 points typed but
    // switched off come back as 10.
    key.bonusPoints = settings.bonusPoints.value_or(key.bonusPoints);
    key.minimumOn = settings.minimumPoints.has_value();
    key.minimumPoints = settings.minimumPoints.value_or(key.minimumPoints);
    key.gradeAtHalf = settings.gradeAtHalfShown;
    key.percentTemplate = static_cast<int>(settings.percentTemplate);
    key.roundNearest = settings.roundNearest;
    return key;
}

} // namespace zensurex
