/*
 * Runs a drawing and then confirms it; the drawing begins and ends its own document, so an error
 * in it skips the message.
 */
#include "print_command.h"

#include "print_grid.h"

namespace zensurex {

void DrawResultTable(const PrintableGrid &table, double printSize, PrintCanvas &canvas)
{
    // Both margins are 50 points, scaled with the print size like the cells.
    PrintGrid(QStringLiteral("Notenkalkulation"), table, 50, 50, printSize, canvas);
}

void PrintPage(const DrawPageFn &draw, PrintCanvas &printer, const ShowMessageFn &showMessage)
{
    draw(printer);
    showMessage(PrintedText);
}

void PrintResultTable(const PrintableGrid &table, double printSize, PrintCanvas &printer,
                      const ShowMessageFn &showMessage)
{
    PrintPage([&](PrintCanvas &canvas) { DrawResultTable(table, printSize, canvas); }, printer,
              showMessage);
}

} // namespace zensurex
