#include "table_copy.h"

namespace zensurex {

namespace {

// A tab or line break typed into a cell would split it.
QString CellText(const PrintableGrid &table, int col, int row)
{
    QString text = table.Cell(col, row).trimmed();
    for (QChar &c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

} // namespace

TableCopy BuildTableCopy(const PrintableGrid &table)
{
    TableCopy copy;
    copy.html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (int row = 0; row < table.RowCount(); ++row) {
        copy.html += QStringLiteral("<tr>");
        for (int col = 0; col < table.ColCount(); ++col) {
            const QString text = CellText(table, col, row);
            if (col > 0)
                copy.text += u'\t';
            copy.text += text;
            const bool label = row < table.FixedRows() || col < table.FixedCols();
            copy.html += label ? QStringLiteral("<td style='mso-number-format:\"\\@\"'>") : QStringLiteral("<td>");
            copy.html += text.toHtmlEscaped() + QStringLiteral("</td>");
        }
        copy.text += u'\n';
        copy.html += QStringLiteral("</tr>\n");
    }
    copy.html += QStringLiteral("</table></body></html>\n");
    return copy;
}

void CopyTable(const PrintableGrid &table, Clipboard &clipboard)
{
    const TableCopy copy = BuildTableCopy(table);
    clipboard.SetTable(copy.text, copy.html);
}

} // namespace zensurex
