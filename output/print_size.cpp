/*
 * Marks the menu item whose stored factor exactly equals the given value; 0.75 marks only the
 * second.
 */
#include "print_size.h"

namespace zensurex {

std::array<bool, PrintSizeItems.size()> PrintSizeMarks(double value)
{
    std::array<bool, PrintSizeItems.size()> marks{};
    for (std::size_t i = 0; i < PrintSizeItems.size(); ++i)
        marks[i] = value == PrintSizeItems[i].value;
    return marks;
}

} // namespace zensurex
