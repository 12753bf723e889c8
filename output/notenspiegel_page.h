// The Notenspiegel of a class as a page: title and date, the key it was
// graded by with the counts per grade, the bar chart, the notice, the
// summary and, for a sheet of tasks, the task analysis; no names. The chart is drawn by the same code on the
// screen, the printout and the PDF.
#pragma once

#include "class_results.h"
#include "print_canvas.h"
#include "task_scores.h"

#include <QDate>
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

// A grade's bounds as the result table shows them, without the padding.
struct GradeBounds {
    QString from;   // "Von"
    QString to;     // "Bis"
};

struct NotenspiegelPage {
    QString keyLine;              // maximum points and scheme of the key
    QList<GradeCount> counts;     // in the key's order
    QList<GradeBounds> bounds;    // of the counts' grades, line for line
    std::vector<SummaryItem> summary;
    std::optional<TaskAnalysis> taskAnalysis;   // when the points come from tasks
    QString title;                // the test's, under "Notenspiegel"; none when empty
    QString notice;               // on the share below "ausreichend", a block of its own; none when empty
    QDate date;                   // the day of printing, beside the heading; none when not valid
};

inline const char *const DefaultNotenspiegelPdfName = "Notenspiegel.pdf";

// The notice's shade under black text, on the page and on the screen alike.
inline const QColor NoticeColor(0xff, 0xe8, 0xa8);

// One bar per grade, in the key's order, inside area (dots); the tallest
// bar fills the area's height above the labels, each bar has its count
// above it and its label below. Draws the axis and the labels alone when
// every count is 0.
void DrawCountsChart(const QList<GradeCount> &counts, const DotRect &area, PrintCanvas &canvas);

// The whole page on a begun document: title "Notenspiegel" with the date,
// the test's title, keyLine, the table of grades, bounds and counts, the
// chart, the notice framed and shaded, and the summary; then the section
// "Aufgabenanalyse" with a table of the task analysis, each rate on a bar in
// its cell, going on on further pages where the first is full.
void DrawNotenspiegelPage(const NotenspiegelPage &page, PrintCanvas &canvas);

// The page on the printer, then the same confirmation as the result table's
// printout; errors propagate before it and nothing half-printed goes out.
void PrintNotenspiegel(const NotenspiegelPage &page, PrintCanvas &printer,
                       const std::function<void(const std::string &)> &showMessage);

// Replaces the file with the page as an A4 PDF; a file that cannot
// be written raises the same error text as the result's PDF export.
void SaveNotenspiegelPdf(const NotenspiegelPage &page, const QString &fileName);

} // namespace zensurex
