// The grade a key gives, from its bounds as exact digits and a plain walk
// through its rows: the reference EvaluateClass is checked against.
#pragma once

#include "class_results.h"
#include "exact_reference.h"
#include "number_text.h"

#include <string>
#include <vector>

namespace zensurex::fuzz {

struct ExactBand {
    Decimal from;
    Decimal to;
    int row;
};

// The rows whose bounds the table reads as numbers, in table order.
inline std::vector<ExactBand> ExactBands(const GradeKey &key)
{
    const std::string separator(1, key.decimalSeparator);
    std::vector<ExactBand> bands;
    for (std::size_t i = 0; i < key.rows.size(); ++i) {
        const GradeRowText &row = key.rows[i];
        if (!ReadTableNumber(row.from, key.decimalSeparator) || !ReadTableNumber(row.to, key.decimalSeparator))
            continue;
        bands.push_back({*ReadDecimal(row.from, {separator, true, true}), *ReadDecimal(row.to, {separator, true, true}),
                         static_cast<int>(i)});
    }
    return bands;
}

inline bool Holds(const ExactBand &band, const Decimal &value)
{
    return CompareValues(band.from, value) <= 0 && CompareValues(value, band.to) <= 0;
}

// The first row that holds the exact points, else (in a gap) the first
// whose lower bound they reach, else the last. A name without points is absent.
inline ScoreGrade ExactGrade(const GradeKey &key, const std::vector<ExactBand> &bands, const ScoreLine &line)
{
    const std::optional<Decimal> exact = ReadDecimal(line.points, {",.", false, false});
    if (!exact)
        return {line.points.empty() && !line.name.empty() ? ScoreStatus::Absent : ScoreStatus::Unreadable};
    if (exact->negative && !exact->IsZero())
        return {ScoreStatus::Negative};
    if (key.maxPoints < 0 || CompareMagnitude(*exact, DecimalOfWhole(static_cast<std::uint64_t>(key.maxPoints))) > 0)
        return {ScoreStatus::AboveMaximum};
    if (bands.empty())
        return {ScoreStatus::NoKey};
    for (const ExactBand &band : bands) {
        if (Holds(band, *exact))
            return {ScoreStatus::Graded, band.row, false};
    }
    for (const ExactBand &band : bands) {
        if (CompareValues(band.from, *exact) <= 0)
            return {ScoreStatus::Graded, band.row, true};
    }
    return {ScoreStatus::Graded, bands.back().row, true};
}

} // namespace zensurex::fuzz
