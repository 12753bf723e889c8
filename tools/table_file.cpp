/*
 * Reads the two kinds of input table from files and writes a user table as text. The Load
 * functions take in the whole file first and parse it afterwards, so a failed read leaves the
 * caller's table as it was. The parsing functions work on text already in memory and open no file.
 */
#include "table_file.h"

#include "platform_io.h"
#include "text_encoding.h"
#include "text_lines.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace zensurex {

bool ReadWholeFile(const std::string &path, std::string &contents)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(OpenForReading(path), std::fclose);
    if (!file)
        return false;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        contents.append(buffer, got);
    // fread returns 0 at the end of the file and on an error alike; ferror tells the two apart.
    return !std::ferror(file.get()); // a directory opens, but reading it fails
}

UserTable TableOfText(std::string_view text)
{
    UserTable table;
    for (const std::string_view line : SplitLines(text)) {
        // Splits at the first TAB, so further TABs stay in the second cell; without a TAB, npos
        // makes substr take the whole line.
        const std::size_t tab = line.find('\t');
        table.push_back({"", std::string(line.substr(0, tab)),
                         tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1))});
    }
    return table;
}

bool LoadTableFile(const std::string &path, UserTable &table)
{
    std::string contents;
    if (!ReadWholeFile(path, contents))
        return false;
    table = TableOfText(contents);
    return true;
}

PercentTable PercentsOfBytes(std::string_view bytes)
{
    // The lines below are views, so the converted text needs a named variable that outlives them.
    const std::string text = FileTextAsUtf8(bytes);
    std::vector<std::string_view> lines = SplitLines(WithoutByteOrderMark(text));
    // Only blank lines at the end go: one between grades is an empty percentage the check reports.
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos)
        lines.pop_back();
    PercentTable percents;
    for (const std::string_view line : lines) {
        const std::size_t tab = line.rfind('\t');
        percents.emplace_back(tab == std::string_view::npos ? line : line.substr(tab + 1));
    }
    return percents;
}

bool LoadPercentFile(const std::string &path, PercentTable &percents)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    percents = PercentsOfBytes(bytes);
    return true;
}

std::string TableText(const UserTable &table)
{
    std::string text;
    for (const GradeRowText &row : table)
        text += row.label + '\t' + row.from + '\t' + row.to + '\n';
    return text;
}

} // namespace zensurex
