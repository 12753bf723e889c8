/*
 * Turns a test into the text of one file and back. Writing appends section after section to one
 * string; reading splits the bytes into lines, hands each line to the code for its section and
 * stops at the first problem. Head values, key values and student rows are collected on the way
 * and go into the document after the last line. Lines and sections that have no code here travel
 * as KeptLines and are written back raw.
 */
#include "test_document.h"

#include "document_lines.h"
#include "key_fields.h"
#include "number_text.h"

#include <algorithm>
#include <map>
#include <optional>

namespace zensurex {

namespace {

// The trailing space parts the name from the version: version 1 gives "Zensurex-Arbeit 1".
constexpr std::string_view kFormatName = "Zensurex-Arbeit ";
constexpr std::string_view kKeySection = "Schlüssel";
constexpr std::string_view kUserTableSection = "Eigene Tabelle";
constexpr std::string_view kKeyRowsSection = "Notenschlüssel";
constexpr std::string_view kReportSection = "Bericht";
constexpr std::string_view kTasksSection = "Aufgaben";
constexpr std::string_view kClassSection = "Klasse";
constexpr std::string_view kTitle = "Titel";
constexpr std::string_view kDate = "Datum";
constexpr std::string_view kNoticeRule = "Hinweisregel";

// Holds the document by reference, so the document must outlive the writer.
class Writer {
public:
    explicit Writer(const TestDocument &document) : document_(document) {}

    void Value(std::string_view name, std::string_view text)
    {
        // The name goes out unescaped and must hold no "=", because Reader::Take ends the name at
        // the first one.
        out_.append(name).append("=").append(Escaped(text)).append("\n");
    }
    void Row(const std::vector<std::string_view> &fields) { out_ += EscapedRow(fields); }
    void Heading(std::string_view section)
    {
        // The section being left gets its kept lines before the next heading; after it they would
        // be read as part of the new section. On the first call current_ is empty, which writes
        // the kept lines of the head.
        KeptOf(current_);
        out_.append("\n[").append(section).append("]\n");
        current_ = section;
    }
    // The section's lines this version did not know, after its own.
    void KeptOf(std::string_view section)
    {
        // The lines go out without Escaped, since Reader::Keep stored them before any unescaping.
        for (const KeptLines &kept : document_.unknown)
            if (kept.section == section && IsKnown(section))
                for (const std::string &line : kept.lines)
                    out_.append(line).append("\n");
    }
    // The empty name is the head, the lines before the first heading. A section that gets its own
    // code in WriteTestDocument and Reader::Take must be listed here too, or its kept lines would
    // end up under a second heading of the same name.
    static bool IsKnown(std::string_view section)
    {
        return section.empty() || section == kKeySection || section == kUserTableSection ||
               section == kKeyRowsSection || section == kReportSection || section == kTasksSection || section == kClassSection;
    }
    std::string &Text() { return out_; }

private:
    const TestDocument &document_;
    std::string out_;
    // A view of the name passed to Heading, which must stay alive until the next Heading; the
    // constants above do.
    std::string_view current_;
};

void WriteRows(Writer &writer, const std::vector<GradeRowText> &rows)
{
    for (const GradeRowText &row : rows)
        writer.Row({row.label, row.from, row.to, row.remark});
}

} // namespace

std::string WriteTestDocument(const TestDocument &document)
{
    Writer writer(document);
    // This assigns the whole text, so it has to come before anything is appended.
    writer.Text() = std::string(kFormatName) + std::to_string(document.version) + "\n";
    writer.Value(kTitle, document.classList.title);
    writer.Value(kDate, document.date);
    writer.Value(kNoticeRule, NoticeRuleText(document.noticeRule));

    writer.Heading(kKeySection);
    for (const KeyField &field : KeyFields(document.key))
        writer.Value(field.name, field.text);
    writer.Heading(kUserTableSection);
    WriteRows(writer, document.key.userTable);
    writer.Heading(kKeyRowsSection);
    WriteRows(writer, document.keyRows);
    writer.Heading(kReportSection);
    // Marked, so that an empty line of the report is no blank line of the file.
    for (const std::string &line : document.report)
        writer.Text().append("|").append(Escaped(line)).append("\n");
    writer.Heading(kTasksSection);
    for (const Task &task : document.classList.tasks)
        writer.Row({task.name, task.maximum.Text(',')});
    writer.Heading(kClassSection);
    const std::vector<Student> &students = document.classList.students;
    for (std::size_t i = 0; i < students.size(); ++i) {
        // The fields below are views, so the empty grade needs a string that outlives them. With a
        // literal in its place the conditional would yield a temporary string, and the view of it
        // would dangle.
        const std::string noGrade;
        std::vector<std::string_view> fields{students[i].name, students[i].points,
                                             i < document.grades.size() ? document.grades[i] : noGrade};
        // One cell for each task: with two tasks a row has 3 + 2 = 5 fields, the number
        // TakeStudents asks for.
        fields.insert(fields.end(), students[i].cells.begin(), students[i].cells.end());
        writer.Row(fields);
    }
    // No Heading follows the last section to write its kept lines, so it is done here.
    writer.KeptOf(kClassSection);

    // Sections unknown by name follow the known ones in the order they were read, one heading for
    // each entry.
    for (const KeptLines &kept : document.unknown) {
        if (Writer::IsKnown(kept.section))
            continue;
        writer.Text().append("\n[").append(kept.section).append("]\n");
        for (const std::string &line : kept.lines)
            writer.Text().append(line).append("\n");
    }
    writer.Text().append("\n[").append(kEndSection).append("]\n");
    // Text() returns a reference, so without the move the whole text would be copied.
    return std::move(writer.Text());
}

namespace {

using Line = DocumentLine;
using Problem = TestFileProblem;

// Good for one Read: the members gather state line by line, and the finished document is moved
// out.
class Reader {
public:
    std::variant<TestDocument, Problem> Read(std::string_view bytes);

private:
    std::optional<Problem> Take(const Line &line);
    std::optional<Problem> TakeValue(const Line &line, std::map<std::string, std::string> &values);
    std::optional<Problem> TakeRow(const Line &line, std::vector<GradeRowText> &rows);
    std::optional<Problem> TakeReportLine(const Line &line);
    std::optional<Problem> TakeTask(const Line &line);
    std::optional<Problem> TakeStudents();
    void Keep(const Line &line);

