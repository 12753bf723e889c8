// The class's points as a document: CSV files a spreadsheet opens and
// writes, as UTF-8 text. Names are personal data: they live only in these files.
#pragma once

#include "class_list.h"
#include "task_scores.h"

#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

// A file's record: its fields unquoted, UTF-8.
using CsvRecord = std::vector<std::string>;
using CsvRecords = std::vector<CsvRecord>;

// A line of the file as written.
struct ClassListRow {
    std::string name;
    std::string points;   // as typed
    std::string grade;    // the "Note" column as shown
    std::vector<std::string> tasks;   // each task's points as typed; none without tasks
    friend bool operator==(const ClassListRow &, const ClassListRow &) = default;
};

// The students that are not empty as the file holds them: name, points
// and task cells trimmed of white space, each with its grade from grades
// (one per student, in list order; none leaves the grades empty).
std::vector<ClassListRow> ClassListRows(const ClassList &list, const std::vector<std::string> &grades);

// The header line WriteClassListCsv writes: "Name", "Punkte", "Note".
const std::vector<std::string> &ClassListHeader();

// "A1 (10)": the task's header in the grid and in the CSV file.
std::string TaskHeader(const Task &task, char decimalSeparator);
std::vector<std::string> TaskHeaders(const std::vector<Task> &tasks, char decimalSeparator);

// Header "Name;Punkte;Note", ";" separated, UTF-8 with BOM, CR LF after
// every line, fields quoted where RFC 4180 needs it. Points that read as a
// number are written with decimalSeparator; others as typed. Task headers
// ("A1 (10)") stand between "Name" and "Punkte", each row's task points below them.
std::string WriteClassListCsv(const std::vector<ClassListRow> &rows, char decimalSeparator,
                              const std::vector<std::string> &taskHeaders = {});

// The records of a CSV file in file order, blank lines and a header line
// included (the class-results rules judge those). The separator is ";",
// TAB or ",", found from the file; "," only when no field holds a decimal
// comma. UTF-8 with or without BOM; without a BOM, bytes that are not
// UTF-8 make the file Windows-1252, with one they become U+FFFD. CR LF, LF
// or CR line ends; quoted fields may hold separators, quotes ("") and line breaks.
CsvRecords ReadCsvRecords(std::string_view bytes);

} // namespace zensurex
