// Result slips: one small sheet per graded student with the test's title,
// the student's points per task, total and grade, and on request the
// total's percentage of the maximum, the class's averages and Notenspiegel,
// and lines for a comment and a parent's signature; 1, 2 or 4 to an A4 page
// with cut marks. A slip names one student only, so it can be handed out.
#pragma once

#include "notenspiegel_page.h"
#include "print_canvas.h"
#include "print_command.h"
#include "slip_options.h"

#include <QList>
#include <QString>

#include <vector>

namespace zensurex {

// Texts as shown, e.g. "7,5" of "10".
struct SlipTask {
    QString name;
    QString points;
    QString maximum;
};

struct ResultSlip {
    QString name;
    std::vector<SlipTask> tasks;   // may be empty: the total alone
    QString total;
    QString maximum;
    QString grade;
    QString percent;   // the total's share of the maximum, "69,2"
};

struct SlipClassInfo {
    QString meanPoints;
    QString meanGrade;          // empty when the grades have no values
    QList<GradeCount> counts;   // in the key's order
};

// Everything the slips of one test are made from.
struct SlipSheet {
    QString title;
    std::vector<ResultSlip> slips;
    SlipClassInfo classInfo;
};

inline const char *const DefaultResultSlipsPdfName = "Rückmeldungen.pdf";

// Each slip's place on a page, row by row: the whole page, its upper and
// lower half, or its quarters. Together they cover the page.
std::vector<DotRect> SlipRects(SlipsPerPage perPage, const DotRect &page);

// The short strokes along the cuts between the slips, at the page's edges
// and where two cuts cross; none for one slip a page.
std::vector<DotRect> SlipCutMarks(SlipsPerPage perPage, const DotRect &page, const DeviceCaps &caps);

// One slip of the sheet inside rect, on a begun document, showing what the
// options choose. Text wraps, and the whole slip shrinks until it fits the
// rect; nothing is drawn outside it.
void DrawResultSlip(const ResultSlip &slip, const SlipSheet &sheet, const SlipOptions &options, const DotRect &rect,
                    PrintCanvas &canvas);

// Every slip on a begun document, as many pages as they need, each page
// with its cut marks.
void DrawResultSlips(const SlipSheet &sheet, const SlipOptions &options, PrintCanvas &canvas);

// The slips on the printer, then the same confirmation as the other
// printouts; errors propagate before it and nothing half-printed goes out.
void PrintResultSlips(const SlipSheet &sheet, const SlipOptions &options, PrintCanvas &printer,
                      const ShowMessageFn &showMessage);

// Replaces the file with all slips as one A4 PDF; a file that cannot be
// written raises the same error text as the other PDF exports.
void SaveResultSlipsPdf(const SlipSheet &sheet, const SlipOptions &options, const QString &fileName);

} // namespace zensurex
