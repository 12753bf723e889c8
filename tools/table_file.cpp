#include "table_file.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace zensurex {
namespace {

bool ReadWholeFile(const std::string &path, std::string &contents)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return false;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        contents.append(buffer, got);
    return !std::ferror(file.get()); // a directory opens, but reading it fails
}

// The final line break starts no new row; a CR before a LF is dropped.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

} // namespace

bool LoadTableFile(const std::string &path, WindowServices &services)
{
    std::string contents;
    if (!ReadWholeFile(path, contents))
        return false;
    const std::vector<std::string_view> lines = SplitLines(contents);
    services.SetColCount(Grid::UserDefined, 3);
    services.SetRowCount(Grid::UserDefined, 1 + static_cast<int>(lines.size()));
    for (int row = 1; row <= static_cast<int>(lines.size()); ++row) {
        const std::string_view line = lines[row - 1];
        const std::size_t tab = line.find('\t');
        services.SetCell(Grid::UserDefined, 0, row, "");
        services.SetCell(Grid::UserDefined, 1, row, std::string(line.substr(0, tab)));
        services.SetCell(Grid::UserDefined, 2, row,
                         tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1)));
    }
    return true;
}

std::string TableText(const WindowServices &services)
{
    std::string text;
    for (int row = 1; row < services.RowCount(Grid::UserDefined); ++row) {
        text += services.Cell(Grid::UserDefined, 0, row) + '\t' + services.Cell(Grid::UserDefined, 1, row) + '\t' +
                services.Cell(Grid::UserDefined, 2, row) + '\n';
    }
    return text;
}

} // namespace zensurex
