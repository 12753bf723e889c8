/*
 * Reads per-task points from a table and evaluates them exactly, in decimal digits rather than
 * floating point. TasksOfHeader finds the tasks, each with the column it stands in; ScoreTasks
 * uses those columns to read and add up one student's record. AnalyseTasks then takes the scores
 * together with the class's results, which say who counts, and builds one row per task and one for
 * the totals. Means and rates are rounded only when a row is built, and TaskRowFields and
 * TaskAnalysisLines lay the rows out as text.
 */
#include "task_scores.h"

#include <algorithm>

namespace zensurex {
namespace {

// A maximum's digits stay below 10^11, so that the class size times the
// digits of all maxima together, as the divisor of a share, stays far
// inside WideUnsigned.
constexpr std::size_t MaximumWholeDigits = 9;
constexpr std::size_t MaximumDecimals = 2;

struct HeaderField {
    std::string_view name;                  // trimmed, without the maximum
    std::optional<ExactDecimal> maximum;    // from "(10)", "( 8,5 )" at the end
};

// Takes the last bracket, so a name may hold its own: "Teil (a) (10)" gives "Teil (a)" and 10.
// When the bracket holds no usable maximum, the whole text stays the name.
HeaderField ReadHeaderField(std::string_view field)
{
    field = TrimBlanks(field);
    const std::size_t open = field.rfind('(');
    if (!field.ends_with(')') || open == std::string_view::npos)
        return {field, std::nullopt};
    // The brackets are two different characters, so open is at most size - 2 and the length cannot
    // wrap.
    std::optional<ExactDecimal> maximum = ReadTaskMaximum(field.substr(open + 1, field.size() - open - 2));
    if (!maximum)
        return {field, std::nullopt};
    return {TrimBlanks(field.substr(0, open)), std::move(maximum)};
}

// "Punkte" in any case, as teachers head the column of the totals.
bool IsPointsField(std::string_view name)
{
    constexpr std::string_view Lowercase = "punkte";
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(name.begin(), name.end(), Lowercase.begin(), Lowercase.end(),
                      [&lower](char a, char b) { return lower(a) == b; });
}

// The digits of a number as a whole number: 8,25 gives 825.
WideUnsigned DigitsValue(const ExactDecimal &number)
{
    WideUnsigned value = 0;
    for (const std::string *digits : {&number.whole, &number.fraction}) {
        for (char c : *digits)
            value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

std::string OneDecimal(const ExactDecimal &number, char decimalSeparator)
{
    DecimalSum sum;
    sum.Add(number);
    return sum.RoundedQuotient(1, 1, decimalSeparator);
}

TaskRow AnalysisRow(std::string name, const ExactDecimal &maximum, const DecimalSum &points, int graded, int full,
                    int none, char decimalSeparator)
{
    TaskRow row{std::move(name), OneDecimal(maximum, decimalSeparator), std::nullopt, std::nullopt, std::nullopt,
                full, none};
    // With nobody graded there is no divisor, so mean and rate stay unset.
    if (graded == 0)
        return row;
    const auto count = static_cast<WideUnsigned>(graded);
    row.mean = points.RoundedQuotient(count, 2, decimalSeparator);
    if (maximum.IsZero())   // the totals of no tasks at all
        return row;
    // points / (graded * maximum) * 100 in whole numbers: both scaled by the maximum's decimals.
    const int decimals = static_cast<int>(maximum.fraction.size());
    // Example: 6 points from 3 students with a maximum of 2,5 give 6 * 10^3 = 6000 over 3 * 25 =
    // 75, a rate of 80.
    const DecimalSum scaled = points.TimesPowerOfTen(decimals + 2);
    const WideUnsigned divisor = count * DigitsValue(maximum);
    row.rate = scaled.RoundedQuotient(divisor, 1, decimalSeparator);
    // Points never pass the maximum, so the rate stays within 1000 tenths.
    row.rateTenths = static_cast<int>(scaled.RoundedUnits(divisor, 1));
    return row;
}

} // namespace

std::optional<ExactDecimal> ReadTaskMaximum(std::string_view text)
{
    text = TrimBlanks(text);
    // A maximum is written without a sign.
    const std::optional<Points> number =
        text.starts_with('+') || text.starts_with('-') ? std::nullopt : ReadPoints(text);
    if (!number)
        return std::nullopt;
    ExactDecimal maximum = ExactDecimal::OfDigits(number->whole, number->fraction);
    // Zero is refused because a rate divides by the maximum; the digit limits keep the bound
    // stated at MaximumWholeDigits.
    if (maximum.IsZero() || maximum.whole.size() > MaximumWholeDigits || maximum.fraction.size() > MaximumDecimals)
        return std::nullopt;
    return maximum;
}

std::optional<std::vector<Task>> TasksOfHeader(const std::vector<std::string> &fields)
{
    std::vector<Task> tasks;
    // The first field is never a task, and the search ends at the totals column, so tasks after it
    // are not found.
    for (std::size_t column = 1; column < fields.size(); ++column) {
        HeaderField field = ReadHeaderField(fields[column]);
        if (IsPointsField(field.name))
            break;
        // A column without a maximum is passed over; Task keeps the column number, so such gaps do
        // not shift the points read later.
        if (!field.maximum)
            continue;
        // The number counts tasks, not columns: a bare "(10)" after one named task becomes
        // "Aufgabe 2".
        std::string name = field.name.empty() ? "Aufgabe " + std::to_string(tasks.size() + 1)
                                              : std::string(field.name);
        tasks.push_back({std::move(name), std::move(*field.maximum), column});
    }
    if (tasks.empty())
        return std::nullopt;
    return tasks;
}

// Stops at the first bad cell. points then holds only the tasks before it and total is not set, so
// readers must look at problem first.
TaskScore ScoreTasks(const std::vector<Task> &tasks, const std::vector<std::string> &record)
{
    TaskScore score;
    score.points.reserve(tasks.size());
    DecimalSum total;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::string_view cell = tasks[i].column < record.size() ? TrimBlanks(record[tasks[i].column]) : "";
        if (cell.empty()) {
            // Keeps points in step with tasks, because AnalyseTasks reads both with one index.
            // Only a filled cell clears score.empty, which tells a record of blanks from one of
            // zeros.
            score.points.emplace_back();
            continue;
        }
        score.empty = false;
        const std::optional<Points> read = ReadPoints(cell);
        if (!read) {
            score.problem = TaskProblem{i, ScoreStatus::Unreadable};
            return score;
        }
        ExactDecimal points = ExactDecimal::OfDigits(read->whole, read->fraction);
        if (read->negative && !points.IsZero()) {
            score.problem = TaskProblem{i, ScoreStatus::Negative};
            return score;
        }
        if (points > tasks[i].maximum) {
            score.problem = TaskProblem{i, ScoreStatus::AboveMaximum};
            return score;
        }
        total.Add(points);
        score.points.push_back(std::move(points));
    }
    score.total = total.Value();
    return score;
}

std::string PointsText(const TaskScore &score, char decimalSeparator)
{
    if (score.empty || score.problem)
        return {};
    return score.total.Text(decimalSeparator);
}

std::optional<std::string> PercentOfMaximum(const ExactDecimal &points, int maximum, char decimalSeparator)
{
    if (maximum <= 0)
        return std::nullopt;
    // Multiplying before dividing keeps the share exact until it is rounded: 17 of 40 points is
    // 1700 / 40, or 42,5.
    DecimalSum hundredfold;
    hundredfold.Add(points);
    return hundredfold.TimesPowerOfTen(2).RoundedQuotient(static_cast<WideUnsigned>(maximum), 1, decimalSeparator);
}

std::string TaskGradeText(const GradeKey &key, const ScoreGrade &grade, const std::vector<Task> &tasks,
                          const TaskScore &score)
{
    if (!score.problem)
        return GradeText(key, grade);
    // Names the task at fault in place of a grade; at throws if the score's index lies beyond
    // tasks.
    return tasks.at(score.problem->task).name + ' ' + std::string(NotGradedText(score.problem->status));
}

// Line i of results belongs to students[i], which is an index into scores, so results must have
// been made for these students in this order. A graded line needs one points entry per task, which
// a score with a problem lacks.
TaskAnalysis AnalyseTasks(const GradeKey &key, const std::vector<Task> &tasks, const std::vector<TaskScore> &scores,
                          const std::vector<std::size_t> &students, const ClassResults &results)
{
    DecimalSum maxima;
    for (const Task &task : tasks)
        maxima.Add(task.maximum);
    const ExactDecimal maximaSum = maxima.Value();

    std::vector<DecimalSum> points(tasks.size());
    std::vector<int> full(tasks.size() + 1, 0);   // the last for the totals
    std::vector<int> none(tasks.size() + 1, 0);
    DecimalSum totals;
    int graded = 0;
    for (std::size_t line = 0; line < students.size(); ++line) {
        if (results.grades[line].status != ScoreStatus::Graded)
            continue;
        ++graded;
        const TaskScore &score = scores[students[line]];
        for (std::size_t task = 0; task < tasks.size(); ++task) {
            points[task].Add(score.points[task]);
            full[task] += score.points[task] == tasks[task].maximum;
            none[task] += score.points[task].IsZero();
        }
        totals.Add(score.total);
        // A full total is measured against the sum of the task maxima, not against key.maxPoints.
        full.back() += score.total == maximaSum;
        none.back() += score.total.IsZero();
    }

    const char separator = key.decimalSeparator;
    TaskAnalysis analysis;
    analysis.rows.reserve(tasks.size() + 1);
    for (std::size_t task = 0; task < tasks.size(); ++task) {
        analysis.rows.push_back(AnalysisRow(tasks[task].name, tasks[task].maximum, points[task], graded, full[task],
                                            none[task], separator));
    }
    analysis.rows.push_back(AnalysisRow("Gesamt", maximaSum, totals, graded, full.back(), none.back(), separator));
    // Compared exactly, as decimals: tasks of 10 and 8,5 against 20 points give the notice with
    // 18,5. A negative maxPoints is taken as 0, since its minus is not a digit.
    if (maximaSum != ExactDecimal::OfDigits(std::to_string(std::max(key.maxPoints, 0)), "")) {
        analysis.notice = "Die Aufgaben ergeben " + OneDecimal(maximaSum, separator) + " von " +
                          std::to_string(key.maxPoints) + " Punkten.";
    }
    return analysis;
}

const std::vector<std::string> &TaskAnalysisCaptions()
{
    // The order must match TaskRowFields, or values land under the wrong heading. Built once, so
    // the returned reference stays valid for later callers.
    static const std::vector<std::string> captions{"Aufgabe",      "Maximum",      "Durchschnitt",
                                                   "Lösungsquote", "Volle Punkte", "Null Punkte"};
    return captions;
}

std::vector<std::string> TaskRowFields(const TaskRow &row)
{
    return {row.name,
            row.maximum,
            row.mean.value_or("-"),
            row.rate ? *row.rate + " %" : "-",
            std::to_string(row.full),
            std::to_string(row.none)};
}

std::vector<std::string> TaskAnalysisLines(const TaskAnalysis &analysis)
{
    const auto tabbed = [](const std::vector<std::string> &fields) {
        std::string line = fields.front();
        for (std::size_t i = 1; i < fields.size(); ++i)
            line += '\t' + fields[i];
        return line;
    };
    std::vector<std::string> lines{tabbed(TaskAnalysisCaptions())};
    for (const TaskRow &row : analysis.rows)
        lines.push_back(tabbed(TaskRowFields(row)));
    if (analysis.notice)
        lines.push_back("Hinweis\t" + *analysis.notice);
    return lines;
}

} // namespace zensurex
