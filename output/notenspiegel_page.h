// The Notenspiegel of a class as a page: title, the key it was graded by,
// the counts table, the bar chart, the summary and, for a sheet of tasks,
// the task analysis; no names. The chart is drawn by the same code on the
// screen, the printout and the PDF.
#pragma once

#include "class_results.h"
#include "print_canvas.h"
#include "task_scores.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zensurex {

struct GradeCount {
    QString label;   // trimmed
    int count = 0;
    bool operator==(const GradeCount &) const = default;
};

struct NotenspiegelPage {
    QString keyLine;              // maximum points and scheme of the key
    QList<GradeCount> counts;     // in the key's order
    std::vector<SummaryItem> summary;
    std::optional<TaskAnalysis> taskAnalysis;   // when the points come from tasks
    QString title;                // the test's, under "Notenspiegel"; none when empty
};

inline const char *const DefaultNotenspiegelPdfName = "Notenspiegel.pdf";

// One bar per grade, in the key's order, inside area (dots); the tallest
// bar fills the area's height above the labels, each bar has its count
// above it and its label below. Draws the axis and the labels alone when
// every count is 0.
void DrawCountsChart(const QList<GradeCount> &counts, const DotRect &area, PrintCanvas &canvas);

// The whole page on a begun document: title "Notenspiegel", the test's
// title, keyLine, the counts table, the chart and the summary; then the
// section "Aufgabenanalyse" with a table of the task analysis, each rate on
// a bar in its cell, going on on further pages where the first is full.
void DrawNotenspiegelPage(const NotenspiegelPage &page, PrintCanvas &canvas);

// The page on the printer, then the same confirmation as the result table's
// printout; errors propagate before it and nothing half-printed goes out.
void PrintNotenspiegel(const NotenspiegelPage &page, PrintCanvas &printer,
                       const std::function<void(const std::string &)> &showMessage);

// Replaces the file with the page as an A4 PDF; a file that cannot
// be written raises the same error text as the result's PDF export.
void SaveNotenspiegelPdf(const NotenspiegelPage &page, const QString &fileName);

} // namespace zensurex
