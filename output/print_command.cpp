#include "print_command.h"

#include "print_grid.h"

namespace zensurex {

void PrintResultTable(const PrintableGrid &table, double printSize, PrintCanvas &printer,
                      const ShowMessageFn &showMessage)
{
    PrintGrid(QStringLiteral("Notenkalkulation"), table, 50, 50, printSize, printer);
    showMessage(PrintedText);
}

} // namespace zensurex
