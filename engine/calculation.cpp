#include "calculation.h"

#include "distribution.h"
#include "engine_error.h"
#include "grade_scale.h"

#include <algorithm>

namespace zensurex {
namespace {

std::string KindHeading(const KeySettings &settings)
{
    switch (settings.distribution) {
    case Distribution::Equal:
        return "Gleichverteilte Notenkalkulation...";
    case Distribution::Anchored:
        return "Notenkalkulation mit Note " + settings.gradeAtHalfShown + " bei 50%...";
    case Distribution::UserDefined:
        return "Benutzerdefinierte Verteilung";
    case Distribution::None:
        break;
    }
    return {};
}

void Distribute(const KeySettings &settings, const UserTable &table, KeyResult &result)
{
    if (settings.distribution == Distribution::None)
        return;
    const std::optional<GradeScale> scale = BuildGradeScale(settings);
    if (!scale) {
        result.messages.push_back(NoSchemeText);
        return;
    }
    DistributePoints(settings, table, *scale, result);
}

} // namespace

KeyResult CalculateKey(const KeySettings &settings, const UserTable &table)
{
    KeyResult result;
    try {
        if (settings.maxPoints < 1) {
            result.messages.push_back("Sie haben eine ungültige maximale Punktzahl eingegeben!");
            return result;
        }
        if (IsMaxPointsTooSmall(settings)) {
            result.messages.push_back("Die maximale Punktzahl ist für Ihre Einstellungen zu klein gewählt!");
            return result;
        }
        result.passedChecks = true;
        result.report = {"", "  " + KindHeading(settings), ""};
        result.ranges.reserve(GradeScale::Capacity);
        Distribute(settings, table, result);
    } catch (const EngineError &error) {
        result.error = error.what();
    }
    if (result.passedChecks) {
        result.report.reserve(result.report.size() + result.ranges.size());
        for (const GradeRange &range : result.ranges)
            result.report.push_back(ReportLine(range));
    }
    return result;
}

std::string ReportLine(const GradeRange &range)
{
    std::string line(2 + 3 + 3 + range.fromText.size() + 3 + range.toText.size(), ' ');
    char *out = line.data() + 2;
    out = std::copy(range.label.text().begin(), range.label.text().end(), out) + 3;
    out = std::copy(range.fromText.begin(), range.fromText.end(), out);
    out = std::copy_n(" - ", 3, out);
    std::copy(range.toText.begin(), range.toText.end(), out);
    return line;
}

} // namespace zensurex
