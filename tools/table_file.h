// The user-defined table as a file for zensurex-calc: UTF-8, one data row
// per line, the "Von" and "Bis" cell texts separated by a TAB.
#pragma once

#include "key_result.h"

#include <string>

namespace zensurex {

// Appends the file's bytes; false when it cannot be read.
bool ReadWholeFile(const std::string &path, std::string &contents);

// Replaces the table's rows with the file's lines; label cells stay empty.
// Returns false, changing nothing, when the file cannot be read.
bool LoadTableFile(const std::string &path, UserTable &table);

// One line per row: label TAB Von TAB Bis, the cell texts as they stand.
std::string TableText(const UserTable &table);

} // namespace zensurex
