// The result table for a spreadsheet: tab-separated text and an HTML
// table, both as the user sees the table now.
#pragma once

#include <QList>
#include <QString>

#include <vector>

#include "clipboard.h"
#include "printable_grid.h"

namespace zensurex {

struct TableCopy {
    QString text;   // one line per row, header first, cells separated by tabs
    QString html;   // the same cells as an HTML table
    bool operator==(const TableCopy &) const = default;
};

// Cells are trimmed and otherwise written as the table holds them, so the
// numbers keep the decimal separator the table was written with. The HTML
// table marks the header and the grade labels as text, so that no
// spreadsheet reads "1.3" as a date or "15" as a number, and gives every
// number cell its value with a dot as well, so that a spreadsheet reads it
// as a number whatever its own locale.
// textColumns are marked as text beside the fixed ones: names, grades.
TableCopy BuildTableCopy(const PrintableGrid &table, char decimalSeparator, const QList<int> &textColumns = {});
void CopyTable(const PrintableGrid &table, char decimalSeparator, Clipboard &clipboard,
               const QList<int> &textColumns = {});

// Tables one below the other: an empty line between them in the text, one
// HTML table each, so a spreadsheet keeps their columns apart.
struct CopiedGrid {
    const PrintableGrid &table;
    QList<int> textColumns;
};
TableCopy BuildTableCopy(const std::vector<CopiedGrid> &tables, char decimalSeparator);

} // namespace zensurex
