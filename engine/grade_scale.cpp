/*
 * Lays out the grade labels of the chosen scheme, best first, and tells whether the points can
 * carry that many grades. BuildGradeScale appends labels from constant tables to a GradeScale,
 * which moves its end marker along. IsMaxPointsTooSmall builds no scale but takes the number from
 * ScaleCount, so the two must agree on how many labels each choice of settings gives.
 */
#include "grade_scale.h"

#include "checked_math.h"

namespace zensurex {
namespace {

constexpr GradeLabel SchoolLabels[] = {"1  ", "2  ", "3  ", "4  ", "5  ", "6  "};
// Plus label of grade g at index 2g - 2, minus label at 2g - 1; no "6- ".
constexpr GradeLabel PlusMinusLabels[] = {"1+ ", "1- ", "2+ ", "2- ", "3+ ", "3- ",
                                          "4+ ", "4- ", "5+ ", "5- ", "6+ "};
constexpr GradeLabel IntermediateLabels[] = {"1-2", "2-3", "3-4", "4-5", "5-6"};
constexpr GradeLabel PointLabels[] = {"15 ", "14 ", "13 ", "12 ", "11 ", "10 ", " 9 ", " 8 ",
                                      " 7 ", " 6 ", " 5 ", " 4 ", " 3 ", " 2 ", " 1 ", " 0 "};
constexpr GradeLabel UniversityLabels[] = {"1.0", "1.3", "1.7", "2.0", "2.3", "2.7", "3.0",
                                           "3.3", "3.7", "4.0", "4.3", "4.7", "5.0"};

constexpr std::array<GradeLabel, 51> MakeTenthLabels()
{
    std::array<GradeLabel, 51> labels;
    for (int i = 0; i < 51; ++i) {
        // For i = 37 the digits are '1' + 3 and '0' + 7, giving "4.7"; the last, i = 50, gives
        // "6.0".
        const char text[4] = {static_cast<char>('1' + i / 10), '.', static_cast<char>('0' + i % 10), '\0'};
        labels[i] = GradeLabel(text);
    }
    return labels;
}
constexpr std::array<GradeLabel, 51> TenthLabels = MakeTenthLabels();

template <typename Labels>
void AppendAll(GradeScale &scale, const Labels &labels)
{
    for (const GradeLabel &label : labels)
        scale.append(label);
}

// With every option on, grade 1 gives "1+ ", "1  ", "1- ", "1-2". Grade 6 gets no minus and no
// intermediate label: both tables end before the index it would need, so g < 6 also keeps the
// access in bounds.
void AppendSchoolGrades(GradeScale &scale, const KeySettings &settings)
{
    for (int g = 1; g <= 6; ++g) {
        const bool plusReachable = g == 1 ? settings.onePlus : g == 6 ? settings.sixPlus : true;
        if (settings.plusMinusGrades && plusReachable)
            scale.append(PlusMinusLabels[2 * g - 2]);
        scale.append(SchoolLabels[g - 1]);
        if (settings.plusMinusGrades && g < 6)
            scale.append(PlusMinusLabels[2 * g - 1]);
        if (settings.intermediateGrades && g < 6)
            scale.append(IntermediateLabels[g - 1]);
    }
}

// The builder's K, without building the scale.
int ScaleCount(const KeySettings &settings)
{
    switch (settings.scheme) {
    case Scheme::SchoolGrades: {
        int count = 6;
        if (settings.intermediateGrades)
            count += 5;
        // 2+ to 5+ are four labels and 1- to 5- five; with everything on the count is 6 + 5 + 11 =
        // 22.
        if (settings.plusMinusGrades)
            count += 9 + (settings.onePlus ? 1 : 0) + (settings.sixPlus ? 1 : 0);
        return count;
    }
    case Scheme::UpperSchoolPoints:
        return static_cast<int>(std::size(PointLabels));
    case Scheme::UniversityGrades:
        return static_cast<int>(std::size(UniversityLabels));
    case Scheme::Tenths:
        return static_cast<int>(TenthLabels.size());
    case Scheme::None:
        break;
    }
    return 0;
}

} // namespace

void GradeScale::append(const GradeLabel &label)
{
    // at() throws std::out_of_range once all 52 slots hold labels. The 51 tenths leave the last
    // slot to the marker.
    entries_.at(count_) = label;
    ++count_;
    if (count_ < Capacity)
        entries_[count_] = EndMarker;
}

std::optional<GradeScale> BuildGradeScale(const KeySettings &settings)
{
    GradeScale scale;
    switch (settings.scheme) {
    case Scheme::SchoolGrades:
        AppendSchoolGrades(scale, settings);
        break;
    case Scheme::UpperSchoolPoints:
        AppendAll(scale, PointLabels);
        break;
    case Scheme::UniversityGrades:
        AppendAll(scale, UniversityLabels);
        break;
    case Scheme::Tenths:
        AppendAll(scale, TenthLabels);
        break;
    case Scheme::None:
        return std::nullopt;
    }
    return scale;
}

std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;   // continuation bytes add none
    return count;
}

bool IsMaxPointsTooSmall(const KeySettings &settings)
{
    int count = ScaleCount(settings);
    int points = settings.maxPoints;
    // A bonus or minimum that is set takes one grade out of the count along with its points, even
    // at 0 points. The 16 point labels need 8 points, since 16 > 2 * 7; with a bonus of 2 they
    // need 10, since 15 > 2 * 7 but not 2 * 8.
    if (settings.bonusPoints) {
        points = CheckedSub(points, *settings.bonusPoints);
        count = CheckedSub(count, 1);
    }
    if (settings.minimumPoints) {
        points = CheckedSub(points, *settings.minimumPoints);
        count = CheckedSub(count, 1);
    }
    return count > CheckedMul(2, points);
}

} // namespace zensurex
