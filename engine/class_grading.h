// A class list graded by a key: every student's grade as the list shows
// it, the class's results and, with tasks, the tasks' analysis. The
// Notenspiegel, zensurex-calc and the fuzz targets all grade a class
// through here.
#pragma once

#include "class_list.h"
#include "class_results.h"
#include "task_scores.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zensurex {

// A student's task cells, trimmed as the list trims what is typed, against
// tasks whose cells stand at their index.
TaskScore ScoreStudent(const std::vector<Task> &tasks, const std::vector<std::string> &cells);
// With tasks, a student's points: the cells' sum as PointsText writes it.
std::string StudentPoints(const std::vector<Task> &tasks, const std::vector<std::string> &cells,
                          char decimalSeparator);
// ScoreStudent of every student in list order; without tasks, empty scores.
std::vector<TaskScore> ScoreStudents(const ClassList &list);

struct GradedClass {
    // One entry per student that is not empty, in list order.
    std::vector<std::size_t> students;   // the student's index in the list
    std::vector<ScoreLine> lines;        // name and points, trimmed, as graded
    std::vector<std::string> grades;     // the grade column: GradeText, or with tasks TaskGradeText
    ClassResults results;                // results.grades line for line
    std::optional<TaskAnalysis> analysis;   // with tasks
};

GradedClass GradeClassList(const ClassList &list, const GradeKey &key);
// The same with the students' scores (ScoreStudents) kept by the caller,
// so that an edited cell rescores one student; those of empty students
// are not read.
GradedClass GradeClassList(const ClassList &list, const GradeKey &key, const std::vector<TaskScore> &scores);

} // namespace zensurex
