// The four print sizes of the menu and which of them a value marks.
#pragma once

#include <array>

namespace zensurex {

struct PrintSizeItem {
    const char *caption;
    double value;
};

// In menu order.
inline constexpr std::array<PrintSizeItem, 4> PrintSizeItems{{
    {"Ganze Seite", 1.0},
    {"75%", 0.75},
    {"50%", 0.5},
    {"33%", 0.33},
}};

// Exact comparisons: a value equal to none of the four marks no item.
std::array<bool, PrintSizeItems.size()> PrintSizeMarks(double value);

} // namespace zensurex
