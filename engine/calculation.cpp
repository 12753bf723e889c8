/*
 * Turns the settings into a KeyResult in stages: checks that may refuse, a distribution that fills
 * the ranges, and a report written from those ranges. Refusals and a missing grade scale end up as
 * messages, an EngineError thrown on the way as the result's error. The report lines are added
 * after the try block, so ranges stored before an error still get theirs.
 */
#include "calculation.h"

#include "distribution.h"
#include "engine_error.h"
#include "grade_scale.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zensurex {
namespace {

// Distribution::None has no heading; the empty string leaves just the two leading blanks in the
// report's second line.
std::string KindHeading(const KeySettings &settings)
{
    switch (settings.distribution) {
    case Distribution::Equal:
        return "Gleichverteilte Notenkalkulation...";
    case Distribution::Anchored:
        return "Notenkalkulation mit Note " + settings.gradeAtHalfShown + " bei 50%...";
    case Distribution::UserDefined:
        return "Benutzerdefinierte Verteilung";
    case Distribution::PercentKey:
        return PercentKeyHeading(settings.percentTemplate);
    case Distribution::None:
        break;
    }
    return {};
}

void Distribute(const KeySettings &settings, const UserTable &table, const PercentTable &percents,
                KeyResult &result)
{
    if (settings.distribution == Distribution::None)
        return;
    const std::optional<GradeScale> scale = BuildGradeScale(WithTemplateScale(settings));
    // A missing scale is told as a message, not as an error. passedChecks is already set by then,
    // so the report keeps its heading without any ranges below it.
    if (!scale) {
        result.messages.push_back(NoSchemeText);
        return;
    }
    if (settings.distribution == Distribution::PercentKey)
        DistributePercentKey(settings, percents, *scale, result);
    else
        DistributePoints(settings, table, *scale, result);
}

// A percentage key gives no grade rather than being too small, and its
// percentages are checked before anything changes.
std::optional<std::string> RefusalOf(const KeySettings &settings, const PercentTable &percents)
{
    if (settings.distribution == Distribution::PercentKey)
        return PercentKeyFault(settings, percents);
    if (IsMaxPointsTooSmall(settings))
        return "Die maximale Punktzahl ist für Ihre Einstellungen zu klein gewählt!";
    return std::nullopt;
}

} // namespace

KeyResult CalculateKey(const KeySettings &settings, const UserTable &table, const PercentTable &percents)
{
    KeyResult result;
    try {
        // Comes before RefusalOf, so the checks there work with at least one point.
        if (settings.maxPoints < 1) {
            result.messages.push_back("Sie haben eine ungültige maximale Punktzahl eingegeben!");
            return result;
        }
        if (std::optional<std::string> refusal = RefusalOf(settings, percents)) {
            result.messages.push_back(std::move(*refusal));
            return result;
        }
        // Set between the checks and the distribution: an EngineError thrown by the checks leaves
        // the report empty, one thrown while distributing keeps the heading.
        result.passedChecks = true;
        result.report = {"", "  " + KindHeading(settings), ""};
        result.ranges.reserve(GradeScale::Capacity);
        Distribute(settings, table, percents, result);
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
    // The line starts as blanks of its final length, and the texts are copied over them: 2 blanks,
    // 3 places for the label, 3 blanks, from, 3 for " - ", to. With "10" and "12" that is 15
    // characters. The copies do not check bounds, so a label text must not exceed three
    // characters.
    std::string line(2 + 3 + 3 + range.fromText.size() + 3 + range.toText.size(), ' ');
    char *out = line.data() + 2;
    out = std::copy(range.label.text().begin(), range.label.text().end(), out) + 3;
    out = std::copy(range.fromText.begin(), range.fromText.end(), out);
    out = std::copy_n(" - ", 3, out);
    std::copy(range.toText.begin(), range.toText.end(), out);
    if (!range.reachable)
        line += std::string(" (") + UnreachableText + ")";
    return line;
}

} // namespace zensurex
