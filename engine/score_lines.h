// The class's scores as teachers paste or save them: one per line, points
// alone or name and points, from a spreadsheet (TAB) or a CSV file (";").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

struct ScoreLine {
    std::string name;     // trimmed of blanks; empty when the line has one field
    std::string points;   // trimmed of blanks, as written
};

// Blank lines are skipped, and so is a first line whose points cannot be
// read: that is the header. A leading UTF-8 byte order mark is dropped.
std::vector<ScoreLine> ParseScoreLines(std::string_view text);
// Every field of a line, split where ParseScoreLines splits it and trimmed
// of blanks; none for a line with nothing in it.
std::vector<std::string> LineFields(std::string_view line);
// The same rules for the records of a file, fields already split: one
// field is the points, the first two are name and points.
std::vector<ScoreLine> ScoreLinesOfRecords(const std::vector<std::vector<std::string>> &records);

// Points as written: an optional sign, digits and at most one separator,
// "," or "." whatever the locale.
struct Points {
    bool negative = false;
    std::string_view whole;      // digits
    std::string_view fraction;   // digits
    long double value = 0;       // infinite when beyond the extended range
};
std::optional<Points> ReadPoints(std::string_view text);

// The text with blanks removed at both ends.
std::string_view TrimBlanks(std::string_view text);

} // namespace zensurex
