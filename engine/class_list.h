// The class of one test as the teacher typed, pasted or opened it: the
// title, the tasks with their maxima, and every student's name and points
// or task cells exactly as typed. The window's list, the CSV files,
// zensurex-calc and the test file all hold it as this value.
#pragma once

#include "task_scores.h"

#include <string>
#include <vector>

namespace zensurex {

struct Student {
    std::string name;
    std::string points;               // as typed; with tasks, the cells' sum as PointsText writes it
    std::vector<std::string> cells;   // with tasks, one per task, as typed
    friend bool operator==(const Student &, const Student &) = default;
};

struct ClassList {
    std::string title;
    std::vector<Task> tasks;
    std::vector<Student> students;    // in list order; a file's rows with neither name nor points left
                                      // out, the window's empty rows kept (IsEmptyStudent)
};

// Neither name nor points nor a task cell, white space aside: a row the
// window keeps only to type into.
bool IsEmptyStudent(const Student &student);

} // namespace zensurex
