// Helpers shared by the engine tests: a compact view of a grid's rows and
// the text of the error an operation raises.
#pragma once

#include "engine_error.h"
#include "memory_services.h"

#include <string>
#include <vector>

namespace zensurex {

// Data rows of a grid as "label|Von|Bis", the numbers without their padding.
inline std::vector<std::string> GridRows(const MemoryServices &services, Grid grid)
{
    const auto trimmed = [](std::string text) { return text.erase(0, text.find_first_not_of(' ')); };
    std::vector<std::string> rows;
    for (int row = 1; row < services.RowCount(grid); ++row)
        rows.push_back(services.Cell(grid, 0, row) + '|' + trimmed(services.Cell(grid, 1, row)) + '|' +
                       trimmed(services.Cell(grid, 2, row)));
    return rows;
}

// The text of the EngineError that operation raises, empty when it raises none.
template <typename Operation>
std::string ErrorOf(Operation operation)
{
    try {
        operation();
    } catch (const EngineError &error) {
        return error.what();
    }
    return {};
}

} // namespace zensurex
