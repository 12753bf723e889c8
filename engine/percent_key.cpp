/*
 * Turns percentages into bounds, counting in hundredths of a percent and in half points so that no
 * fraction is lost before the bounds are written. PercentKeyFault checks a table against the
 * scale; DistributePercentKey relies on that check, since it takes one entry per grade without
 * looking at the table's length. Both get the table from KeyPercents, so a printed key never reads
 * the user's own.
 */
#include "percent_key.h"

#include "number_text.h"

#include <algorithm>
#include <cstdint>

namespace zensurex {
namespace {

// Read by grade position, so each table needs an entry for every grade of the scale that
// WithTemplateScale sets, falling from grade to grade down to 0.
constexpr const char *IhkPercents[] = {"92", "81", "67", "50", "30", "0"};
constexpr const char *UpperSchoolPercents[] = {"95", "90", "85", "80", "75", "70", "65", "60",
                                               "55", "50", "45", "40", "33", "27", "20", "0"};

PercentTable PrintedPercents(PercentTemplate percentTemplate)
{
    if (percentTemplate == PercentTemplate::Ihk)
        return {std::begin(IhkPercents), std::end(IhkPercents)};
    return {std::begin(UpperSchoolPercents), std::end(UpperSchoolPercents)};
}

// The result is a reference, either to own or to a static table: for the user's key it lives no
// longer than own does.
const PercentTable &KeyPercents(const KeySettings &settings, const PercentTable &own)
{
    if (settings.percentTemplate == PercentTemplate::Own)
        return own;
    static const PercentTable ihk = PrintedPercents(PercentTemplate::Ihk);
    static const PercentTable upperSchool = PrintedPercents(PercentTemplate::UpperSchool);
    return settings.percentTemplate == PercentTemplate::Ihk ? ihk : upperSchool;
}

std::string GradeText(const GradeScale &scale, int position)
{
    return "Note " + scale.at(position).str();
}

// The lowest score in half points that reaches hundredths of a percent of
// the maximum: the next half point up, or the nearest with halves up.
std::int64_t LowerHalfPoints(int hundredths, int maxPoints, bool roundNearest)
{
    // hundredths % of M in half points is hundredths * M / 5000.
    const std::int64_t scaled = static_cast<std::int64_t>(hundredths) * maxPoints;
    // The division cuts off, so adding 4999 first rounds up and adding 2500 rounds to the nearest.
    // 33,33 % of 50 points is 3333 * 50 = 166650, which gives 34 half points (17,0) or, to the
    // nearest, 33 (16,5).
    return (scaled + (roundNearest ? 2500 : 4999)) / 5000;
}

} // namespace

std::optional<int> ReadPercent(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, last - first + 1);
    const std::size_t wholeEnd = SkipDigits(text, 0);
    // The search can end past the whole digits or find nothing; the minimum holds it to wholeEnd.
    // "007" then has one significant digit and "000" none, and the limit of three keeps hundredths
    // far inside an int.
    const std::size_t significant = std::min(text.find_first_not_of('0'), wholeEnd);
    if (wholeEnd == 0 || wholeEnd - significant > 3)
        return std::nullopt;
    int hundredths = 0;
    for (std::size_t i = significant; i < wholeEnd; ++i)
        hundredths = hundredths * 10 + (text[i] - '0');
    hundredths *= 100;
    if (wholeEnd < text.size()) {
        if (text[wholeEnd] != ',' && text[wholeEnd] != '.')
            return std::nullopt;
        const std::string_view decimals = text.substr(wholeEnd + 1);
        if (decimals.empty() || decimals.size() > 2 || SkipDigits(decimals, 0) != decimals.size())
            return std::nullopt;
        // A single decimal stands for tenths: "12,5" gives 1200 + 50, "12,05" gives 1200 + 5.
        hundredths += (decimals[0] - '0') * 10 + (decimals.size() == 2 ? decimals[1] - '0' : 0);
    }
    // Three whole digits reach 999, so the upper limit is tested here: "100,00" passes, "100,01"
    // does not.
    if (hundredths > 10000)
        return std::nullopt;
    return hundredths;
}

std::string FormatPercent(int hundredths, char decimalSeparator)
{
    std::string text = std::to_string(hundredths / 100);
    const int decimals = hundredths % 100;
    if (decimals != 0) {
        text += decimalSeparator;
        text += static_cast<char>('0' + decimals / 10);
        // The tenths digit is written even when it is 0, the hundredths digit only when it is not:
        // 8305 becomes "83,05", 1250 becomes "12,5".
        if (decimals % 10 != 0)
            text += static_cast<char>('0' + decimals % 10);
    }
    return text;
}

