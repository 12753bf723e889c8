// A block of cells as a spreadsheet or a text copies it for the class list:
// what the teacher pastes, before it is written to names, points or tasks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

struct PastedBlock {
    // A record per line that has something in it, its fields split and
    // trimmed as LineFields splits them; the header line is left out.
    std::vector<std::vector<std::string>> records;
    // The first column is names: most of its filled cells cannot be read
    // as points. One odd cell in a column of points does not make it names.
    bool names = false;
};

// A leading UTF-8 byte order mark is dropped. The first line is a header
// when others follow, every field of it is filled, none reads as points,
// and some later line holds points: a column of names alone has none.
PastedBlock ReadPastedBlock(std::string_view text);

} // namespace zensurex
