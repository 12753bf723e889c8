// Prints a grid of text cells on one page, every length scaled from
// points to the printer's dots.
#pragma once

#include <cstdint>

#include <QString>

#include "print_canvas.h"
#include "printable_grid.h"

namespace zensurex {

// value points at dpi dots per inch, times scale, rounded half to even.
// Raises "Integerüberlauf" when value × dpi overflows and
// "Fehler bei Bereichsprüfung" when the result leaves the 32-bit range.
int ScaleToDevice(int value, int dpi, double scale);

// Draws every cell of the grid with its widths, heights, font and colours.
// The title is not printed: one line of it sets the height the cell texts
// are centred in. A scale of 0 or less prints nothing and leaves the canvas
// untouched. Errors propagate; a begun document is then dropped.
void PrintGrid(const QString &title, const PrintableGrid &grid, std::uint16_t leftMargin,
               std::uint16_t topMargin, double scale, PrintCanvas &canvas);

} // namespace zensurex
