// Points per task: the tasks a header line names with their maxima, each
// student's total from the task cells, and every task's analysis over the
// graded students. A student's row is scored on its own, so an edited
// cell rescores one row before the class is graded again.
#pragma once

#include "class_results.h"
#include "exact_mean.h"
#include "score_lines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

struct Task {
    std::string name;        // the header field without its maximum; "Aufgabe N" when nothing else
    ExactDecimal maximum;    // above 0, at most 9 digits before the separator and 2 after it
    std::size_t column = 0;  // the field of a record that holds the task's points
};

// The tasks of a header record: the fields after the first (the name) and
// before the one named "Punkte", or to the end, that end in a maximum in
// parentheses; "Aufgabe 1 (Teil) (10)" is "Aufgabe 1 (Teil)" out of 10.
// nullopt when no field is a task.
std::optional<std::vector<Task>> TasksOfHeader(const std::vector<std::string> &fields);

// A task's maximum as a header writes it between the parentheses: above 0,
// without a sign, at most 9 digits before the separator and 2 after it.
std::optional<ExactDecimal> ReadTaskMaximum(std::string_view text);

// The first bad cell of a row in column order: Negative, AboveMaximum or Unreadable.
struct TaskProblem {
    std::size_t task = 0;
    ScoreStatus status = ScoreStatus::Unreadable;
};

struct TaskScore {
    std::vector<ExactDecimal> points;   // one per task, an empty cell as 0; cut short by a problem
    ExactDecimal total;                 // their sum
    bool empty = true;                  // no task cell filled in: no points, as an empty points field
    std::optional<TaskProblem> problem;
};

// One student's record; cells are trimmed of blanks, missing ones are empty.
TaskScore ScoreTasks(const std::vector<Task> &tasks, const std::vector<std::string> &record);

// The points the class grades the student by: the total with as few decimals
// as it needs, or empty for a bad or empty row, which is then not graded.
std::string PointsText(const TaskScore &score, char decimalSeparator);

// The points as a percentage of the key's maximum, one decimal, rounded
// half up: 41,5 of 60 is "69,2". nullopt for a maximum of 0 or less.
std::optional<std::string> PercentOfMaximum(const ExactDecimal &points, int maximum, char decimalSeparator);

// The grade column: "A2 über dem Maximum", "A2 negativ" or "A2 nicht
// lesbar" for the first bad cell, GradeText otherwise.
std::string TaskGradeText(const GradeKey &key, const ScoreGrade &grade, const std::vector<Task> &tasks,
                          const TaskScore &score);

// One line of the analysis, the numbers formatted with the key's separator.
struct TaskRow {
    std::string name;                  // the task's, or "Gesamt"
    std::string maximum;               // one decimal
    std::optional<std::string> mean;   // two decimals; none when no student is graded
    std::optional<std::string> rate;   // mean ÷ maximum in percent, one decimal
    std::optional<int> rateTenths;     // the same rate in tenths of a percent, for a bar: 625 for "62,5"
    int full = 0;                      // students with the maximum
    int none = 0;                      // students with 0
};

struct TaskAnalysis {
    std::vector<TaskRow> rows;            // one per task, then "Gesamt" over the totals
    std::optional<std::string> notice;    // when the maxima do not add up to the key's maximum
};

// Over the students the results grade: results come from EvaluateClass of
// the scores' PointsText, line i of them that of scores[students[i]], so
// that the totals' mean is the class's.
TaskAnalysis AnalyseTasks(const GradeKey &key, const std::vector<Task> &tasks, const std::vector<TaskScore> &scores,
                          const std::vector<std::size_t> &students, const ClassResults &results);

// The column captions and a row's fields as every output writes them: the
// rate with " %", "-" for a missing mean or rate.
const std::vector<std::string> &TaskAnalysisCaptions();
std::vector<std::string> TaskRowFields(const TaskRow &row);

// The text block: a header line, a line per row (fields separated by TAB),
// then "Hinweis" and the notice.
std::vector<std::string> TaskAnalysisLines(const TaskAnalysis &analysis);

} // namespace zensurex
