#include "table_file.h"

#include "text_lines.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace zensurex {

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
