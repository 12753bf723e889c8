// What a newer version wrote into one of the program's files and this one
// does not know, kept to be written back.
#pragma once

#include <string>
#include <vector>

namespace zensurex {

// Lines of a section this version does not know, or unknown lines of one it
// knows, as they stood in the file.
struct KeptLines {
    std::string section;   // empty: the lines before the first section
    std::vector<std::string> lines;
    friend bool operator==(const KeptLines &, const KeptLines &) = default;
};

} // namespace zensurex
