/*
 * Reads the result table's texts into a key, finds the key's gaps and overlaps, grades a class's
 * scores by it and puts the outcome into words. ReadGradeKey comes first: it turns the readable
 * rows into bands and has CheckKey walk them. EvaluateClass then grades each score by those bands,
 * and the text functions take the key and its results. A band's row, a grade's row and the counts
 * all index key.rows, so results must be shown with the key they were made from. Bounds and scores
 * are compared as exact decimals, so no rounding moves a score across a bound.
 */
#include "class_results.h"

#include "exact_mean.h"
#include "number_text.h"

#include <algorithm>

namespace zensurex {
namespace {

constexpr std::string_view EnDash = "\xE2\x80\x93";

// A number of half points as the bounds are compared: 21 is 10,5.
ExactTableNumber HalfPoints(std::int64_t halfPoints)
{
    // Negated as unsigned, since negating the lowest int64 would overflow.
    const std::uint64_t magnitude =
        halfPoints < 0 ? 0 - static_cast<std::uint64_t>(halfPoints) : static_cast<std::uint64_t>(halfPoints);
    // 21 gives the digits 10 and 5, 20 gives 10 with an empty fraction.
    return {halfPoints < 0, ExactDecimal::OfDigits(std::to_string(magnitude / 2), magnitude % 2 ? "5" : ""), 0};
}

// The first half point from 0 to top that passes, top + 1 when none does;
// once one passes, all above it do.
template <class Passes>
std::int64_t FirstHalfPoint(std::int64_t top, const Passes &passes)
{
    std::int64_t low = 0;
    // top + 1 is the answer for none and is itself not tested, as middle stays below high. With
    // top 4 and a bound of 1,5 the search tests 2 (1,0: too low), 4 (2,0) and 3 (1,5) and ends at
    // 3.
    std::int64_t high = top + 1;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (passes(HalfPoints(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// A bound as typed, where the table reads it as a number.
std::optional<ExactTableNumber> ReadBound(std::string_view text, char decimalSeparator)
{
    // ReadTableNumber decides what counts as a number here; its value is dropped and the exact one
    // is read from the same text.
    if (!ReadTableNumber(text, decimalSeparator))
        return std::nullopt;
    return ReadExactTableNumber(text, decimalSeparator);
}

// Keys as calculated run from the best grade down, each row below the one
// before: there the row of a score is the first whose "Von" it reaches.
bool RunsDownward(const std::vector<KeyBand> &bands)
{
    for (std::size_t i = 1; i < bands.size(); ++i) {
        // The second test alone would let through a row whose "Von" lies above its "Bis": 9,5 to 8
        // after 9 to 10 ends below 9 but starts above it, and the search in GradeOf relies on the
        // "Von" values not rising.
        if (CompareTableNumbers(bands[i].from, bands[i - 1].from) > 0 ||
            CompareTableNumbers(bands[i].to, bands[i - 1].from) >= 0)
            return false;
    }
    return true;
}

// The row of a score >= 0, and whether it lies in a gap.
ScoreGrade GradeOf(const std::vector<KeyBand> &bands, bool runsDownward, const ExactTableNumber &score)
{
    const auto reaches = [&score](const KeyBand &band) { return CompareTableNumbers(score, band.from) >= 0; };
    const auto within = [&score](const KeyBand &band) { return CompareTableNumbers(score, band.to) <= 0; };
    if (runsDownward) {
        // Bands not reached stand first, so a binary search finds the first one reached. With 9 to
        // 10, 5 to 8 and 0 to 4, a score of 8,5 misses 9 and reaches 5; it lies above 8, so it
        // gets that row, marked as in a gap.
        const auto reached = std::partition_point(bands.begin(), bands.end(),
                                                  [&reaches](const KeyBand &band) { return !reaches(band); });
        // A score below every "Von" still gets the last band's row, as a gap. back() needs at
        // least one band, which EvaluateClass makes sure of before it calls.
        if (reached == bands.end())
            return {ScoreStatus::Graded, bands.back().row, true};
        return {ScoreStatus::Graded, reached->row, !within(*reached)};
    }
    // Here bands may overlap or stand in any order: the first in table order that holds the score
    // wins.
    for (const KeyBand &band : bands) {
        if (reaches(band) && within(band))
            return {ScoreStatus::Graded, band.row, false};
    }
    // In a gap the score did not reach the better grade.
    for (const KeyBand &band : bands) {
        if (reaches(band))
            return {ScoreStatus::Graded, band.row, true};
    }
    return {ScoreStatus::Graded, bands.back().row, true};
}

// The value a grade label counts with in the average, exact as digits.
struct GradeValue {
    std::string whole;
    std::string fraction;
    // For IsFailing to compare with a scheme's limit; the average adds the digits instead.
    long double value = 0;
};

// Reads "2", "2+", "2-" and "2-3" as 2, 1,7, 2,3 and 2,5. A label in another form has no value,
// which costs the class its grade average once a score gets it.
std::optional<GradeValue> SchoolGradeValue(std::string_view label)
{
    if (label.empty() || label[0] < '1' || label[0] > '6')
        return std::nullopt;
    const int grade = label[0] - '0';
    const auto value = [](int whole, int tenths) {
        return GradeValue{std::to_string(whole), tenths ? std::to_string(tenths) : "",
                          whole + tenths / 10.0L};
    };
    if (label.size() == 1)
        return value(grade, 0);
    // A plus counts 0,3 less than the plain grade, so "1+" is 0,7.
    if (label == std::string{label[0], '+'})
        return value(grade - 1, 7);
    if (label == std::string{label[0], '-'})
        return value(grade, 3);
    if (label.size() == 3 && label[1] == '-' && label[2] - '0' == grade + 1)
        return value(grade, 5);
    return std::nullopt;
}

// Scheme::None gives no label a value, so there is no grade average under it. Outside the school
// grades the label itself must read as a number, not negative and with at most nine digits before
// the separator.
std::optional<GradeValue> LabelValue(std::string_view label, Scheme scheme)
{
    label = TrimBlanks(label);
    if (scheme == Scheme::SchoolGrades)
        return SchoolGradeValue(label);
    if (scheme == Scheme::None)
        return std::nullopt;
    const std::optional<Points> number = ReadPoints(label);
    if (!number || number->negative || number->whole.size() > 9)
        return std::nullopt;
    return GradeValue{std::string(number->whole), std::string(number->fraction), number->value};
}

bool IsFailing(std::string_view label, Scheme scheme)
{
    label = TrimBlanks(label);
    // The first character decides, so a label that SchoolGradeValue cannot read, such as "5
    // (knapp)", still counts as failing.
    if (scheme == Scheme::SchoolGrades)
        return label.starts_with('5') || label.starts_with('6');
    const std::optional<GradeValue> grade = LabelValue(label, scheme);
    if (!grade)
        return false;
    // Points fail downward, grades upward: 4 points fail and 5 pass, a university 4,0 passes and
    // 4,3 fails, and in the remaining schemes 4,5 already fails. Scheme::None does not get this
    // far, as LabelValue gave it no value.
    switch (scheme) {
    case Scheme::UpperSchoolPoints:
        return grade->value < 5;
    case Scheme::UniversityGrades:
        return grade->value > 4;
    default:
        return grade->value >= 4.5L;
    }
}

// Needs a value of 0 or more, as the runs of CheckKey hold: 21 gives "10,5", 20 gives "10,0".
std::string HalfPointText(std::int64_t halfPoints, char decimalSeparator)
{
    return std::to_string(halfPoints / 2) + decimalSeparator + (halfPoints % 2 ? '5' : '0');
}

// A run of a single value is written once: the runs 1..4 and 8..8 give "0,5–2,0; 4,0".
std::string RunsText(const std::vector<PointRun> &runs, char decimalSeparator)
{
    if (runs.empty())
        return "keine";
    std::string text;
    for (const PointRun &run : runs) {
        if (!text.empty())
            text += "; ";
        text += HalfPointText(run.first, decimalSeparator);
        if (run.last != run.first)
            text.append(EnDash).append(HalfPointText(run.last, decimalSeparator));
    }
    return text;
}

// A run that starts right after the last one extends it, so a stretch covered by two bands and
// then by three comes out as one overlap. Runs must be added in ascending order.
void AppendRun(std::vector<PointRun> &runs, std::int64_t first, std::int64_t last)
{
    if (!runs.empty() && runs.back().last + 1 == first)
        runs.back().last = last;
    else
        runs.push_back({first, last});
}

} // namespace

GradeKey ReadGradeKey(const std::vector<GradeRowText> &table, int maxPoints, Scheme scheme, char decimalSeparator)
{
    GradeKey key;
    key.maxPoints = maxPoints;
    key.scheme = scheme;
    key.decimalSeparator = decimalSeparator;
    for (const GradeRowText &row : table) {
        // An empty row gets no index: row numbers count key.rows, not the table.
        if (row.label.empty() && row.from.empty() && row.to.empty())
            continue;
        const std::optional<ExactTableNumber> from = ReadBound(row.from, decimalSeparator);
        const std::optional<ExactTableNumber> to = ReadBound(row.to, decimalSeparator);
        // The size before the push below is this row's index. A row with an unreadable bound gets
        // no band but stays in rows, so it is still listed, with a count of 0.
        if (from && to)
            key.bands.push_back({*from, *to, static_cast<int>(key.rows.size())});
        key.rows.push_back(row);
    }
    // Last, because CheckKey needs the finished bands and the maximum.
    key.check = CheckKey(key);
    return key;
}

KeyCheck CheckKey(const GradeKey &key)
{
    // Coverage changes only at the bands' ends: walk those, not the grid,
    // so that a key for two billion points is checked as fast as one for 60.
    const std::int64_t top = 2 * static_cast<std::int64_t>(key.maxPoints);
    // Each band adds 1 at the first half point it covers and takes 1 away at the first one past
    // it; the running sum is the number of bands over a position.
    std::vector<std::pair<std::int64_t, int>> changes;
    for (const KeyBand &band : key.bands) {
        const std::int64_t first = FirstHalfPoint(
            top, [&band](const ExactTableNumber &value) { return CompareTableNumbers(value, band.from) >= 0; });
        const std::int64_t past = FirstHalfPoint(
            top, [&band](const ExactTableNumber &value) { return CompareTableNumbers(value, band.to) > 0; });
        // A band between two half points, such as 1,1 to 1,4, or one with "Von" above "Bis" covers
        // nothing on the grid.
        if (first >= past)
            continue;
        changes.emplace_back(first, +1);
        changes.emplace_back(past, -1);
    }
    std::sort(changes.begin(), changes.end());

    KeyCheck check;
    int covering = 0;
    std::int64_t position = 0;
    std::size_t next = 0;
    // With a maximum of 2 and the bands 1,5 to 2 and 0 to 0,5 the changes are +1 at 0, -1 at 2, +1
    // at 3 and -1 at 5. The sum is 1 from 0, 0 at 2 and 1 from 3 to the top, so the one gap is
    // 2..2, the score 1,0.
    while (position <= top) {
        // All changes at a position are applied before covering is read; otherwise a band ending
        // where the next begins would show a false gap.
        while (next < changes.size() && changes[next].first == position)
            covering += changes[next++].second;
        // The changes at position are used up, so end lies beyond it and the loop moves on.
        const std::int64_t end = next < changes.size() ? std::min(changes[next].first, top + 1) : top + 1;
        if (covering == 0)
            AppendRun(check.gaps, position, end - 1);
        else if (covering > 1)
            AppendRun(check.overlaps, position, end - 1);
        position = end;
    }
    return check;
}

ClassResults EvaluateClass(const GradeKey &key, const std::vector<ScoreLine> &scores)
{
    const bool runsDownward = RunsDownward(key.bands);
    // Worked out once per row, not per score; both lists are indexed like key.rows.
    std::vector<std::optional<GradeValue>> values;
    std::vector<bool> failing;
    for (const GradeRowText &row : key.rows) {
        values.push_back(LabelValue(row.label, key.scheme));
        failing.push_back(IsFailing(row.label, key.scheme));
    }

    ClassResults results;
    results.counts.assign(key.rows.size(), 0);
    results.grades.reserve(scores.size());
    const ExactTableNumber maximum = HalfPoints(2 * static_cast<std::int64_t>(key.maxPoints));
    DecimalSum pointsSum;
    for (const ScoreLine &score : scores) {
        ScoreGrade grade;
        const std::optional<Points> points = ReadPoints(score.points);
        if (!points) {
            // A line with neither name nor points is unreadable, not absent.
            grade.status = score.points.empty() && !score.name.empty() ? ScoreStatus::Absent : ScoreStatus::Unreadable;
        } else {
            const ExactTableNumber exact{points->negative, ExactDecimal::OfDigits(points->whole, points->fraction)};
            // "-0" is not negative and is graded as 0. The missing key is tested last, so a score
            // out of range is reported as such even without bands, and GradeOf is called only when
            // there is a band.
            if (exact.negative && !exact.digits.IsZero())
                grade.status = ScoreStatus::Negative;
            else if (CompareTableNumbers(exact, maximum) > 0)
                grade.status = ScoreStatus::AboveMaximum;
            else if (key.bands.empty())
                grade.status = ScoreStatus::NoKey;
            else
                grade = GradeOf(key.bands, runsDownward, exact);
        }
        // Added before the check below, so that grades stays in step with scores, ungraded ones
        // included.
        results.grades.push_back(grade);
        if (grade.status != ScoreStatus::Graded) {
            ++results.notGraded;
            continue;
        }
        ++results.graded;
        ++results.counts[grade.row];
        results.inGap += grade.inGap;
        results.failing += failing[grade.row];
        // The sign can be dropped: a negative number that gets here is a zero.
        pointsSum.Add(points->whole, points->fraction);
    }
    if (results.graded > 0) {
        const auto n = static_cast<std::uint64_t>(results.graded);
        results.meanPoints = pointsSum.RoundedQuotient(n, 2, key.decimalSeparator);
        // A grade's value counts once per score that got it.
        DecimalSum gradeSum;
        bool everyGradeValued = true;
        for (std::size_t row = 0; row < key.rows.size(); ++row) {
            // A row that no score got needs no value, so an odd label there does not cost the
            // average.
            if (results.counts[row] == 0)
                continue;
            // Two scores with "2+" and one with "3" add 1,7 twice and 3 once: 6,4 over 3 gives
            // 2,13.
            if (const std::optional<GradeValue> &value = values[row])
                gradeSum.Add(value->whole, value->fraction, static_cast<std::uint64_t>(results.counts[row]));
            else
                everyGradeValued = false;
        }
        if (everyGradeValued)
            results.meanGrade = gradeSum.RoundedQuotient(n, 2, key.decimalSeparator);
    }
    return results;
}

std::string_view NotGradedText(ScoreStatus status)
{
    switch (status) {
    case ScoreStatus::Unreadable:
        return "nicht lesbar";
    case ScoreStatus::Negative:
        return "negativ";
    case ScoreStatus::AboveMaximum:
        return "über dem Maximum";
    case ScoreStatus::Absent:
        return "fehlt";
    // Both share the closing text. Without a default, a compiler can warn here when a status is
    // added.
    case ScoreStatus::Graded:
    case ScoreStatus::NoKey:
        break;
    }
    return "keine Note";
}

std::string GradeText(const GradeKey &key, const ScoreGrade &grade)
{
    if (grade.status != ScoreStatus::Graded)
        return std::string(NotGradedText(grade.status));
    // at() throws for a row outside the key, including the -1 a ScoreGrade starts with.
    std::string text(TrimBlanks(key.rows.at(grade.row).label));
    return grade.inGap ? text + " (Lücke)" : text;
}

std::optional<std::string> FailingShareNotice(const ClassResults &results, NoticeRule rule)
{
    // Widened before multiplying: exact for every int.
    const std::int64_t failing = results.failing;
    const std::int64_t graded = results.graded;
    // Multiplied out instead of divided, and strict: 4 of 12 is exactly a third and gives no
    // notice, 5 of 12 does, as 15 > 12. With nothing graded each test is 0 > 0 and fails.
    switch (rule) {
    case NoticeRule::MoreThanThird:
        if (failing * 3 > graded)
            return "Mehr als ein Drittel der Arbeiten ist schlechter als ausreichend.";
        break;
    case NoticeRule::MoreThanThirtyPercent:
        if (failing * 10 > graded * 3)
            return "Mehr als 30 % der Arbeiten sind schlechter als ausreichend.";
        break;
    case NoticeRule::MoreThanHalf:
        if (failing * 2 > graded)
            return "Mehr als die Hälfte der Arbeiten ist schlechter als ausreichend.";
        break;
    case NoticeRule::Never:
        break;
    }
    return std::nullopt;
}

std::vector<SummaryItem> ClassSummary(const GradeKey &key, const ClassResults &results, NoticeRule notice)
{
    const char separator = key.decimalSeparator;
    std::vector<SummaryItem> items;
    items.push_back({"Bewertet", std::to_string(results.graded)});
    if (results.meanPoints)
        items.push_back({"Durchschnitt Punkte", *results.meanPoints});
    if (results.meanGrade)
        items.push_back({"Notendurchschnitt", *results.meanGrade});
    // Also keeps the division below from dividing by 0.
    if (results.graded > 0) {
        // 5 failing of 12 give 500 over 12, shown as "5 von 12 (41,7 %)".
        DecimalSum percent;
        percent.AddWhole(static_cast<std::uint64_t>(results.failing) * 100);
        items.push_back({"Schlechter als ausreichend",
                         std::to_string(results.failing) + " von " + std::to_string(results.graded) + " (" +
                             percent.RoundedQuotient(static_cast<std::uint64_t>(results.graded), 1, separator) +
                             " %)"});
        if (const std::optional<std::string> text = FailingShareNotice(results, notice))
            items.push_back({"Hinweis", *text});
    }
    // These four appear in every summary, even as "0" or "keine". The first counts scores, while
    // the third lists the key's own gaps, which can exist without a score in them.
    items.push_back({"In einer Lücke", std::to_string(results.inGap)});
    items.push_back({"Nicht bewertet", std::to_string(results.notGraded)});
    items.push_back({"Lücken im Schlüssel", RunsText(key.check.gaps, separator)});
    items.push_back({"Überschneidungen im Schlüssel", RunsText(key.check.overlaps, separator)});
    return items;
}

// results must come from EvaluateClass with this key, as counts is read at every index of
// key.rows.
std::vector<std::string> ClassResultLines(const GradeKey &key, const ClassResults &results, NoticeRule notice)
{
    std::vector<std::string> lines{"Notenspiegel"};
    for (std::size_t i = 0; i < key.rows.size(); ++i)
        lines.push_back(std::string(TrimBlanks(key.rows[i].label)) + '\t' + std::to_string(results.counts[i]));
    for (const SummaryItem &item : ClassSummary(key, results, notice))
        lines.push_back(item.label + '\t' + item.value);
    return lines;
}

} // namespace zensurex
