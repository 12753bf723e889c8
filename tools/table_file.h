// The user-defined table as a file for zensurex-calc: UTF-8, one data row
// per line, the "Von" and "Bis" cell texts separated by a TAB.
#pragma once

#include "window_services.h"

#include <string>

namespace zensurex {

// Appends the file's bytes; false when it cannot be read.
bool ReadWholeFile(const std::string &path, std::string &contents);

// Replaces the user-defined grid's data rows with the file's lines; label
// cells stay empty. Returns false, changing nothing, when the file cannot
// be read.
bool LoadTableFile(const std::string &path, WindowServices &services);

// One line per data row: label TAB Von TAB Bis, the cell texts as they stand.
std::string TableText(const WindowServices &services);

} // namespace zensurex
