/*
 * Fills the user-defined table with equal steps and turns a typed table into grade ranges for a
 * given maximum. Ranges are written one by one straight into the caller's result, so those
 * finished before an error remain. Unusable cells are reported as messages and replaced, so the
 * calculation goes on.
 */
#include "user_table.h"

#include "checked_math.h"
#include "engine_error.h"
#include "number_text.h"
#include "rounding.h"
#include "step_down.h"

namespace zensurex {
namespace {

// A table value scaled from the table maximum to the maximum points.
double Scaled(long double value, int tableMax, int maxPoints)
{
    // The share of the table maximum is taken first: 45 of 90 at 60 points is 0.5, then 30.
    return Store(CheckedMultiply(CheckedDivide(value, tableMax), maxPoints));
}

std::string InvalidValueText(const char *column, const GradeLabel &label)
{
    return std::string(column) + "-Wert für Note " + label.str() + " ist keine gültige Zahl";
}

} // namespace

UserTablePrefill PrefillUserTable(const KeySettings &settings)
{
    UserTablePrefill prefill;
    const std::optional<GradeScale> scale = BuildGradeScale(settings);
    if (!scale) {
        prefill.messages.push_back(NoSchemeText);
        return prefill;
    }
    // The error is caught here and returned as text beside the ranges already written;
    // DistributeUserTable lets it pass to its caller.
    try {
        RangeWriter write(prefill.ranges, settings.decimalSeparator);
        const int maxPoints = settings.maxPoints;
        // Each grade gets the same share: 60 points over 6 grades make a step of 10.
        const double step = Store(CheckedDivide(maxPoints, scale->count()));
        StepDown(*scale, write, {maxPoints, step, 1, scale->count(), 0.0}, 0.0);
    } catch (const EngineError &error) {
        prefill.error = error.what();
    }
    return prefill;
}

UserTable TableRows(const std::vector<GradeRange> &ranges)
{
    // One empty row, so that the table has a row to type in.
    if (ranges.empty())
        return UserTable(1);
    UserTable table;
    table.reserve(ranges.size());
    for (const GradeRange &range : ranges)
        table.push_back(TextOf(range));
    return table;
}

void DistributeUserTable(const KeySettings &settings, const UserTable &table, const GradeScale &scale,
                         KeyResult &result)
{
    const int maxPoints = settings.maxPoints;
    static const GradeRowText missingRow;
    // Reads a cell by 1-based row, column 1 for "Von" and any other for "Bis". Rows past the
    // table's end read as empty cells, so a table shorter than the scale does not index out of
    // bounds.
    const auto value = [&](int col, int row) {
        const GradeRowText &cells = row <= static_cast<int>(table.size()) ? table[row - 1] : missingRow;
        return ParseTableNumber(col == 1 ? cells.from : cells.to, settings.decimalSeparator);
    };

    RangeWriter write(result.ranges, settings.decimalSeparator);
    // The first row's "Bis" is the scale of the whole table, so it is read before any row is
    // converted.
    int tableMax = CheckedInt(Trunc(value(2, 1)));
    if (tableMax < 0) {
        result.messages.push_back(InvalidValueText("Bis", scale.at(1)));
        tableMax = maxPoints; // the values are then used unscaled
    }
    for (int i = 1; i <= scale.count(); ++i) {
        // With a table maximum of 100 and 60 points, 87 scales to 52.2 before rounding. Lower
        // bounds round up and upper bounds down, so rounding does not widen a range.
        double low = RoundUpToHalf(Scaled(value(1, i), tableMax, maxPoints));
        // Written as a negation so that NaN is caught along with negative values.
        if (!(low >= 0)) {
            result.messages.push_back(InvalidValueText("Von", scale.at(i)));
            low = 0;
        }
        double high = RoundDownToHalf(Scaled(value(2, i), tableMax, maxPoints));
        if (!(high >= 0)) {
            result.messages.push_back(InvalidValueText("Bis", scale.at(i)));
            high = 0;
        }
        // A grade with unusable cells is still written, with 0 in their place, so the ranges stay
        // in step with the scale's grades.
        write(scale.at(i), low, high);
    }
}

} // namespace zensurex
