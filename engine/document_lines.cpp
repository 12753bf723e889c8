/*
 * Reads and writes a line-based text format: a first line with format name and version, then
 * sections under "[...]" headings up to a closing one. SplitDocument cuts the bytes into numbered
 * lines and sorts them into sections; TakeFields and NameAndValue take a single line apart, and
 * EscapedRow writes what TakeFields reads. The lines are views into the bytes passed in, which
 * must outlive them. Problems in a file come back with their line number, or 0 where no single
 * line is to blame.
 */
#include "document_lines.h"

#include "number_text.h"
#include "text_encoding.h"

#include <algorithm>

namespace zensurex {
namespace {

constexpr std::string_view kBadEscape = "ein „\\“ steht vor keinem der Zeichen \\, t, n oder r";

// The lines up to the closing heading, each in its section.
std::variant<std::vector<SectionLine>, TestFileProblem> SectionLines(const std::vector<DocumentLine> &lines)
{
    std::vector<SectionLine> sectioned;
    // Lines before the first heading carry an empty section and heading 0.
    std::string_view section;
    int heading = 0;
    bool ended = false;
    for (const DocumentLine &line : lines) {
        const std::string_view text = line.text;
        if (ended) {
            // Blank lines may still follow the closing heading.
            if (!text.empty())
                return TestFileProblem{line.number, "nach „[Ende]“ steht noch etwas"};
            continue;
        }
        if (text.empty())
            continue;
        // A TAB rules out a heading, so a row of several fields may start with "[" and end with
        // "]".
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']' && text.find('\t') == std::string_view::npos) {
            section = text.substr(1, text.size() - 2);
            heading = line.number;
            ended = section == kEndSection;
            continue;
        }
        sectioned.push_back({section, heading, line});
    }
    // The closing heading shows that the file was not cut off.
    if (!ended)
        return TestFileProblem{0, "die Datei ist unvollständig, ihr Ende „[Ende]“ fehlt"};
    return sectioned;
}

} // namespace

// Escapes the characters that structure the file, so a field stays within its line and column. The
// backslash is doubled so that a typed backslash and t do not come back as a TAB.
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

// Undoes Escaped, and gives nothing for a backslash at the end or before an unknown character
// instead of guessing.
std::optional<std::string> Unescaped(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // Steps onto the character after the backslash, so the second of two backslashes does not
        // start a new escape.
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

// Escaped fields hold no TAB or LF, so the ones added here are the row's only separators.
std::string EscapedRow(const std::vector<std::string_view> &fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i)
        row.append(i > 0 ? "\t" : "").append(Escaped(fields[i]));
    return row + '\n';
}

std::variant<DocumentLines, TestFileProblem> SplitDocument(std::string_view bytes, std::string_view formatName,
                                                           std::string_view notThisFormat)
{
    bytes = WithoutByteOrderMark(bytes);
    // Past this check there is at least one line, which front() below needs.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return TestFileProblem{0, "die Datei ist leer"};
    std::vector<DocumentLine> lines;
    // A line break at the very end adds no empty line: "a", LF, "b", LF gives two lines.
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view text = bytes.substr(start, end - start);
        // The program's own CRs are written as "\r".
        while (text.ends_with('\r'))
            text.remove_suffix(1);
        lines.push_back({static_cast<int>(lines.size()) + 1, text});
        start = end + 1;
    }
    const std::string_view first = lines.front().text;
    const std::string_view number = first.starts_with(formatName) ? first.substr(formatName.size()) : "";
    // all_of holds for an empty text, hence the separate test. The version must follow the name
    // directly and run to the end of the line.
    const std::optional<int> version =
        !number.empty() && std::all_of(number.begin(), number.end(), IsDigit) ? ParseWholeNumber(number) : std::nullopt;
    // Tested before the encoding, so a foreign file is reported as not this format and not as bad
    // UTF-8. There is no upper limit here: the version is handed back.
    if (!version || *version < 1)
        return TestFileProblem{1, std::string(notThisFormat)};
    if (!IsValidUtf8(bytes))
        return TestFileProblem{0, "kein UTF-8-Text"};
    lines.erase(lines.begin());
    auto sectioned = SectionLines(lines);
    if (auto *problem = std::get_if<TestFileProblem>(&sectioned))
        return *problem;
    return DocumentLines{*version, std::move(std::get<std::vector<SectionLine>>(sectioned))};
}

// On a problem row holds the fields read so far; otherwise its old content is replaced.
std::optional<TestFileProblem> TakeFields(const DocumentLine &line, std::size_t count, std::vector<std::string> &row,
                                          bool atLeast)
{
    row.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.text.find('\t', start);
        // Split first, unescaped after, so an escaped TAB stays within its field. In the last
        // field tab is npos, and substr cuts the length to what is left.
        std::optional<std::string> field = Unescaped(line.text.substr(start, tab - start));
        if (!field)
            return TestFileProblem{line.number, std::string(kBadEscape)};
        row.push_back(std::move(*field));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    // Empty fields count: "a", TAB, "b", TAB has three.
    if (row.size() == count || (atLeast && row.size() > count))
        return std::nullopt;
    return TestFileProblem{line.number, std::to_string(count) + (atLeast ? " oder mehr" : "") + " Felder erwartet, " +
                                            std::to_string(row.size()) + " gefunden"};
}

std::variant<std::pair<std::string, std::string>, TestFileProblem> NameAndValue(const DocumentLine &line)
{
    // The first "=" separates, so the value may hold more: "a=b=c" gives "a" and "b=c". The name
    // is taken as written, without unescaping.
    const std::size_t equals = line.text.find('=');
    if (equals == std::string_view::npos)
        return TestFileProblem{line.number, "„Name=Wert“ erwartet"};
    std::optional<std::string> value = Unescaped(line.text.substr(equals + 1));
    if (!value)
        return TestFileProblem{line.number, std::string(kBadEscape)};
    return std::pair{std::string(line.text.substr(0, equals)), std::move(*value)};
}

} // namespace zensurex
