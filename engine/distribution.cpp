#include "distribution.h"

#include "checked_math.h"
#include "grade_scale.h"
#include "step_down.h"
#include "user_table.h"

namespace zensurex {
namespace {

// Finds the grade at 50 % in the scale. A text that matches no label, or
// only the worst grade, is replaced by the label in the middle of the scale.
int ResolveAnchor(const KeySettings &settings, const GradeScale &scale, KeyResult &result)
{
    std::string middle = settings.gradeAtHalf;
    if (CharacterCount(middle) < 3) {
        middle.append(3 - CharacterCount(middle), ' ');
        result.gradeAtHalf = middle;
    }
    const int count = scale.count();
    int anchor = 1;
    while (scale.at(anchor).text() != middle && anchor < count)
        ++anchor;
    if (anchor >= count) {
        anchor = count / 2 + 1;
        result.gradeAtHalf = result.gradeAtHalfShown = scale.at(anchor).str();
    }
    return anchor;
}

struct Bands {
    int bonusFlag;     // bF
    int bonus;         // B, 0 when off
    int minimumFlag;   // mF
    int minimum;       // N, 0 when off
    double minLow;     // lower bound of the last computed grade
};

Bands ReadBands(const KeySettings &settings)
{
    Bands bands{};
    if (settings.bonusPoints) {
        bands.bonusFlag = 1;
        bands.bonus = *settings.bonusPoints;
    }
    if (settings.minimumPoints) {
        bands.minimumFlag = 1;
        bands.minimum = *settings.minimumPoints;
        bands.minLow = Store(bands.minimum + 0.5L);
    }
    return bands;
}

// The anchor grade is the last of the upper half, which ends at half the
// maximum points; each half is divided in equal steps.
void DistributeAnchored(RangeWriter &write, const GradeScale &scale, int maxPoints, int top, const Bands &bands,
                        int anchor, double low)
{
    const int upperCount = CheckedSub(anchor, bands.bonusFlag);
    const double upperStep = Store(CheckedDivide(maxPoints / 2.0L - bands.bonus, upperCount));
    low = StepDown(scale, write, {top, upperStep, bands.bonusFlag + 1, upperCount, std::nullopt}, low);

    const int lowerSpread = CheckedInt(Trunc(static_cast<Extended>(low) - bands.minimum));
    const int lowerTop = CheckedAdd(bands.minimum, lowerSpread);
    const int lowerEnd = CheckedSub(scale.count(), bands.minimumFlag);
    const int lowerCount = CheckedSub(lowerEnd, anchor);
    const double lowerStep = lowerCount == 0 ? lowerSpread : Store(CheckedDivide(lowerSpread, lowerCount));
    StepDown(scale, write, {lowerTop, lowerStep, anchor + 1, lowerCount, bands.minLow}, low);
}

} // namespace

void DistributePoints(const KeySettings &settings, const UserTable &table, const GradeScale &scale,
                      KeyResult &result)
{
    if (settings.distribution == Distribution::UserDefined) {
        DistributeUserTable(settings, table, scale, result);
        return;
    }
    const int maxPoints = settings.maxPoints;
    const int anchor = ResolveAnchor(settings, scale, result);
    RangeWriter write(result.ranges, settings.decimalSeparator);

    const Bands bands = ReadBands(settings);
    const int spread = CheckedSub(maxPoints, CheckedAdd(bands.minimum, bands.bonus));
    const int top = CheckedAdd(bands.minimum, spread);
    const int grades = CheckedSub(scale.count(), CheckedAdd(bands.bonusFlag, bands.minimumFlag));

    double low = 0;
    if (settings.bonusPoints) {
        low = CheckedSub(maxPoints, bands.bonus);
        write(scale.at(1), low, maxPoints);
    }
    if (settings.distribution == Distribution::Equal) {
        const double step = Store(CheckedDivide(spread, grades));
        StepDown(scale, write, {top, step, bands.bonusFlag + 1, grades, bands.minLow}, low);
    } else {
        DistributeAnchored(write, scale, maxPoints, top, bands, anchor, low);
    }
    if (settings.minimumPoints)
        write(scale.at(scale.count()), 0, bands.minimum);
}

} // namespace zensurex
