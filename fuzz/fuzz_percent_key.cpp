// zensurex-calc's percentage table file and the percentages read from it:
// no more grades than lines, each percentage read as its digits say and
// written back the same, and the key's lower bounds the least half points
// that reach each percentage.
#include "calculation.h"
#include "check.h"
#include "percent_key.h"
#include "settings_bytes.h"
#include "table_file.h"

#include <string>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

// Digits, then at most one separator with one or two decimals; 0 to 100.
std::optional<int> ExactPercent(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::size_t i = 0;
    long long hundredths = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        hundredths = std::min(hundredths * 10 + (text[i] - '0'), 1000000LL);
    if (i == 0)
        return std::nullopt;
    hundredths *= 100;
    if (i < text.size()) {
        if (text[i] != ',' && text[i] != '.')
            return std::nullopt;
        const std::string_view decimals = text.substr(i + 1);
        if (decimals.empty() || decimals.size() > 2)
            return std::nullopt;
        int scale = 10;
        for (char c : decimals) {
            if (c < '0' || c > '9')
                return std::nullopt;
            hundredths += (c - '0') * scale;
            scale /= 10;
        }
    }
    if (hundredths > 10000)
        return std::nullopt;
    return static_cast<int>(hundredths);
}

// Whether half points h are the lowest score of a percentage of the maximum:
// the least that reaches it, or with nearest rounding the nearest, halves up.
bool IsLowerBound(std::int64_t h, int hundredths, int maxPoints, bool nearest)
{
    // h half points are h / (2 M) of the maximum, that is h * 5000 / M hundredths.
    const std::int64_t target = static_cast<std::int64_t>(hundredths) * maxPoints;
    if (nearest)
        return (2 * h - 1) * 2500 <= target && target < (2 * h + 1) * 2500;
    return h * 5000 >= target && (h - 1) * 5000 < target;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    const KeySettings settings = SettingsOf(input, Distribution::PercentKey);
    const std::string_view bytes = input.Rest();

    const PercentTable percents = PercentsOfBytes(bytes);
    Require(percents.size() <= LineCount(bytes), "no more percentages than lines");
    for (const std::string &percent : percents) {
        Require(percent.find_first_of("\t\n") == std::string::npos, "a percentage is the text after the last TAB");
        const std::optional<int> read = ReadPercent(percent);
        Require(read == ExactPercent(percent), "ReadPercent reads the digits as written", percent);
        if (read)
            Require(ReadPercent(FormatPercent(*read, settings.decimalSeparator)) == read,
                    "a percentage written reads back the same", percent);
    }

    const KeyResult result = CalculateKey(settings, {}, percents);
    Require(!result.error, "a percentage key raises no error", result.error.value_or(""));
    const KeySettings used = WithTemplateScale(settings);
    if (!result.passedChecks || used.scheme == Scheme::None)
        return 0;
    const std::vector<PercentRow> printed = PercentRows(used);
    Require(!result.ranges.empty(), "a key that passed the checks has ranges");
    std::int64_t upper = 2 * static_cast<std::int64_t>(settings.maxPoints);
    for (std::size_t i = 0; i < result.ranges.size(); ++i) {
        const GradeRange &range = result.ranges[i];
        const std::string &typed = settings.percentTemplate == PercentTemplate::Own ? percents.at(i) : printed.at(i).percent;
        const std::optional<int> percent = ExactPercent(typed);
        Require(percent.has_value(), "a key without fault has every percentage");
        const auto lower = static_cast<std::int64_t>(range.from * 2);
        Require(range.from * 2 == static_cast<double>(lower) && range.to * 2 == static_cast<double>(upper),
                "each grade ends half a point below the one before", typed);
        Require(IsLowerBound(lower, *percent, settings.maxPoints, settings.roundNearest),
                "the lower bound is the half point the percentage reaches", typed);
        Require(range.reachable == (lower <= upper), "a grade without a half point is not reachable");
        upper = lower - 1;
    }
    Require(result.ranges.back().from == 0, "the worst grade starts at 0");
    return 0;
}
