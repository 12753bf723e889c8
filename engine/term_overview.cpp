/*
 * Computes each student's term result from weighted marks, and keeps the list of students in step
 * with the tests. Marks are averaged within their category first, then the category means among
 * each other, and the rounded mean yields the suggested grade. FollowTest refills one assessment's
 * column from a test, matching students by name or alias. JoinStudents merges two rows and records
 * the dropped name as an alias, which later calls of FollowTest then find.
 */
#include "term_overview.h"

#include "text_lines.h"

#include <algorithm>

namespace zensurex {
namespace {

// Floor division: the suggestion of a negative mean (grade 6 as points is
// -1) rounds like any other.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b)
{
    // Division in C++ truncates towards zero, so 1 is taken off when there is a remainder and the
    // signs differ: -30 / 100 is 0, the floor is -1.
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

struct WeightedSum {
    Rational sum;
    Rational weights;
    void Add(const Rational &value, const Rational &weight)
    {
        sum = sum + value * weight;
        weights = weights + weight;
    }
    // No mean without a positive weight, be it that nothing was added or that every weight was 0;
    // this also keeps the division from a zero divisor.
    std::optional<Rational> Mean() const
    {
        return weights > Rational(0) ? std::optional(sum / weights) : std::nullopt;
    }
};

// Each category's count of assessments (all its columns, marked or not)
// and its weight against the others: weightWhenMore with more than moreThan.
struct CategoryWeights {
    std::vector<int> counts;
    std::vector<Rational> weights;

    explicit CategoryWeights(const TermOverview &overview) : counts(overview.categories.size(), 0)
    {
        for (const TermAssessment &assessment : overview.assessments) {
            // Assessments whose category is out of range are not counted, and EvaluateStudent
            // passes over them as well.
            if (assessment.category >= 0 && static_cast<std::size_t>(assessment.category) < counts.size())
                ++counts[static_cast<std::size_t>(assessment.category)];
        }
        for (std::size_t c = 0; c < counts.size(); ++c) {
            const TermCategory &category = overview.categories[c];
            // Strictly more: with a limit of 2, the third assessment brings in weightWhenMore.
            weights.push_back(category.moreThan && counts[c] > *category.moreThan ? category.weightWhenMore
                                                                                 : category.weight);
        }
    }
};

void Suggest(TermResult &result, const TermOverview &overview)
{
    // Teachers take averages to two decimals: the suggestion and the band
    // go by the mean as shown. x,50 rounds up, to the larger number.
    const std::int64_t units = result.mean->RoundedUnits(2);
    // The sign is dropped first, as the remainder of a negative number would be negative and never
    // fall into the band.
    const std::int64_t hundredths = (units < 0 ? -units : units) % 100;
    result.teacherDecides = hundredths >= overview.bandFrom && hundredths <= overview.bandTo;
    const bool onPoints = overview.scale == TermScale::Points;
    // The limits matter on the points scale, where a mean of -1 gives -100 units and a floor of
    // -1, which is raised to 0.
    const std::int64_t nearest = std::clamp<std::int64_t>(FloorDivide(units + 50, 100), onPoints ? 0 : 1,
                                                          onPoints ? 15 : 6);
    result.suggested = std::to_string(nearest);
}

// Compares values, not texts, so "2,0" agrees with a suggested "2". A decision that is no number,
// such as "fehlt", differs, as does any decision where no grade could be suggested.
bool DecidedDiffers(const TermOverview &overview, const TermStudent &student, const TermResult &result)
{
    if (TrimWhitespace(student.decided).empty())
        return false;
    const ReadMark decided = ReadTermMark(student.decided, overview.scale, overview.tendency);
    const Rational *value = std::get_if<Rational>(&decided);
    const ReadMark suggested = ReadTermMark(result.suggested, overview.scale, overview.tendency);
    const Rational *suggestion = std::get_if<Rational>(&suggested);
    return !value || !suggestion || *value != *suggestion;
}

TermResult EvaluateStudent(const TermOverview &overview, const TermStudent &student,
                           const CategoryWeights &categoryWeights, char decimalSeparator)
{
    std::vector<WeightedSum> categories(overview.categories.size());
    TermResult result;
    for (std::size_t a = 0; a < overview.assessments.size(); ++a) {
        const TermAssessment &assessment = overview.assessments[a];
        if (assessment.category < 0 || static_cast<std::size_t>(assessment.category) >= categories.size() ||
            a >= student.marks.size())
            continue;
        const ReadMark mark = ReadTermMark(student.marks[a], overview.scale, overview.tendency);
        // Empty and absent marks add neither value nor weight: 2 with weight 1 and 3 with weight 2
        // give 8/3, whatever else is blank.
        if (const Rational *value = std::get_if<Rational>(&mark))
            categories[static_cast<std::size_t>(assessment.category)].Add(*value, assessment.weight);
        else if (std::holds_alternative<UnreadableMark>(mark))
            result.unreadable.push_back(static_cast<int>(a));
    }
    WeightedSum overall;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        result.categoryMeans.push_back(categories[c].Mean());
        // A category without a mean drops out together with its weight, so the others share the
        // whole. It is reported as missing only if it has assessments at all.
        if (result.categoryMeans.back())
            overall.Add(*result.categoryMeans.back(), categoryWeights.weights[c]);
        else if (categoryWeights.counts[c] > 0)
            result.missingCategories.push_back(static_cast<int>(c));
    }
    result.missingCategory = !result.missingCategories.empty();
    result.mean = overall.Mean();
    if (result.mean) {
        result.meanText = result.mean->Text(2, decimalSeparator);
        Suggest(result, overview);
    }
    // Comes after Suggest, whose suggestion it reads.
    result.decidedDiffers = DecidedDiffers(overview, student, result);
    return result;
}

// The name must have gone through MatchingName already; only the student's own names are converted
// here.
bool Matches(const TermStudent &student, const std::string &name)
{
    return MatchingName(student.name) == name ||
           std::any_of(student.aliases.begin(), student.aliases.end(),
                       [&name](const std::string &alias) { return MatchingName(alias) == name; });
}

} // namespace

std::vector<TermResult> EvaluateTerm(const TermOverview &overview, char decimalSeparator)
{
    // The weights depend on the columns, not on anyone's marks, so one computation serves the
    // whole class.
    const CategoryWeights categoryWeights(overview);
    std::vector<TermResult> results;
    results.reserve(overview.students.size());
    for (const TermStudent &student : overview.students)
        results.push_back(EvaluateStudent(overview, student, categoryWeights, decimalSeparator));
    return results;
}

// Replaces the whole column: students who are not in the test lose their mark there, and names the
// overview does not know are appended as new students.
void FollowTest(TermOverview &overview, int assessment, const TestGrades &test)
{
    if (assessment < 0 || static_cast<std::size_t>(assessment) >= overview.assessments.size())
        return;
    const auto column = static_cast<std::size_t>(assessment);
    const std::size_t columns = overview.assessments.size();
    std::vector<bool> taken(overview.students.size(), false);
    for (TermStudent &student : overview.students) {
        student.marks.resize(std::max(student.marks.size(), columns));
        student.marks[column].clear();
    }
    for (const auto &[name, grade] : test.grades) {
        const std::string matching = MatchingName(name);
        // Two students of one name in the test stay two in the overview.
        std::size_t found = 0;
        // Takes the first matching student not yet given a grade in this call; one already taken
        // is passed over.
        while (found < overview.students.size() && (taken[found] || !Matches(overview.students[found], matching)))
            ++found;
        if (found == overview.students.size()) {
            overview.students.push_back({std::string(TrimWhitespace(name)), std::vector<std::string>(columns), {}, {}});
            // Keeps taken as long as the list of students, since found now points at the new last
            // entry.
            taken.push_back(false);
        }
        overview.students[found].marks[column] = grade;
        taken[found] = true;
    }
}

void JoinStudents(TermOverview &overview, int keep, int merge)
{
    const auto count = static_cast<int>(overview.students.size());
    if (keep == merge || keep < 0 || merge < 0 || keep >= count || merge >= count)
        return;
    TermStudent &kept = overview.students[static_cast<std::size_t>(keep)];
    TermStudent &merged = overview.students[static_cast<std::size_t>(merge)];
    // Makes room first, so that every index of the merged marks exists in the kept ones.
    kept.marks.resize(std::max(kept.marks.size(), merged.marks.size()));
    for (std::size_t a = 0; a < merged.marks.size(); ++a) {
        // The kept student's own mark wins; the merged one only fills blanks. The decided grade
        // below follows the same rule.
        if (TrimWhitespace(kept.marks[a]).empty())
            kept.marks[a] = merged.marks[a];
    }
    if (TrimWhitespace(kept.decided).empty())
        kept.decided = merged.decided;
    kept.aliases.push_back(merged.name);
    kept.aliases.insert(kept.aliases.end(), merged.aliases.begin(), merged.aliases.end());
    // Erasing comes last because it can invalidate both references. Students after the erased one
    // move down by one index, so indices held by a caller may shift.
    overview.students.erase(overview.students.begin() + merge);
}

} // namespace zensurex
