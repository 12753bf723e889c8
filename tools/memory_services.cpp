/*
 * Keeps each grid as one flat vector, row after row, with the cell at (col, row) stored at row *
 * cols + col. Row changes resize the vector at its end, column changes rebuild it, and the cell
 * accessors check their bounds before computing an index.
 */
#include "memory_services.h"

#include <algorithm>
#include <stdexcept>

namespace zensurex {

void MemoryServices::ShowMessage(const std::string &text)
{
    messages.push_back(text);
}

void MemoryServices::SetRowCount(Grid grid, int rows)
{
    Table &t = table(grid);
    t.rows = std::max(rows, 0);
    // Rows that remain keep their indexes; added rows start with empty cells.
    t.cells.resize(static_cast<std::size_t>(t.rows) * t.cols);
}

void MemoryServices::SetColCount(Grid grid, int cols)
{
    Table &t = table(grid);
    cols = std::max(cols, 0);
    if (cols == t.cols)
        return;
    // A new width moves the row starts: from 2 to 3 columns, the first cell of row 1 goes from
    // index 2 to index 3.
    std::vector<std::string> cells(static_cast<std::size_t>(t.rows) * cols);
    for (int row = 0; row < t.rows; ++row)
        for (int col = 0; col < std::min(cols, t.cols); ++col)
            cells[static_cast<std::size_t>(row) * cols + col] = std::move(t.cells[static_cast<std::size_t>(row) * t.cols + col]);
    t.cols = cols;
    t.cells = std::move(cells);
}

std::string MemoryServices::Cell(Grid grid, int col, int row) const
{
    const Table &t = table(grid);
    if (col < 0 || col >= t.cols || row < 0 || row >= t.rows)
        return {};
    return t.cells[static_cast<std::size_t>(row) * t.cols + col];
}

void MemoryServices::SetCell(Grid grid, int col, int row, const std::string &text)
{
    Table &t = table(grid);
    if (col < 0 || col >= t.cols || row < 0 || row >= t.rows)
        throw std::out_of_range("cell outside the grid");
    t.cells[static_cast<std::size_t>(row) * t.cols + col] = text;
}

} // namespace zensurex
