/*
 * Turns the records of a CSV file into a class list. ClassListOfRecords looks for tasks in the
 * header first, and a file that has them skips the column choice. Any other file with extra
 * columns goes to the chooser, and NamePointsRecords cuts it down to name and points, so that
 * ScoreLinesOfFile serves wide and narrow files alike. GuessColumns, NamePointsRecords and the
 * task path drop blank records before they take the first one as header, so empty lines at the top
 * do not shift it.
 */
#include "class_list_columns.h"

#include "class_grading.h"
#include "text_lines.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zensurex {

namespace {

// What a learning platform writes where a student has no grade yet.
constexpr std::string_view NoGrade = "-";

// No test has this many points; the export time a learning platform
// writes in seconds, and long student numbers, do.
constexpr long double PointsBeyondAnyTest = 10000;

// The class list's own rule: the header line is the first line whose
// points cannot be read.
bool ReadsAsPoints(std::string_view cell)
{
    return ReadPoints(TrimBlanks(cell)).has_value();
}

bool LooksLikePoints(std::string_view cell)
{
    const std::optional<Points> points = ReadPoints(TrimBlanks(cell));
    return points && points->value < PointsBeyondAnyTest;
}

// Records may differ in length: a column past the end, or -1, reads as an empty field. The result
// points into the record and must not outlive it.
std::string_view FieldAt(const CsvRecord &record, int column)
{
    return column >= 0 && static_cast<std::size_t>(column) < record.size() ? std::string_view(record[column])
                                                                            : std::string_view();
}

bool MostlyPoints(const CsvRecords &below, int column)
{
    int filled = 0;
    int points = 0;
    for (const CsvRecord &record : below) {
        const std::string_view cell = TrimWhitespace(FieldAt(record, column));
        // Skipped cells do not count as filled, so a test that many students missed can still be
        // found: "12", "-", "", "8" counts as two points out of two.
        if (cell.empty() || cell == NoGrade)
            continue;
        ++filled;
        if (LooksLikePoints(cell))
            ++points;
    }
    // A strict majority: 2 of 3 passes with 4 > 3, 1 of 2 fails with 2 > 2. A column with no
    // filled cell fails with 0 > 0.
    return 2 * points > filled;
}

// A break or a TAB inside a field is a blank in the one-line cell.
std::string OneLine(std::string field)
{
    // Each character is replaced on its own, so CR LF turns into two blanks and the length stays
    // the same.
    for (char &c : field)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return field;
}

// Folds only A to Z; an umlaut must match as written. std::equal with both ends given also rejects
// texts of different length.
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&lower](char x, char y) { return lower(x) == lower(y); });
}

// The first column headed so, -1 when none is.
int ColumnTitled(const CsvRecord &header, std::string_view title)
{
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (EqualIgnoringCase(TrimWhitespace(header[column]), title))
            return static_cast<int>(column);
    }
    return -1;
}

} // namespace

bool IsBlankRecord(const CsvRecord &record)
{
    return std::all_of(record.begin(), record.end(),
                       [](const std::string &field) { return TrimWhitespace(field).empty(); });
}

CsvRecords FilledRecords(const CsvRecords &records)
{
    CsvRecords filled;
    for (const CsvRecord &record : records) {
        if (!IsBlankRecord(record))
            filled.push_back(record);
    }
    return filled;
}

int ColumnCount(const CsvRecords &records)
{
    std::size_t columns = 0;
    for (const CsvRecord &record : records) {
        if (!IsBlankRecord(record))
            columns = std::max(columns, record.size());
    }
    return static_cast<int>(columns);
}

bool NeedsColumnChoice(const CsvRecords &records)
{
    const CsvRecords filled = FilledRecords(records);
    const int columns = ColumnCount(filled);
    // A file without filled records has 0 columns and leaves here, so front() below has a record
    // to return.
    if (columns <= 2)
        return false;
    const CsvRecord &first = filled.front();
    const std::vector<std::string> &header = ClassListHeader();
    // Our own files carry the grade as a third column.
    return !(columns == 3 && first.size() == header.size() &&
             std::equal(first.begin(), first.end(), header.begin(),
                        [](const std::string &field, const std::string &title) {
                            // Upper and lower case count here, unlike in ColumnTitled: three
                            // columns headed "name", "punkte", "note" still need a choice.
                            return TrimWhitespace(field) == title;
                        }));
}

bool ChoiceFits(const ColumnChoice &choice, int columnCount)
{
    const auto inFile = [columnCount](int column) { return column >= 0 && column < columnCount; };
    if (!inFile(choice.name) || !inFile(choice.points) || choice.name == choice.points)
        return false;
    return !choice.secondName
           || (inFile(*choice.secondName) && *choice.secondName != choice.name
               && *choice.secondName != choice.points);
}

