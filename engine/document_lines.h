// The line format the program's files share (the test, the term overview):
// a first line naming the format and its version, "name=value" lines and
// sections of tab-separated rows under "[Name]" headings, each field with
// its tab, line breaks and backslash escaped.
#pragma once

#include "test_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zensurex {

// A field's text on one line: the separator, the line's end and the escape
// character written as backslash sequences.
std::string Escaped(std::string_view text);
// nullopt when a "\" stands before anything but \, t, n or r.
std::optional<std::string> Unescaped(std::string_view text);
// The fields escaped, tab-separated, with the line's end.
std::string EscapedRow(const std::vector<std::string_view> &fields);

struct DocumentLine {
    int number = 0;   // from 1
    std::string_view text;
};

// The closing section's name.
inline constexpr std::string_view kEndSection = "Ende";

// A line that is neither empty nor a heading, in its section.
struct SectionLine {
    std::string_view section;   // empty: before the first heading
    int heading = 0;            // the number of the section's heading line
    DocumentLine line;
};
struct DocumentLines {
    int version = 0;                 // the first line's
    std::vector<SectionLine> lines;
};
// The lines after the first, when it names the format ("Zensurex-Arbeit "
// and a version from 1) and the text is UTF-8, up to the closing "[Ende]",
// which tells a whole file from a cut-off one: only empty lines may follow
// it. Any CR before a line's end is dropped, as an editor may leave them.
std::variant<DocumentLines, TestFileProblem> SplitDocument(std::string_view bytes, std::string_view formatName,
                                                           std::string_view notThisFormat);

// A line's tab-separated fields into row, each unescaped, exactly `count`
// of them or, with `atLeast`, that many or more; the problem otherwise.
std::optional<TestFileProblem> TakeFields(const DocumentLine &line, std::size_t count, std::vector<std::string> &row,
                                          bool atLeast = false);

// A "name=value" line's name and unescaped value.
std::variant<std::pair<std::string, std::string>, TestFileProblem> NameAndValue(const DocumentLine &line);

} // namespace zensurex
