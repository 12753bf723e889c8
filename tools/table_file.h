// The tables of zensurex-calc as files. The user-defined table: UTF-8, one
// data row per line, the "Von" and "Bis" cell texts separated by a TAB. The
// own percentage key: one grade per line, the percentage alone or after its
// label and a TAB, in UTF-8 or Windows-1252 as the scores.
#pragma once

#include "key_result.h"
#include "percent_key.h"

#include <string>
#include <string_view>

namespace zensurex {

// Appends the file's bytes; false when it cannot be read.
bool ReadWholeFile(const std::string &path, std::string &contents);

// The table of a file's text: a row per line, label cells empty.
UserTable TableOfText(std::string_view text);
// Replaces the table's rows with the file's. Returns false, changing
// nothing, when the file cannot be read.
bool LoadTableFile(const std::string &path, UserTable &table);

// The percentages of a file's bytes: the text after a line's last TAB;
// blank lines at the end are no grades.
PercentTable PercentsOfBytes(std::string_view bytes);
// Replaces the percentages with the file's. Returns false, changing
// nothing, when the file cannot be read.
bool LoadPercentFile(const std::string &path, PercentTable &percents);

// One line per row: label TAB Von TAB Bis, the cell texts as they stand.
std::string TableText(const UserTable &table);

} // namespace zensurex
