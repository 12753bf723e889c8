#include "score_lines.h"

#include "number_text.h"
#include "text_encoding.h"
#include "text_lines.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zensurex {
namespace {

struct Fields {
    std::string_view name;
    std::string_view points;
};

// A spreadsheet's TAB when the line has one, else the ";" of a CSV file.
char FieldSeparator(std::string_view line)
{
    return line.find('\t') != std::string_view::npos ? '\t' : ';';
}

// An empty line, or an empty spreadsheet row pasted as lone TABs.
bool HasNothing(std::string_view line, char separator)
{
    return std::all_of(line.begin(), line.end(), [separator](char c) { return c == ' ' || c == separator; });
}

// Name and points of one line, or nullopt for a line with nothing in it.
std::optional<Fields> SplitLine(std::string_view line)
{
    const char separator = FieldSeparator(line);
    if (HasNothing(line, separator))
        return std::nullopt;
    const std::size_t end = line.find(separator);
    if (end == std::string_view::npos)
        return Fields{{}, TrimBlanks(line)};
    // Fields after the second (a pasted "Note" column) are ignored.
    const std::string_view rest = line.substr(end + 1);
    return Fields{TrimBlanks(line.substr(0, end)), TrimBlanks(rest.substr(0, rest.find(separator)))};
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The fields of a file's record, as SplitLine takes them from a line.
std::optional<Fields> RecordFields(const std::vector<std::string> &record)
{
    if (std::all_of(record.begin(), record.end(), IsBlank))
        return std::nullopt;
    if (record.size() == 1)
        return Fields{{}, TrimBlanks(record[0])};
    return Fields{TrimBlanks(record[0]), TrimBlanks(record[1])};
}

// Appends the line's score unless it has no fields or is the header: the
// first line with fields, when its points cannot be read.
void AddScoreLine(std::vector<ScoreLine> &lines, bool &first, const std::optional<Fields> &fields)
{
    if (!fields)
        return;
    const bool header = first && !ReadPoints(fields->points);
    first = false;
    if (!header)
        lines.push_back({std::string(fields->name), std::string(fields->points)});
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<Points> ReadPoints(std::string_view text)
{
    Points points;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        points.negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t wholeStart = pos;
    pos = SkipDigits(text, pos);
    points.whole = text.substr(wholeStart, pos - wholeStart);
    if (pos < text.size() && (text[pos] == ',' || text[pos] == '.')) {
        const std::size_t fractionStart = ++pos;
        pos = SkipDigits(text, pos);
        points.fraction = text.substr(fractionStart, pos - fractionStart);
    }
    if (pos != text.size() || (points.whole.empty() && points.fraction.empty()))
        return std::nullopt;

    // Up to 19 digits fit the 64-bit mantissa and 10^19 is exact too: one
    // division rounds once, as the cell reader does, many times faster.
    if (points.whole.size() + points.fraction.size() <= 19) {
        std::uint64_t significand = 0;
        long double scale = 1;
        for (char c : points.whole)
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
        for (char c : points.fraction) {
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
            scale *= 10;
        }
        const long double magnitude =
            points.fraction.empty() ? static_cast<long double>(significand) : significand / scale;
        points.value = points.negative ? -magnitude : magnitude;
        return points;
    }
    // The syntax is a subset of the cell reader's: only the range can fail there.
    const bool comma = text.find(',') != std::string_view::npos;
    const std::optional<long double> value = ReadTableNumber(text, comma ? ',' : '.');
    points.value = value ? *value
                         : (points.negative ? -1 : 1) * std::numeric_limits<long double>::infinity();
    return points;
}

std::vector<std::string> LineFields(std::string_view line)
{
    const char separator = FieldSeparator(line);
    if (HasNothing(line, separator))
        return {};
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t end = line.find(separator);
        fields.emplace_back(TrimBlanks(line.substr(0, end)));
        if (end == std::string_view::npos)
            return fields;
        line.remove_prefix(end + 1);
    }
}

std::vector<ScoreLine> ParseScoreLines(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    std::vector<ScoreLine> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    bool first = true;
    for (const std::string_view line : SplitLines(text))
        AddScoreLine(lines, first, SplitLine(line));
    return lines;
}

std::vector<ScoreLine> ScoreLinesOfRecords(const std::vector<std::vector<std::string>> &records)
{
    std::vector<ScoreLine> lines;
    lines.reserve(records.size());
    bool first = true;
    for (const std::vector<std::string> &record : records)
        AddScoreLine(lines, first, RecordFields(record));
    return lines;
}

} // namespace zensurex
