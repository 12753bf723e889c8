/*
 * Writes class lists as CSV with semicolons and reads CSV with an unknown separator back into
 * records. For writing, ClassListRows drops empty students and trims the rest, and
 * WriteClassListCsv lays out the lines. For reading, the bytes become UTF-8, FindSeparator scans
 * the whole text, and ReadCsvRecords then splits it. Both scans must keep the same quote rules: a
 * quote opens only at a field's start, and a doubled one inside stands for itself. Otherwise a
 * separator inside quotes would be counted as a real one.
 */
#include "class_list_csv.h"

#include "score_lines.h"
#include "text_encoding.h"
#include "text_lines.h"

#include <optional>

namespace zensurex {

namespace {

// Written at the start of the file, it lets spreadsheets such as Excel recognise UTF-8, so that
// umlauts survive.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr char Quote = '"';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Spreadsheets drop blanks at a field's ends unless the field is quoted.
bool NeedsQuotes(std::string_view field)
{
    if (field.empty())
        return false;
    if (IsBlank(field.front()) || IsBlank(field.back()))
        return true;
    // A comma needs no quotes, because the lines are written with semicolons: 7,5 stays bare.
    return field.find_first_of(";\"\r\n") != std::string_view::npos;
}

std::string CsvField(std::string_view field)
{
    if (!NeedsQuotes(field))
        return std::string(field);
    std::string quoted(1, Quote);
    for (char c : field) {
        // A quote inside is written twice: 5" Rand becomes "5"" Rand".
        quoted += c;
        if (c == Quote)
            quoted += Quote;
    }
    return quoted + Quote;
}

std::string PointsWithSeparator(std::string points, char decimalSeparator)
{
    // Only text that reads as points is changed, so a remark with a full stop in it stays as
    // typed. Trimming is for this test alone; blanks at the ends remain and make CsvField quote
    // the field.
    if (!ReadPoints(TrimBlanks(points)))
        return points;
    for (char &c : points) {
        if (c == ',' || c == '.')
            c = decimalSeparator;
    }
    return points;
}

void AppendLine(std::string &out, const std::vector<std::string> &fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ';';
        out += CsvField(fields[i]);
    }
    out += "\r\n";
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Index just past the line break at i: CR LF counts as one.
std::size_t SkipLineBreak(std::string_view text, std::size_t i)
{
    // CR LF moves on by two, a lone CR or LF by one; LF CR therefore counts as two breaks.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        return i + 2;
    return i + 1;
}

bool IsDigitAt(std::string_view text, std::size_t i)
{
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// The separator used outside quotes: ";" before TAB before ",". A comma
// between two digits is a decimal comma; commas that are all decimal
// commas mean one field per line. Quotes open only at a field's start,
// where any of the three candidates may end the field before.
std::optional<char> FindSeparator(std::string_view text)
{
    bool semicolon = false;
    bool tab = false;
    bool comma = false;
    bool quoted = false;
    bool fieldStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == Quote) {
                // Skips the second quote of a pair, which would otherwise end the quoted part too
                // early.
                if (i + 1 < text.size() && text[i + 1] == Quote)
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        if (c == Quote && fieldStart) {
            quoted = true;
            fieldStart = false;
            continue;
        }
        fieldStart = c == ';' || c == '\t' || c == ',' || IsLineBreak(c);
        // Each kind is only noted here, since a semicolon further down still outranks an earlier
        // comma. Name,Punkte marks the comma, 7,5 does not. The i > 0 test keeps i - 1 from
        // wrapping at the start of the text.
        if (c == ';')
            semicolon = true;
        else if (c == '\t')
            tab = true;
        else if (c == ',' && !(i > 0 && IsDigitAt(text, i - 1) && IsDigitAt(text, i + 1)))
            comma = true;
    }
    if (semicolon)
        return ';';
    if (tab)
        return '\t';
    if (comma)
        return ',';
    return std::nullopt;
}

} // namespace

std::vector<ClassListRow> ClassListRows(const ClassList &list, const std::vector<std::string> &grades)
{
    std::vector<ClassListRow> rows;
    for (std::size_t i = 0; i < list.students.size(); ++i) {
        const Student &student = list.students[i];
        if (IsEmptyStudent(student))
            continue;
        // grades is read by position in the list, with empty students counted. A list of grades
        // that is too short leaves the column empty.
        ClassListRow &row = rows.emplace_back(ClassListRow{std::string(TrimWhitespace(student.name)),
                                                           std::string(TrimWhitespace(student.points)),
                                                           i < grades.size() ? grades[i] : std::string(), {}});
        for (const std::string &cell : student.cells)
            row.tasks.emplace_back(TrimWhitespace(cell));
    }
    return rows;
}

const std::vector<std::string> &ClassListHeader()
{
    // A static object lives until the program ends, so callers may keep the reference.
    static const std::vector<std::string> header{"Name", "Punkte", "Note"};
    return header;
}

std::string TaskHeader(const Task &task, char decimalSeparator)
{
    return task.name + " (" + task.maximum.Text(decimalSeparator) + ')';
}

std::vector<std::string> TaskHeaders(const std::vector<Task> &tasks, char decimalSeparator)
{
    std::vector<std::string> headers;
    headers.reserve(tasks.size());
    for (const Task &task : tasks)
        headers.push_back(TaskHeader(task, decimalSeparator));
    return headers;
}

std::string WriteClassListCsv(const std::vector<ClassListRow> &rows, char decimalSeparator,
                              const std::vector<std::string> &taskHeaders)
{
    std::string text(Utf8Bom);
    const std::vector<std::string> &header = ClassListHeader();
    std::vector<std::string> fields{header[0]};
    // The tasks go between the name and the last two columns: Name;A1 (10);A2 (10);Punkte;Note.
    fields.insert(fields.end(), taskHeaders.begin(), taskHeaders.end());
    fields.insert(fields.end(), header.begin() + 1, header.end());
    AppendLine(text, fields);
    for (const ClassListRow &row : rows) {
        fields.assign(1, row.name);
        // The headings set the number of task fields: a row with fewer cells is filled up with
        // empty ones and surplus cells are dropped, so the points stay under "Punkte".
        for (std::size_t task = 0; task < taskHeaders.size(); ++task)
            fields.push_back(PointsWithSeparator(task < row.tasks.size() ? row.tasks[task] : "", decimalSeparator));
        fields.push_back(PointsWithSeparator(row.points, decimalSeparator));
        fields.push_back(row.grade);
        AppendLine(text, fields);
    }
    return text;
}

CsvRecords ReadCsvRecords(std::string_view bytes)
{
    // Excel's plain CSV is Windows-1252; only a BOM'd file keeps broken
    // bytes, as replacement characters. The file's mark goes, once.
    const std::string utf8 = WithReplacementCharacters(FileTextAsUtf8(bytes));
    const std::string_view text = WithoutByteOrderMark(utf8);
    // Without a separator each line becomes a record with a single field.
    const std::optional<char> separator = FindSeparator(text);

    CsvRecords records;
    CsvRecord record;
    std::string field;
    bool fieldStart = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == Quote && fieldStart) {
            // Up to the closing quote; a quote never closed takes the rest.
            fieldStart = false;
            ++i;
            while (i < text.size()) {
                if (text[i] == Quote) {
                    // Two quotes in a row yield one in the field and the quoted part goes on; a
                    // single one closes it.
                    if (i + 1 < text.size() && text[i + 1] == Quote) {
                        field += Quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            continue;
        }
        if (separator && c == *separator) {
            record.push_back(std::move(field));
            // A moved-from string has no guaranteed content, so it is cleared before it collects
            // the next field.
            field.clear();
            fieldStart = true;
            ++i;
            continue;
        }
        if (IsLineBreak(c)) {
            // An empty line gives a record with one empty field, which IsBlankRecord recognises
            // later.
            record.push_back(std::move(field));
            records.push_back(std::move(record));
            record.clear();
            field.clear();
            fieldStart = true;
            i = SkipLineBreak(text, i);
            continue;
        }
        // Text after a closing quote is kept as written.
        field += c;
        // From here to the next separator or break a quote is plain text, as in 5" Rand.
        fieldStart = false;
        ++i;
    }
    // Stores the last record when the text does not end in a break; after a final break nothing is
    // added. A trailing separator leaves record filled, so a; gives two fields. A lone "" at the
    // end leaves record and field empty, and only fieldStart tells that a field was there.
    if (!fieldStart || !record.empty() || !field.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace zensurex
