// zensurex-calc's user-defined table file: a row per line, "Von" before the
// first TAB and "Bis" after it, and the key calculated from any such table
// either ends in an error box or gives every grade a range in half points,
// reporting only cells that are no number or negative.
#include "calculation.h"
#include "check.h"
#include "exact_reference.h"
#include "grade_scale.h"
#include "settings_bytes.h"
#include "table_file.h"
#include "text_lines.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

bool IsHalfPoint(double value)
{
    return std::isfinite(value) && value >= 0 && value * 2 == std::trunc(value * 2);
}

bool Says(const KeyResult &result, const std::string &message)
{
    return std::find(result.messages.begin(), result.messages.end(), message) != result.messages.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    const KeySettings settings = SettingsOf(input, Distribution::UserDefined);
    const std::string_view text = input.Rest();

    const UserTable table = TableOfText(text);
    const std::vector<std::string_view> lines = SplitLines(text);
    Require(table.size() == lines.size() && table.size() <= LineCount(text), "a row per line");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const GradeRowText &row = table[i];
        Require(row.label.empty() && row.from.find('\t') == std::string::npos, "Von ends at the first TAB");
        const bool tab = lines[i].find('\t') != std::string_view::npos;
        Require((tab ? row.from + '\t' + row.to : row.from) == lines[i], "Von and Bis are the whole line");
    }

    const KeyResult result = CalculateKey(settings, table);
    if (!result.passedChecks || result.error || settings.scheme == Scheme::None)
        return 0;
    const GradeScale scale = *BuildGradeScale(settings);
    Require(static_cast<int>(result.ranges.size()) == scale.count(), "every grade gets a range");
    const char separator = settings.decimalSeparator;
    static const GradeRowText missing;
    for (int i = 1; i <= scale.count(); ++i) {
        const GradeRange &range = result.ranges[static_cast<std::size_t>(i - 1)];
        Require(IsHalfPoint(range.from) && IsHalfPoint(range.to), "bounds are half points from 0 on");
        const GradeRowText &row = i <= static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i - 1)] : missing;
        const std::string grade = scale.at(i).str();
        // A cell that is no number (or beyond the range) counts as -1, which scaled may still round up to 0,5.
        for (const auto &[column, cell] : {std::pair{"Von", &row.from}, std::pair{"Bis", &row.to}}) {
            const std::optional<Decimal> exact = ReadDecimal(*cell, {std::string_view(&separator, 1), true, true});
            if (Says(result, std::string(column) + "-Wert für Note " + grade + " ist keine gültige Zahl"))
                Require(!exact || (exact->negative && !exact->IsZero()) || BeyondRange(*exact).value_or(true),
                        "only a cell that is no number or negative is reported", *cell);
        }
    }
    return 0;
}
