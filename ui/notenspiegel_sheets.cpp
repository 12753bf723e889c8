/*
 * Turns the class list and the Notenspiegel page into tables of cells that a workbook writer can
 * take. Both functions only read their arguments and build a new SheetTable row by row. Values
 * meant for calculating pass through TypedCell with the decimal separator, while names, grades and
 * labels are added as plain text.
 */
#include "notenspiegel_sheets.h"

#include "utf8_text.h"

namespace zensurex {

SheetTable ClassListSheet(const std::vector<std::string> &taskHeaders, const std::vector<ClassListRow> &rows,
                          char decimalSeparator)
{
    const std::vector<std::string> &fixed = ClassListHeader();   // Name, Punkte, Note
    SheetTable sheet{QStringLiteral("Klassenliste"), {QStringOfUtf8(fixed.at(0))}, {}};
    for (const std::string &task : taskHeaders)
        sheet.header << QStringOfUtf8(task);
    sheet.header << QStringOfUtf8(fixed.at(1)) << QStringOfUtf8(fixed.at(2));
    for (const ClassListRow &row : rows) {
        std::vector<SheetCell> &cells = sheet.rows.emplace_back();
        cells.push_back(QStringOfUtf8(row.name));
        // Runs over the headers, not the row's own tasks, so that a shorter row is padded and its
        // points stay under Punkte: three headers and one task entry give that entry and two empty
        // cells.
        for (std::size_t task = 0; task < taskHeaders.size(); ++task)
            cells.push_back(TypedCell(task < row.tasks.size() ? QStringOfUtf8(row.tasks[task]) : QString(), decimalSeparator));
        cells.push_back(TypedCell(QStringOfUtf8(row.points), decimalSeparator));
        cells.push_back(QStringOfUtf8(row.grade));
    }
    return sheet;
}

SheetTable NotenspiegelSheet(const NotenspiegelPage &page, char decimalSeparator)
{
    SheetTable sheet{QStringLiteral("Notenspiegel"),
                     {QStringLiteral("Note"), QStringLiteral("Von"), QStringLiteral("Bis"), QStringLiteral("Anzahl")},
                     {}};
    for (qsizetype i = 0; i < page.counts.size(); ++i) {
        // A grade without bounds keeps its line and count, with Von and Bis empty.
        const GradeBounds bounds = i < page.bounds.size() ? page.bounds[i] : GradeBounds{};
        sheet.rows.push_back({page.counts[i].label, TypedCell(bounds.from, decimalSeparator),
                              TypedCell(bounds.to, decimalSeparator), static_cast<double>(page.counts[i].count)});
    }
    // Returning here avoids a trailing empty row when nothing would follow it.
    if (page.summary.empty() && page.notice.isEmpty())
        return sheet;
    sheet.rows.emplace_back();
    for (const SummaryItem &item : page.summary)
        sheet.rows.push_back({QStringOfUtf8(item.label), TypedCell(QStringOfUtf8(item.value), decimalSeparator)});
    if (!page.notice.isEmpty())
        sheet.rows.push_back({QStringLiteral("Hinweis"), page.notice});
    return sheet;
}

} // namespace zensurex
