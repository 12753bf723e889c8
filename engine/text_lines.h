// The lines of a text as files and the clipboard hold them.
#pragma once

#include <string_view>
#include <vector>

namespace zensurex {

// The final line break starts no new line; a CR before a LF is dropped.
std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace zensurex
