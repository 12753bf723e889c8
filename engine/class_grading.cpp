/*
 * Scores the task cells of each student and grades the students that are not empty. The scores
 * follow the list's order, while lines, results.grades and grades follow graded.students, which
 * leads back to the list. Without tasks, the typed points alone decide the grade.
 */
#include "class_grading.h"

#include "text_lines.h"

namespace zensurex {

TaskScore ScoreStudent(const std::vector<Task> &tasks, const std::vector<std::string> &cells)
{
    std::vector<std::string> trimmed;
    trimmed.reserve(cells.size());
    for (const std::string &cell : cells)
        trimmed.emplace_back(TrimWhitespace(cell));
    return ScoreTasks(tasks, trimmed);
}

std::string StudentPoints(const std::vector<Task> &tasks, const std::vector<std::string> &cells,
                          char decimalSeparator)
{
    return PointsText(ScoreStudent(tasks, cells), decimalSeparator);
}

std::vector<TaskScore> ScoreStudents(const ClassList &list)
{
    std::vector<TaskScore> scores(list.students.size());
    // Without tasks the scores stay default-made, still one per student, so a list index fits
    // either way.
    if (!list.tasks.empty()) {
        for (std::size_t i = 0; i < scores.size(); ++i)
            scores[i] = ScoreStudent(list.tasks, list.students[i].cells);
    }
    return scores;
}

GradedClass GradeClassList(const ClassList &list, const GradeKey &key)
{
    return GradeClassList(list, key, ScoreStudents(list));
}

GradedClass GradeClassList(const ClassList &list, const GradeKey &key, const std::vector<TaskScore> &scores)
{
    GradedClass graded;
    for (std::size_t i = 0; i < list.students.size(); ++i) {
        const Student &student = list.students[i];
        if (IsEmptyStudent(student))
            continue;
        // From here on i and the position in graded part ways: if list row 1 is empty, row 2
        // becomes entry 1.
        graded.students.push_back(i);
        graded.lines.push_back({std::string(TrimWhitespace(student.name)), std::string(TrimWhitespace(student.points))});
    }
    // Reads the points text with tasks too, so student.points must already hold the current sum of
    // the cells.
    graded.results = EvaluateClass(key, graded.lines);
    graded.grades.reserve(graded.lines.size());
    for (std::size_t i = 0; i < graded.lines.size(); ++i) {
        const ScoreGrade &grade = graded.results.grades[i];
        graded.grades.push_back(list.tasks.empty()
                                    ? GradeText(key, grade)
                                    : TaskGradeText(key, grade, list.tasks, scores[graded.students[i]]));
    }
    if (!list.tasks.empty())
        graded.analysis = AnalyseTasks(key, list.tasks, scores, graded.students, graded.results);
    return graded;
}

} // namespace zensurex
