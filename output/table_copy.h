// The result table for a spreadsheet: tab-separated text and an HTML
// table, both as the user sees the table now.
#pragma once

#include <QString>

#include "clipboard.h"
#include "printable_grid.h"

namespace zensurex {

struct TableCopy {
    QString text;   // one line per row, header first, cells separated by tabs
    QString html;   // the same cells as an HTML table
    bool operator==(const TableCopy &) const = default;
};

// Cells are trimmed and otherwise written as the table holds them, so the
// numbers keep the locale's decimal separator. The header and the grade
// labels are marked as text in the HTML table, so that no spreadsheet reads
// "1.3" as a date or "15" as a number.
TableCopy BuildTableCopy(const PrintableGrid &table);
void CopyTable(const PrintableGrid &table, Clipboard &clipboard);

} // namespace zensurex