    TestDocument document_;
    std::string section_;
    int heading_ = 0;            // the line number of the section's heading
    int keptHeading_ = -1;       // that of the section the last kept line stood in
    std::map<std::string, std::string> head_;
    std::map<std::string, std::string> key_;
    // Held back until the number of tasks is known.
    std::vector<Line> students_;
};

void Reader::Keep(const Line &line)
{
    if (keptHeading_ != heading_ || document_.unknown.empty() || document_.unknown.back().section != section_)
        document_.unknown.push_back({section_, {}});
    keptHeading_ = heading_;
    document_.unknown.back().lines.emplace_back(line.text);
}

std::optional<Problem> Reader::TakeValue(const Line &line, std::map<std::string, std::string> &values)
{
    auto nameAndValue = NameAndValue(line);
    if (auto *problem = std::get_if<Problem>(&nameAndValue))
        return *problem;
    auto &[name, value] = std::get<std::pair<std::string, std::string>>(nameAndValue);
    // When a name occurs twice, the later line wins.
    values[name] = std::move(value);
    return std::nullopt;
}

std::optional<Problem> Reader::TakeRow(const Line &line, std::vector<GradeRowText> &rows)
{
    std::vector<std::string> row;
    if (std::optional<Problem> problem = TakeFields(line, 4, row))
        return problem;
    // Label, from, to and remark, in the order WriteRows puts them out.
    rows.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2]), std::move(row[3])});
    return std::nullopt;
}

std::optional<Problem> Reader::TakeReportLine(const Line &line)
{
    // A missing bar and a bad escape both end as no text and share one message. A lone "|" is an
    // empty line of the report.
    std::optional<std::string> text = line.text.starts_with('|') ? Unescaped(line.text.substr(1)) : std::nullopt;
    if (!text)
        return Problem{line.number, "eine Zeile des Berichts beginnt nicht mit „|“ oder enthält ein falsches „\\“"};
    document_.report.push_back(std::move(*text));
    return std::nullopt;
}

std::optional<Problem> Reader::TakeTask(const Line &line)
{
    std::vector<std::string> row;
    if (std::optional<Problem> problem = TakeFields(line, 2, row))
        return problem;
    // An unreadable maximum refuses the file; leaving the task out would shift the number of cells
    // expected in each student's row.
    std::optional<ExactDecimal> maximum = ReadTaskMaximum(row[1]);
    if (!maximum)
        return Problem{line.number, "die Höchstpunktzahl „" + row[1] + "“ ist nicht lesbar"};
    // A list's task holds its cells at its own index.
    document_.classList.tasks.push_back({row[0], std::move(*maximum), document_.classList.tasks.size()});
    return std::nullopt;
}