ColumnChoice GuessColumns(const CsvRecords &records)
{
    const CsvRecords filled = FilledRecords(records);
    const int columns = ColumnCount(filled);
    ColumnChoice choice;
    // The default choice puts the points in column 1, which a one-column file does not have, so
    // ChoiceFits turns it down.
    if (columns < 2)
        return choice;
    // Whether the first record is a header is not known yet, so it has no say in which columns
    // hold points.
    const CsvRecords below(filled.begin() + 1, filled.end());
    std::vector<bool> mostlyPoints(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column)
        mostlyPoints[static_cast<std::size_t>(column)] = MostlyPoints(below, column);
    const auto lastPoints = std::find(mostlyPoints.rbegin(), mostlyPoints.rend(), true);
    // Converts the reverse iterator to an index: with four columns and the last hit in column 2,
    // rend() - lastPoints is 3, less one is 2. Without a hit the last column is taken.
    choice.points = lastPoints == mostlyPoints.rend() ? columns - 1
                                                      : static_cast<int>(mostlyPoints.rend() - lastPoints) - 1;
    const CsvRecord &first = filled.front();
    // Decided on the guessed column, before a "Punkte" title can move it. PointsBeyondAnyTest
    // plays no part here: a cell that reads as 12345 makes the first record a student.
    choice.header = !ReadsAsPoints(FieldAt(first, choice.points));

    std::optional<int> name;
    if (choice.header) {
        if (const int points = ColumnTitled(first, "Punkte"); points >= 0)
            choice.points = points;
        const int whole = ColumnTitled(first, "Name");
        const int surname = ColumnTitled(first, "Nachname");
        const int given = ColumnTitled(first, "Vorname");
        // A title on the column already taken for the points is passed over, here and below,
        // because ChoiceFits wants the columns to differ.
        if (whole >= 0 && whole != choice.points) {
            name = whole;
        } else if (surname >= 0 && surname != choice.points) {
            name = surname;
            if (given >= 0 && given != choice.points)
                choice.secondName = given;
        }
    }
    if (!name) {
        for (int column = 0; column < columns && !name; ++column) {
            if (column != choice.points && !mostlyPoints[static_cast<std::size_t>(column)])
                name = column;
        }
    }
    // Reached without a name when each column but the points is mostly points itself. There are at
    // least two columns by now, so both 0 and 1 exist.
    choice.name = name.value_or(choice.points == 0 ? 1 : 0);
    return choice;
}

CsvRecords NamePointsRecords(const CsvRecords &records, const ColumnChoice &choice)
{
    CsvRecords filled = FilledRecords(records);
    if (choice.header && !filled.empty())
        filled.erase(filled.begin());
    // Always a header line, so that the class list never takes a first
    // student without points for one.
    const std::vector<std::string> &header = ClassListHeader();
    CsvRecords result{{header[0], header[1]}};
    result.reserve(filled.size() + 1);
    for (const CsvRecord &record : filled) {
        std::string name(TrimWhitespace(FieldAt(record, choice.name)));
        const std::string_view second =
            choice.secondName ? TrimWhitespace(FieldAt(record, *choice.secondName)) : std::string_view();
        if (!second.empty())
            name = name.empty() ? std::string(second) : name + ", " + std::string(second);
        result.push_back({std::move(name), std::string(FieldAt(record, choice.points))});
    }
    return result;
}

CsvRecords OneLineRecords(CsvRecords records)
{
    for (CsvRecord &record : records)
        for (std::string &field : record)
            field = OneLine(std::move(field));
    return records;
}

std::vector<ScoreLine> ScoreLinesOfFile(const CsvRecords &records)
{
    return ScoreLinesOfRecords(OneLineRecords(records));
}

std::optional<std::vector<Task>> TasksOfFile(const CsvRecords &filled)
{
    if (filled.empty())
        return std::nullopt;
    // Copies just the header record, with breaks turned to blanks, so a task title wrapped inside
    // its cell reads as one line. The caller must have dropped blank records, or front() may not
    // be the header.
    return TasksOfHeader(OneLineRecords({filled.front()}).front());
}

std::optional<ClassList> ClassListOfRecords(const CsvRecords &records, const ColumnChooser &chooseColumns,
                                            char decimalSeparator)
{
    const CsvRecords filled = FilledRecords(records);
    ClassList list;
    if (std::optional<std::vector<Task>> tasks = TasksOfFile(filled)) {
        // Each task's cells stand at its index in the list.
        std::vector<std::size_t> columns;
        // std::exchange hands out the task's column in the file and stores its index in the list
        // instead: a first task in column 1 gives columns[0] = 1 and column 0. The cells below are
        // read through columns, while scoring uses the new index.
        for (std::size_t i = 0; i < tasks->size(); ++i)
            columns.push_back(std::exchange((*tasks)[i].column, i));
        list.tasks = std::move(*tasks);
        for (const CsvRecord &record : OneLineRecords(CsvRecords(filled.begin() + 1, filled.end()))) {
            // A record without fields counts as blank and was filtered out, so front() exists.
            // With tasks, the name is taken from column 0.
            Student student{record.front(), {}, {}};
            // A short record is filled up with empty cells, which keeps one cell per task.
            for (std::size_t column : columns)
                student.cells.push_back(column < record.size() ? record[column] : std::string());
            student.points = StudentPoints(list.tasks, student.cells, decimalSeparator);
            // A filled record can still make an empty student, since its only text may stand in a
            // column that is not read.
            if (!IsEmptyStudent(student))
                list.students.push_back(std::move(student));
        }
        return list;
    }
    std::vector<ScoreLine> lines;
    if (NeedsColumnChoice(records)) {
        const std::optional<ColumnChoice> choice = chooseColumns(records);
        if (!choice)
            return std::nullopt;
        lines = ScoreLinesOfFile(NamePointsRecords(records, *choice));
    } else {
        lines = ScoreLinesOfFile(records);
    }
    for (ScoreLine &line : lines)
        list.students.push_back({std::move(line.name), std::move(line.points), {}});
    return list;
}

ClassList ReadClassListFile(std::string_view bytes, char decimalSeparator)
{
    const auto guess = [](const CsvRecords &records) { return std::optional<ColumnChoice>(GuessColumns(records)); };
    // Dereferencing needs a value: ClassListOfRecords returns nullopt only when the chooser does,
    // and guess returns a choice for any records.
    return *ClassListOfRecords(ReadCsvRecords(bytes), guess, decimalSeparator);
}

} // namespace zensurex
