// Class lists from other programs: a school administration's or a learning
// platform's export holds more columns than name and points. Which column
// holds what, guessed from the file or chosen by the teacher, and the class
// list a file's records make.
#pragma once

#include "class_list.h"
#include "class_list_csv.h"
#include "score_lines.h"
#include "task_scores.h"

#include <functional>
#include <optional>
#include <vector>

namespace zensurex {

// Columns count from 0.
struct ColumnChoice {
    bool header = true;              // the first record names the columns
    int name = 0;
    std::optional<int> secondName;   // joined after the name: "Nachname, Vorname"
    int points = 1;
    bool operator==(const ColumnChoice &) const = default;
};

// A record with nothing but white space in its fields.
bool IsBlankRecord(const CsvRecord &record);
// The records that are not blank, in file order.
CsvRecords FilledRecords(const CsvRecords &records);
// The widest record's field count; blank records do not count.
int ColumnCount(const CsvRecords &records);
// More than name and points (and the grade, as the class list writes it):
// the teacher chooses the columns.
bool NeedsColumnChoice(const CsvRecords &records);

// Every column within the file's columnCount, none taken twice.
bool ChoiceFits(const ColumnChoice &choice, int columnCount);
// The points column is the last whose cells below the first record mostly
// read as points below 10 000, "-" (no grade) and blank cells aside; a
// column headed "Punkte" wins. The first record is the header when that
// column's cell there does not read as points. Names come from the columns
// headed "Name", else "Nachname" and "Vorname", else from the first column
// that is not mostly points, else from the first that is not the points.
ColumnChoice GuessColumns(const CsvRecords &records);

// "Name";"Punkte", then the name and points of every filled record below
// the header line: names joined as "Nachname, Vorname" (a blank one left
// out), points as written, whether they read as points or not.
CsvRecords NamePointsRecords(const CsvRecords &records, const ColumnChoice &choice);

// A break or a TAB inside a field becomes a blank: cells hold one line.
CsvRecords OneLineRecords(CsvRecords records);
// The records as the class-results rules read them, one line per field.
std::vector<ScoreLine> ScoreLinesOfFile(const CsvRecords &records);
// The tasks the first filled record names: such a file is ours, whatever
// its column count.
std::optional<std::vector<Task>> TasksOfFile(const CsvRecords &filled);

// A class-list file's records as the class list: the tasks its header
// names with the records below it in one-line cells (each student's points
// their sum, written with decimalSeparator), or else its score lines, from
// the columns chooseColumns picks when the file has more than name and
// points. nullopt when chooseColumns chooses none.
using ColumnChooser = std::function<std::optional<ColumnChoice>(const CsvRecords &records)>;
std::optional<ClassList> ClassListOfRecords(const CsvRecords &records, const ColumnChooser &chooseColumns,
                                            char decimalSeparator);

// A class-list file as zensurex-calc reads it: as the window opens it,
// with the guessed columns where the window would ask.
ClassList ReadClassListFile(std::string_view bytes, char decimalSeparator);

} // namespace zensurex
