#include "table_copy.h"

#include <QRegularExpression>

namespace zensurex {

namespace {

// The cell attributes LibreOffice reads: a value with a dot, and a format
// (text, or the standard number format) written in US English (1033),
// which also reads the value, and shown in the user's own locale (0).
const QString LabelAttributes = QStringLiteral(" sdnum=\"1033;0;@\" style='mso-number-format:\"\\@\"'");
const QString NumberAttributes = QStringLiteral(" sdval=\"%1\" sdnum=\"1033;0;General\"");

// A tab or line break typed into a cell would split it.
QString CellText(const PrintableGrid &table, int col, int row)
{
    QString text = table.Cell(col, row).trimmed();
    for (QChar &c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

// The attributes of a number cell, empty for any other text.
QString NumberCellAttributes(const QString &text, char decimalSeparator)
{
    const QString separator = QRegularExpression::escape(QString(QChar(decimalSeparator)));
    const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(%1[0-9]+)?$").arg(separator));
    if (!number.match(text).hasMatch())
        return {};
    return NumberAttributes.arg(QString(text).replace(QChar(decimalSeparator), u'.'));
}

} // namespace

TableCopy BuildTableCopy(const PrintableGrid &table, char decimalSeparator, const QList<int> &textColumns)
{
    return BuildTableCopy({{table, textColumns}}, decimalSeparator);
}

TableCopy BuildTableCopy(const std::vector<CopiedGrid> &tables, char decimalSeparator)
{
    TableCopy copy;
    copy.html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
    for (const CopiedGrid &part : tables) {
        const PrintableGrid &table = part.table;
        if (&part != &tables.front()) {
            copy.text += u'\n';
            copy.html += QStringLiteral("<br>");
        }
        copy.html += QStringLiteral("<table>\n");
        for (int row = 0; row < table.RowCount(); ++row) {
            copy.html += QStringLiteral("<tr>");
            for (int col = 0; col < table.ColCount(); ++col) {
                const QString text = CellText(table, col, row);
                if (col > 0)
                    copy.text += u'\t';
                copy.text += text;
                const bool label =
                    row < table.FixedRows() || col < table.FixedCols() || part.textColumns.contains(col);
                copy.html += QStringLiteral("<td") + (label ? LabelAttributes : NumberCellAttributes(text, decimalSeparator))
                             + u'>' + text.toHtmlEscaped() + QStringLiteral("</td>");
            }
            copy.text += u'\n';
            copy.html += QStringLiteral("</tr>\n");
        }
        copy.html += QStringLiteral("</table>");
    }
    copy.html += QStringLiteral("</body></html>\n");
    return copy;
}

void CopyTable(const PrintableGrid &table, char decimalSeparator, Clipboard &clipboard, const QList<int> &textColumns)
{
    const TableCopy copy = BuildTableCopy(table, decimalSeparator, textColumns);
    clipboard.SetTable(copy.text, copy.html);
}

} // namespace zensurex