KeySettings WithTemplateScale(KeySettings settings)
{
    if (settings.distribution != Distribution::PercentKey || settings.percentTemplate == PercentTemplate::Own)
        return settings;
    settings.scheme = settings.percentTemplate == PercentTemplate::Ihk ? Scheme::SchoolGrades
                                                                       : Scheme::UpperSchoolPoints;
    // Cleared so that no option can add grades for which the printed table has no percentage.
    settings.intermediateGrades = settings.plusMinusGrades = settings.onePlus = settings.sixPlus = false;
    return settings;
}

std::vector<PercentRow> PercentRows(KeySettings settings)
{
    // The template keeps its table while another kind is chosen; with the
    // chosen kind's scale a printed key would run past its own percentages.
    settings.distribution = Distribution::PercentKey;
    const std::optional<GradeScale> scale = BuildGradeScale(WithTemplateScale(settings));
    if (!scale)
        return {};
    const int count = scale->count();
    std::vector<PercentRow> rows;
    rows.reserve(count);
    if (settings.percentTemplate != PercentTemplate::Own) {
        // The empty table is only a placeholder: with a printed template KeyPercents returns a
        // static table, so the reference outlives this statement.
        const PercentTable &printed = KeyPercents(settings, {});
        for (int i = 1; i <= count; ++i)
            rows.push_back({scale->at(i), printed[i - 1]});
        return rows;
    }
    // With 6 grades the best gets (100000 + 6) / 12 = 8333, shown as "83,33", and the worst 6 / 12
    // = 0, which PercentKeyFault demands of it.
    for (int i = 1; i <= count; ++i) {
        // 100 % * (count - i) / count, to hundredths, halves up.
        const int hundredths = (20000 * (count - i) + count) / (2 * count);
        rows.push_back({scale->at(i), FormatPercent(hundredths, settings.decimalSeparator)});
    }
    return rows;
}

std::optional<std::string> PercentKeyFault(const KeySettings &settings, const PercentTable &own)
{
    const std::optional<GradeScale> scale = BuildGradeScale(WithTemplateScale(settings));
    if (!scale)
        return std::nullopt;
    const PercentTable &percents = KeyPercents(settings, own);
    const int count = scale->count();
    // Only a table that is too long is refused here. One that is too short goes on to the loop,
    // which names the first grade without a percentage.
    if (static_cast<int>(percents.size()) > count)
        return "Die Prozenttabelle hat " + std::to_string(percents.size()) + " Zeilen, die Notenskala "
               + std::to_string(count) + " Noten";
    // One above the highest value ReadPercent returns, so that the best grade may start at 100 %.
    int better = 10001;
    for (int i = 1; i <= count; ++i) {
        const std::optional<int> percent =
            i <= static_cast<int>(percents.size()) ? ReadPercent(percents[i - 1]) : std::nullopt;
        if (!percent)
            return "Prozentwert für " + GradeText(*scale, i) + " ist keine gültige Zahl";
        if (*percent >= better)
            return "Die Prozentwerte müssen von Note zu Note fallen (" + GradeText(*scale, i) + ")";
        better = *percent;
    }
    // After the loop this is the worst grade's percentage; above 0 it would leave the lowest
    // scores without a grade.
    if (better != 0)
        return "Die schlechteste Note beginnt bei 0 % (" + GradeText(*scale, count) + ")";
    return std::nullopt;
}

// Works from the best grade down, each band ending half a point below the lower bound of the one
// before, so that the bands neither overlap nor leave a gap. With 100 points the IHK key gives 92
// to 100, then 81 to 91,5.
void DistributePercentKey(const KeySettings &settings, const PercentTable &own, const GradeScale &scale,
                          KeyResult &result)
{
    const PercentTable &percents = KeyPercents(settings, own);
    RangeWriter write(result.ranges, settings.decimalSeparator);
    const std::int64_t top = 2 * static_cast<std::int64_t>(settings.maxPoints);
    std::int64_t upper = top;   // of the grade being written, in half points
    for (int i = 1; i <= scale.count(); ++i) {
        const int hundredths = ReadPercent(percents[i - 1]).value_or(0);
        const std::int64_t lower = LowerHalfPoints(hundredths, settings.maxPoints, settings.roundNearest);
        // With few points two percentages can meet in one half point, and the second grade's band
        // is empty. For 5 points 90 % and 85 % both round up to 9 half points: the second has
        // lower 9 and upper 8, and upper stays 8 for the next grade.
        write(scale.at(i), lower / 2.0, upper / 2.0, lower <= upper);
        upper = lower - 1;
    }
}

std::string PercentKeyHeading(PercentTemplate percentTemplate)
{
    switch (percentTemplate) {
    case PercentTemplate::Ihk:
        return "Prozentschlüssel IHK";
    case PercentTemplate::UpperSchool:
        return "Prozentschlüssel Oberstufe";
    case PercentTemplate::Own:
        break;
    }
    return "Prozentschlüssel";
}

} // namespace zensurex
