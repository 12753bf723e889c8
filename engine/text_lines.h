// The lines of a text as files and the clipboard hold them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

// The final line break starts no new line; a CR before a LF is dropped.
std::vector<std::string_view> SplitLines(std::string_view text);

// The UTF-8 text without white space at its ends: the ASCII controls TAB
// to CR, blanks and Unicode's other spaces, line and paragraph separators,
// as the window trims what the teacher typed.
std::string_view TrimWhitespace(std::string_view text);

// The same trimmed text with each run of white space inside it one blank,
// as names are compared: "Müller,\u00A0 Jan" is "Müller, Jan".
std::string CollapseWhitespace(std::string_view text);

} // namespace zensurex
