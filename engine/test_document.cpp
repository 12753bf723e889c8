#include "test_document.h"

#include "key_fields.h"
#include "number_text.h"
#include "text_encoding.h"

#include <algorithm>
#include <map>
#include <optional>

namespace zensurex {

namespace {

constexpr std::string_view kFormatName = "Zensurex-Arbeit ";
constexpr std::string_view kKeySection = "Schlüssel";
constexpr std::string_view kUserTableSection = "Eigene Tabelle";
constexpr std::string_view kKeyRowsSection = "Notenschlüssel";
constexpr std::string_view kReportSection = "Bericht";
constexpr std::string_view kTasksSection = "Aufgaben";
constexpr std::string_view kClassSection = "Klasse";
constexpr std::string_view kEndSection = "Ende";
constexpr std::string_view kTitle = "Titel";
constexpr std::string_view kDate = "Datum";
constexpr std::string_view kNoticeRule = "Hinweisregel";

// A field's text on one line: the separator, the line's end and the escape
// character written as backslash sequences.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': plain += '\\'; break;
        case 't': plain += '\t'; break;
        case 'n': plain += '\n'; break;
        case 'r': plain += '\r'; break;
        default: return std::nullopt;
        }
    }
    return plain;
}

class Writer {
public:
    explicit Writer(const TestDocument &document) : document_(document) {}

    void Value(std::string_view name, std::string_view text)
    {
        out_.append(name).append("=").append(Escaped(text)).append("\n");
    }
    void Row(const std::vector<std::string_view> &fields)
    {
        for (std::size_t i = 0; i < fields.size(); ++i)
            out_.append(i > 0 ? "\t" : "").append(Escaped(fields[i]));
        out_ += '\n';
    }
    void Heading(std::string_view section)
    {
        KeptOf(current_);
        out_.append("\n[").append(section).append("]\n");
        current_ = section;
    }
    // The section's lines this version did not know, after its own.
    void KeptOf(std::string_view section)
    {
        for (const KeptLines &kept : document_.unknown)
            if (kept.section == section && IsKnown(section))
                for (const std::string &line : kept.lines)
                    out_.append(line).append("\n");
    }
    static bool IsKnown(std::string_view section)
    {
        return section.empty() || section == kKeySection || section == kUserTableSection ||
               section == kKeyRowsSection || section == kReportSection || section == kTasksSection || section == kClassSection;
    }
    std::string &Text() { return out_; }

private:
    const TestDocument &document_;
    std::string out_;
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
        const std::string noGrade;
        std::vector<std::string_view> fields{students[i].name, students[i].points,
                                             i < document.grades.size() ? document.grades[i] : noGrade};
        fields.insert(fields.end(), students[i].cells.begin(), students[i].cells.end());
        writer.Row(fields);
    }
    writer.KeptOf(kClassSection);

    for (const KeptLines &kept : document.unknown) {
        if (Writer::IsKnown(kept.section))
            continue;
        writer.Text().append("\n[").append(kept.section).append("]\n");
        for (const std::string &line : kept.lines)
            writer.Text().append(line).append("\n");
    }
    writer.Text().append("\n[").append(kEndSection).append("]\n");
    return std::move(writer.Text());
}

namespace {

struct Line {
    int number = 0;
    std::string_view text;
};

using Problem = TestFileProblem;

// A line of tab-separated fields, each unescaped, exactly `count` of them
// or, with `atLeast`, that many or more.
std::variant<std::vector<std::string>, Problem> Fields(const Line &line, std::size_t count, bool atLeast = false)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.text.find('\t', start);
        const std::optional<std::string> field = Unescaped(line.text.substr(start, tab - start));
        if (!field)
            return Problem{line.number, "ein „\\“ steht vor keinem der Zeichen \\, t, n oder r"};
        fields.push_back(*field);
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    if (fields.size() == count || (atLeast && fields.size() > count))
        return fields;
    return Problem{line.number, std::to_string(count) + (atLeast ? " oder mehr" : "") + " Felder erwartet, " +
                                    std::to_string(fields.size()) + " gefunden"};
}

bool IsHeading(std::string_view text)
{
    return text.size() >= 2 && text.front() == '[' && text.back() == ']' && text.find('\t') == std::string_view::npos;
}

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
    bool sectionIsNew_ = true;   // the next kept line starts a KeptLines of its own
    std::map<std::string, std::string> head_;
    std::map<std::string, std::string> key_;
    std::vector<Line> students_;
};

void Reader::Keep(const Line &line)
{
    if (sectionIsNew_ || document_.unknown.empty() || document_.unknown.back().section != section_)
        document_.unknown.push_back({section_, {}});
    sectionIsNew_ = false;
    document_.unknown.back().lines.emplace_back(line.text);
}

