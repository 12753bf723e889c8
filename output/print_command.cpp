#include "print_command.h"

#include "print_grid.h"

namespace zensurex {

void DrawResultTable(const PrintableGrid &table, double printSize, PrintCanvas &canvas)
{
    PrintGrid(QStringLiteral("Notenkalkulation"), table, 50, 50, printSize, canvas);
}

void PrintResultTable(const PrintableGrid &table, double printSize, PrintCanvas &printer,
                      const ShowMessageFn &showMessage)
{
    DrawResultTable(table, printSize, printer);
    showMessage(PrintedText);
}

} // namespace zensurex
