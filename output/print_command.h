// The print command of the window: the result table on the default
// printer at the chosen size, then the confirmation.
#pragma once

#include <functional>
#include <string>

#include "print_canvas.h"
#include "printable_grid.h"

namespace zensurex {

using ShowMessageFn = std::function<void(const std::string &text)>;

inline const char *const PrintedText = "Tabelle wurde an den Drucker weitergeleitet!";

// Draws a document of one page or more on a canvas, beginning and ending
// it itself.
using DrawPageFn = std::function<void(PrintCanvas &canvas)>;

// The page on the printer, then the confirmation; errors propagate before
// it, which is then not shown.
void PrintPage(const DrawPageFn &draw, PrintCanvas &printer, const ShowMessageFn &showMessage);

// The result table drawn at the print size, without a confirmation: the
// printout, the preview and the PDF file all draw it this way.
void DrawResultTable(const PrintableGrid &table, double printSize, PrintCanvas &canvas);

// Errors propagate before the confirmation, which is then not shown.
// A print size of 0 or less prints nothing and still confirms.
void PrintResultTable(const PrintableGrid &table, double printSize, PrintCanvas &printer,
                      const ShowMessageFn &showMessage);

} // namespace zensurex