std::optional<Problem> Reader::TakeValue(const Line &line, std::map<std::string, std::string> &values)
{
    const std::size_t equals = line.text.find('=');
    if (equals == std::string_view::npos)
        return Problem{line.number, "„Name=Wert“ erwartet"};
    const std::optional<std::string> value = Unescaped(line.text.substr(equals + 1));
    if (!value)
        return Problem{line.number, "ein „\\“ steht vor keinem der Zeichen \\, t, n oder r"};
    values[std::string(line.text.substr(0, equals))] = *value;
    return std::nullopt;
}

std::optional<Problem> Reader::TakeRow(const Line &line, std::vector<GradeRowText> &rows)
{
    auto fields = Fields(line, 4);
    if (auto *problem = std::get_if<Problem>(&fields))
        return *problem;
    auto &row = std::get<std::vector<std::string>>(fields);
    rows.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2]), std::move(row[3])});
    return std::nullopt;
}

std::optional<Problem> Reader::TakeReportLine(const Line &line)
{
    std::optional<std::string> text = line.text.starts_with('|') ? Unescaped(line.text.substr(1)) : std::nullopt;
    if (!text)
        return Problem{line.number, "eine Zeile des Berichts beginnt nicht mit „|“ oder enthält ein falsches „\\“"};
    document_.report.push_back(std::move(*text));
    return std::nullopt;
}

std::optional<Problem> Reader::TakeTask(const Line &line)
{
    auto fields = Fields(line, 2);
    if (auto *problem = std::get_if<Problem>(&fields))
        return *problem;
    auto &row = std::get<std::vector<std::string>>(fields);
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
        auto fields = Fields(line, 3 + cells);
        if (auto *problem = std::get_if<Problem>(&fields))
            return *problem;
        auto &row = std::get<std::vector<std::string>>(fields);
        document_.classList.students.push_back(
            {std::move(row[0]), std::move(row[1]), {std::make_move_iterator(row.begin() + 3), std::make_move_iterator(row.end())}});
        document_.grades.push_back(std::move(row[2]));
    }
    return std::nullopt;
}

std::optional<Problem> Reader::Take(const Line &line)
{
    if (section_.empty()) {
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
        const std::vector<KeyField> known = KeyFields({});
        if (std::none_of(known.begin(), known.end(), [&](const KeyField &field) { return field.name == name; })) {
            Keep(line);
            return std::nullopt;
        }
        return TakeValue(line, key_);
    }
    if (section_ == kUserTableSection)
        return TakeRow(line, document_.key.userTable);
    if (section_ == kKeyRowsSection)
        return TakeRow(line, document_.keyRows);
    if (section_ == kReportSection)
        return TakeReportLine(line);
    if (section_ == kTasksSection)
        return TakeTask(line);
    if (section_ == kClassSection) {
        students_.push_back(line);
        return std::nullopt;
    }
    Keep(line);
    return std::nullopt;
}

std::variant<TestDocument, Problem> Reader::Read(std::string_view bytes)
{
    bytes = WithoutByteOrderMark(bytes);
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return Problem{0, "die Datei ist leer"};
    std::vector<Line> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view text = bytes.substr(start, end - start);
        // Any CR before the line's end, as an editor may leave them: the
        // program's own are written as "\r".
        while (text.ends_with('\r'))
            text.remove_suffix(1);
        lines.push_back({static_cast<int>(lines.size()) + 1, text});
        start = end + 1;
    }
    const std::string_view first = lines.front().text;
    const std::string_view number = first.starts_with(kFormatName) ? first.substr(kFormatName.size()) : "";
    const std::optional<int> version =
        !number.empty() && std::all_of(number.begin(), number.end(), IsDigit) ? ParseWholeNumber(number) : std::nullopt;
    if (!version || *version < 1)
        return Problem{1, "keine Arbeit von Zensurex"};
    if (!IsValidUtf8(bytes))
        return Problem{0, "kein UTF-8-Text"};
    document_.version = std::max(*version, kTestFormatVersion);

    bool ended = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Line &line = lines[i];
        if (ended) {
            if (!line.text.empty())
                return Problem{line.number, "nach „[Ende]“ steht noch etwas"};
            continue;
        }
        if (line.text.empty())
            continue;
        if (IsHeading(line.text)) {
            section_ = line.text.substr(1, line.text.size() - 2);
            sectionIsNew_ = true;
            ended = section_ == kEndSection;
            continue;
        }
        if (const std::optional<Problem> problem = Take(line))
            return *problem;
    }
    if (!ended)
        return Problem{0, "die Datei ist unvollständig, ihr Ende „[Ende]“ fehlt"};
    if (const std::optional<Problem> problem = TakeStudents())
        return *problem;

    const auto find = [](const std::map<std::string, std::string> &values) {
        return [&values](const std::string &name) -> std::optional<std::string> {
            const auto found = values.find(name);
            return found == values.end() ? std::nullopt : std::optional(found->second);
        };
    };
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
    return Reader().Read(bytes);
}

} // namespace zensurex