std::optional<Problem> Reader::TakeStudents()
{
    const std::size_t cells = document_.classList.tasks.size();
    for (const Line &line : students_) {
        std::vector<std::string> row;
        // Name, points and grade, then the cells: four tasks make seven fields.
        if (std::optional<Problem> problem = TakeFields(line, 3 + cells, row))
            return problem;
        document_.classList.students.push_back(
            {std::move(row[0]), std::move(row[1]), {std::make_move_iterator(row.begin() + 3), std::make_move_iterator(row.end())}});
        // The grade is stored apart from its student, so both lists must grow together to keep the
        // same index. The cells moved above start at field 3 and leave field 2 untouched.
        document_.grades.push_back(std::move(row[2]));
    }
    return std::nullopt;
}

std::optional<Problem> Reader::Take(const Line &line)
{
    if (section_.empty()) {
        // Without "=" the name is the whole line, as substr takes npos for the rest.
        const std::size_t equals = line.text.find('=');
        const std::string_view name = line.text.substr(0, equals);
        if (name != kTitle && name != kDate && name != kNoticeRule) {
            Keep(line);
            return std::nullopt;
        }
        return TakeValue(line, head_);
    }
    if (section_ == kKeySection) {
        const std::string name(line.text.substr(0, line.text.find('=')));
        // The fields of a default key serve for their names alone; their texts are not looked at.
        const std::vector<KeyField> known = KeyFields({});
        if (std::none_of(known.begin(), known.end(), [&](const KeyField &field) { return field.name == name; })) {
            Keep(line);
            return std::nullopt;
        }
        return TakeValue(line, key_);
    }
    // In the sections of rows, the report and the tasks a line that does not fit is a problem and
    // is not kept, unlike an unknown name in the head or the key.
    if (section_ == kUserTableSection)
        return TakeRow(line, document_.key.userTable);
    if (section_ == kKeyRowsSection)
        return TakeRow(line, document_.keyRows);
    if (section_ == kReportSection)
        return TakeReportLine(line);
    if (section_ == kTasksSection)
        return TakeTask(line);
    if (section_ == kClassSection) {
        // The rows are not split yet, since the tasks may stand after the class in the file.
        students_.push_back(line);
        return std::nullopt;
    }
    Keep(line);
    return std::nullopt;
}

std::variant<TestDocument, Problem> Reader::Read(std::string_view bytes)
{
    auto split = SplitDocument(bytes, kFormatName, "keine Arbeit von Zensurex");
    if (auto *problem = std::get_if<Problem>(&split))
        return *problem;
    const DocumentLines &document = std::get<DocumentLines>(split);
    // A file of version 3 stays 3 although this code writes 1, so its kept lines go back under the
    // version they came with.
    document_.version = std::max(document.version, kTestFormatVersion);
    for (const SectionLine &line : document.lines) {
        // Take and Keep read both members, so they are set before the line is handed on.
        heading_ = line.heading;
        section_ = line.section;
        if (const std::optional<Problem> problem = Take(line.line))
            return *problem;
    }
    if (const std::optional<Problem> problem = TakeStudents())
        return *problem;

    // Makes a lookup over one of the maps, held by reference; a name the file does not have gives
    // nullopt, and the caller chooses what stands in.
    const auto find = [](const std::map<std::string, std::string> &values) {
        return [&values](const std::string &name) -> std::optional<std::string> {
            const auto found = values.find(name);
            return found == values.end() ? std::nullopt : std::optional(found->second);
        };
    };
    // The table's rows went straight into the key while the lines were read. ReadKeyFields
    // replaces the whole key, so they are set aside and put back after it.
    UserTable userTable = std::move(document_.key.userTable);
    document_.key = ReadKeyFields(find(key_));
    document_.key.userTable = std::move(userTable);
    document_.classList.title = find(head_)(std::string(kTitle)).value_or("");
    document_.date = find(head_)(std::string(kDate)).value_or("");
    document_.noticeRule = NoticeRuleFromText(find(head_)(std::string(kNoticeRule)).value_or(""));
    return std::move(document_);
}

} // namespace

std::variant<TestDocument, TestFileProblem> ReadTestDocument(std::string_view bytes)
{
    // A new Reader for each call, so nothing of an earlier file remains.
    return Reader().Read(bytes);
}

} // namespace zensurex
