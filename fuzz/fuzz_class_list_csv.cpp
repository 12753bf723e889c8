// The class list's CSV files: never more records than lines, any rows
// written and read back give the same fields, a file opened as the
// Notenspiegel opens it, saved and opened again gives the same list, and
// the list opened is graded student by student.
#include "check.h"
#include "class_grading.h"
#include "class_list_columns.h"
#include "class_list_csv.h"
#include "sixty_point_key.h"

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

// The window's separator in a German locale.
constexpr char Separator = ',';

// CR LF, LF and CR each end a line.
std::size_t CsvLineCount(std::string_view bytes)
{
    std::size_t lines = bytes.empty() ? 0 : 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

// Points that read as a number are written with the separator, others as typed.
std::string PointsAsWritten(std::string points, char separator)
{
    if (!ReadPoints(TrimBlanks(points)))
        return points;
    for (char &c : points) {
        if (c == ',' || c == '.')
            c = separator;
    }
    return points;
}

std::string Shown(const std::vector<ClassListRow> &rows)
{
    std::string text;
    for (const ClassListRow &row : rows) {
        text += row.name + '|' + row.points;
        for (const std::string &task : row.tasks)
            text += '|' + task;
        text += '\n';
    }
    return text;
}

std::string Field(const CsvRecord &record, std::size_t i)
{
    return i < record.size() ? record[i] : std::string();
}

// Any fields as rows: what the file holds afterwards is exactly them.
void CheckWriteAndRead(const CsvRecords &records, char separator)
{
    std::vector<ClassListRow> rows;
    CsvRecords expected{ClassListHeader()};
    for (const CsvRecord &record : records) {
        rows.push_back({Field(record, 0), Field(record, 1), Field(record, 2), {}});
        expected.push_back({Field(record, 0), PointsAsWritten(Field(record, 1), separator), Field(record, 2)});
    }
    Require(ReadCsvRecords(WriteClassListCsv(rows, separator)) == expected,
            "rows written and read back are the same fields");
}

// As the Notenspiegel opens a file, the columns of another program's file
// as they are offered.
ClassList Open(std::string_view bytes)
{
    const auto offered = [](const CsvRecords &records) { return std::optional<ColumnChoice>(GuessColumns(records)); };
    return *ClassListOfRecords(ReadCsvRecords(bytes), offered, Separator);
}

void CheckOpenSaveOpen(const ClassList &first)
{
    std::vector<ClassListRow> opened = ClassListRows(first, {});
    for (ClassListRow &row : opened) {
        row.points = PointsAsWritten(row.points, Separator);
        for (std::string &task : row.tasks)
            task = PointsAsWritten(task, Separator);
    }
    const ClassList second =
        Open(WriteClassListCsv(ClassListRows(first, {}), Separator, TaskHeaders(first.tasks, Separator)));
    const std::vector<ClassListRow> reopened = ClassListRows(second, {});
    Require(reopened == opened, "a list saved and opened again is the same list", Shown(opened) + "---\n" + Shown(reopened));
    Require(second.tasks.size() == first.tasks.size(), "a list saved and opened again has the same tasks");
    for (std::size_t i = 0; i < first.tasks.size(); ++i) {
        Require(second.tasks[i].name == first.tasks[i].name && second.tasks[i].maximum == first.tasks[i].maximum,
                "a list saved and opened again has the same tasks", first.tasks[i].name);
    }
}

void CheckGraded(const ClassList &list, const GradeKey &key)
{
    const GradedClass graded = GradeClassList(list, key);
    const std::size_t filled = ClassListRows(list, {}).size();
    Require(graded.students.size() == filled && graded.grades.size() == filled &&
                graded.results.grades.size() == filled,
            "a grade for every student that is not empty");
    Require(graded.analysis.has_value() == !list.tasks.empty() &&
                (!graded.analysis || graded.analysis->rows.size() == list.tasks.size() + 1),
            "with tasks, an analysis row per task and the total");
    for (std::size_t i = 0; i < filled; ++i) {
        const ScoreGrade &grade = graded.results.grades[i];
        Require(grade.status != ScoreStatus::Graded || !graded.grades[i].empty(), "a graded student shows a grade");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const GradeKey key = SixtyPointKey(false);
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const CsvRecords records = ReadCsvRecords(bytes);
    Require(records.size() <= CsvLineCount(bytes), "no more records than lines");
    CheckWriteAndRead(records, ',');
    CheckWriteAndRead(records, '.');
    const ClassList list = Open(bytes);
    CheckOpenSaveOpen(list);
    CheckGraded(list, key);
    return 0;
}
