/*
 * Splits pasted text into lines and fields, drops the lines that give no fields, then judges the
 * records twice: once to strip a header, once to tell names from points. The header has to go
 * first, since its text would count as a name.
 */
#include "pasted_block.h"

#include "score_lines.h"
#include "text_encoding.h"
#include "text_lines.h"

#include <algorithm>

namespace zensurex {
namespace {

bool IsPoints(const std::string &field)
{
    return ReadPoints(field).has_value();
}

bool IsHeader(const std::vector<std::vector<std::string>> &records)
{
    if (records.size() < 2)
        return false;
    const std::vector<std::string> &first = records.front();
    const bool allText = std::all_of(first.begin(), first.end(),
                                     [](const std::string &field) { return !field.empty() && !IsPoints(field); });
    return allText && std::any_of(records.begin() + 1, records.end(), [](const std::vector<std::string> &record) {
               return std::any_of(record.begin(), record.end(), IsPoints);
           });
}

} // namespace

PastedBlock ReadPastedBlock(std::string_view text)
{
    PastedBlock block;
    for (const std::string_view line : SplitLines(WithoutByteOrderMark(text))) {
        std::vector<std::string> fields = LineFields(line);
        if (!fields.empty())
            block.records.push_back(std::move(fields));
    }
    if (IsHeader(block.records))
        block.records.erase(block.records.begin());
    std::size_t filled = 0;
    std::size_t notPoints = 0;
    for (const std::vector<std::string> &record : block.records) {
        // front() is there to read, because lines without fields were left out above.
        if (record.front().empty())
            continue;
        ++filled;
        if (!IsPoints(record.front()))
            ++notPoints;
    }
    // More than half is needed: 2 unreadable cells of 4 still mean points, 3 mean names, and no
    // filled cell means points.
    block.names = 2 * notPoints > filled;
    return block;
}

} // namespace zensurex
