/*
 * Lays out the grade overview from top to bottom on a PrintCanvas: heading, key line, grade table
 * with the bar chart beside it, then notice, summary and task analysis. Positions are device dots,
 * and the blocks report where they end so that the next one can start below. The canvas font is
 * shared state: text is measured in the font set last, so SetFont has to come before measuring as
 * well as drawing. Printer and PDF output go through the same document routine and differ in the
 * canvas they draw on.
 */
#include "notenspiegel_page.h"

#include "page_drawing.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <QPoint>

#include "pdf_export.h"
#include "print_command.h"
#include "print_document.h"
#include "print_grid.h"
#include "task_analysis_grid.h"

namespace zensurex {

namespace {

const QColor BarColor(0x5b, 0x7f, 0xb5);
// Light enough for black numbers on it.
const QColor RateBarColor(0xb4, 0xc8, 0xe6);

// Sizes in points, 72 to the inch. Font sizes go to SetFont as they are; distances go through Dots
// with the resolution of their axis.
const int TitlePoints = 20;
const int TextPoints = PageTextPoints;
const int ChartTextMaxPoints = 10;
const int ColumnGapPoints = 18;
const int ChartMinHeightPoints = 180;
const int HeadingPoints = 14;
const int RateBarMinPoints = 90;

void CentredText(PrintCanvas &canvas, const DotRect &bounds, const DotRect &box, const QString &text)
{
    // A text wider than its box starts at the left edge instead of being centred: 60 dots in a box
    // of 40 would otherwise begin 10 dots too far left.
    const int x = std::max(box.left, box.left + (box.right - box.left - canvas.TextWidth(text)) / 2);
    Text(canvas, bounds, box, x, text);
}

int WidestText(PrintCanvas &canvas, const QStringList &texts)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, canvas.TextWidth(text));
    return widest;
}

// The key and its counts as a table drawn like the result table's
// printout: "Note", "Von", "Bis" as the result table has them, then
// "Anzahl"; outlined cells, the header row shaded. Returns its bottom
// right corner.
QPoint DrawGradeTable(const QList<GradeCount> &counts, const QList<GradeBounds> &gradeBounds, int left, int top,
                      const DeviceCaps &caps, const DotRect &bounds, PrintCanvas &canvas)
{
    // Each column starts with its caption, so row 0 is the header and the grade at index n stands
    // in row n + 1.
    std::array<QStringList, 4> columns{QStringList{QStringLiteral("Note")}, QStringList{QStringLiteral("Von")},
                                       QStringList{QStringLiteral("Bis")}, QStringList{QStringLiteral("Anzahl")}};
    for (qsizetype row = 0; row < counts.size(); ++row) {
        // value() gives a default-constructed entry when there are fewer bounds than counts, where
        // indexing would run past the end.
        const GradeBounds grade = gradeBounds.value(row);
        columns[0] << counts[row].label;
        columns[1] << grade.from;
        columns[2] << grade.to;
        columns[3] << QString::number(counts[row].count);
    }
    const int marginX = Dots(CellMarginPoints, caps.dpiX);
    const int marginY = Dots(CellMarginPoints, caps.dpiY);
    const int line = canvas.TextHeight(columns[0].first());
    const int rowHeight = line + 2 * marginY;
    // Neighbouring cells share an edge, so there is one more edge than columns. With left at 100,
    // a widest text of 40 and margins of 6, the next edge is at 152.
    std::array<int, columns.size() + 1> edges{left};
    for (std::size_t col = 0; col < columns.size(); ++col)
        edges[col + 1] = edges[col] + WidestText(canvas, columns[col]) + 2 * marginX;

    int y = top;
    for (qsizetype row = 0; row < columns[0].size(); ++row) {
        const int bottom = y + rowHeight;
        const int textTop = y + marginY;
        for (std::size_t col = 0; col < columns.size(); ++col) {
            canvas.SetPenColor(InkColor);
            canvas.SetPenSolid();
            canvas.SetBrushColor(row == 0 ? HeaderColor : CellColor);
            canvas.Rectangle({edges[col], y, edges[col + 1], bottom});
            const QString &text = columns[col][row];
            // Grades and captions from the left, numbers lined up on the right.
            const int x = row == 0 || col == 0 ? edges[col] + marginX
                                               : edges[col + 1] - marginX - canvas.TextWidth(text);
            Text(canvas, bounds, {edges[col] + marginX, textTop, edges[col + 1] - marginX, textTop + line}, x,
                 text);
        }
        y = bottom;
    }
    return {edges.back(), y};
}

// The text in lines no wider than width, broken between words; a single
// word wider than that stands alone and is clipped.
QStringList WrappedLines(PrintCanvas &canvas, const QString &text, int width)
{
    // Fills each line greedily in the current font. The result has at least one line, an empty one
    // for empty text; DrawNotice measures the first line and DrawSummary moves down by the lines
    // it gets, so both need that.
    QStringList lines;
    QString current;
    for (const QString &word : text.split(u' ')) {
        const QString longer = current.isEmpty() ? word : current + u' ' + word;
        // The check for an empty current keeps an overlong first word from putting an empty line
        // before it.
        if (!current.isEmpty() && canvas.TextWidth(longer) > width) {
            lines << current;
            current = word;
        } else {
            current = longer;
        }
    }
    lines << current;
    return lines;
}

// The notice in bold on a shaded, outlined block across the page, apart
// from the figures. Returns the block's bottom.
int DrawNotice(const QString &notice, int top, const DeviceCaps &caps, const DotRect &bounds, PrintCanvas &canvas)
{
    // Set before wrapping, because both the line breaks and the line height are measured in this
    // bold font.
    canvas.SetFont(TextFont(true), InkColor, TextPoints);
    const int padX = Dots(2 * CellMarginPoints, caps.dpiX);
    const int padY = Dots(2 * CellMarginPoints, caps.dpiY);
    const QStringList lines =
        WrappedLines(canvas, QStringLiteral("Hinweis: ") + notice, bounds.right - bounds.left - 2 * padX);
    const int line = canvas.TextHeight(lines.first());
    // The block ends at the page's bottom at the latest and never moves to a new page. Three lines
    // of 20 with a padding of 8 normally make it 76 high.
    const int bottom = std::min(bounds.bottom, top + 2 * padY + int(lines.size()) * line);
    canvas.SetPenColor(InkColor);
    canvas.SetPenSolid();
    canvas.SetBrushColor(NoticeColor);
    canvas.Rectangle({bounds.left, top, bounds.right, bottom});
    int y = top + padY;
    for (const QString &part : lines) {
        // The narrower bottom bound keeps the text out of the lower padding when the block had to
        // be cut short.
        Text(canvas, {bounds.left, bounds.top, bounds.right, bottom - padY},
             {bounds.left + padX, y, bounds.right - padX, y + line}, bounds.left + padX, part);
        y += line;
    }
    return bottom;
}

// Labels and values in two columns from top; a long value wraps. Returns
// the bottom of the last line.
int DrawSummary(const std::vector<SummaryItem> &summary, int top, const DeviceCaps &caps, const DotRect &bounds,
                PrintCanvas &canvas)
{
    QStringList names;
    QStringList values;
    for (const SummaryItem &item : summary) {
        names << QString::fromStdString(item.label);
        values << QString::fromStdString(item.value);
    }
    // All values start right of the widest label, measured in the font the caller has set.
    const int valueX = bounds.left + WidestText(canvas, names) + Dots(ColumnGapPoints, caps.dpiX);
    int y = top;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const int line = canvas.TextHeight(names[i]);
        Text(canvas, bounds, {bounds.left, y, valueX, y + line}, bounds.left, names[i]);
        // Label and first value line share the same y. Only value lines move y on, and as there is
        // at least one for each item, labels cannot land on each other.
        for (const QString &part : WrappedLines(canvas, values[i], bounds.right - valueX)) {
            Text(canvas, bounds, {valueX, y, bounds.right, y + line}, valueX, part);
            y += line;
        }
    }
    return y;
}

// The analysis as a table from top, continued on the next page below a
// repeated header row when the page is full. The rate's cell holds a bar
// of the rate's length under its number; the last row, the whole test, is bold.
void DrawTaskAnalysis(const TaskAnalysis &analysis, int top, const DeviceCaps &caps, const DotRect &bounds,
                      PrintCanvas &canvas)
{
    constexpr qsizetype RateColumn = 3;
    // The cells as the table copy has them; the notice follows below the table.
    const TaskAnalysisGrid grid(analysis);
    // One row more than the analysis has, for the header: row n here belongs to analysis.rows[n -
    // 1].
    std::vector<QStringList> rows(analysis.rows.size() + 1);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col)
            rows[row] << grid.Cell(col, static_cast<int>(row));
    }

    const int marginX = Dots(CellMarginPoints, caps.dpiX);
    PageTableLook look;
    look.bold = [&rows](std::size_t row) { return row + 1 == rows.size(); };
    look.minWidths.assign(RateColumn + 1, 0);
    // Keeps room for a readable bar even when the numbers are narrow; the other columns listed
    // here have no minimum.
    look.minWidths[RateColumn] = Dots(RateBarMinPoints, caps.dpiX) + 2 * marginX;
    look.backdrop = [&](std::size_t row, qsizetype col, const DotRect &cell) {
        // The header has no rate, and row - 1 would wrap around for it.
        const std::optional<int> tenths = row == 0 ? std::nullopt : analysis.rows[row - 1].rateTenths;
        if (col != RateColumn || !tenths)
            return;
        // One dot less on each side, so that the bar does not paint over the cell's outline.
        const int inner = cell.right - cell.left - 2;
        canvas.SetPenClear();
        canvas.SetBrushColor(RateBarColor);
        // A rate of 1000 tenths fills the inner width, and adding 500 rounds to the nearest dot:
        // 655 of 1000 in 200 dots gives 131. The product is taken in 64 bits so that it cannot
        // overflow.
        canvas.Rectangle({cell.left + 1, cell.top + 1, cell.left + 1 + int((std::int64_t(inner) * *tenths + 500) / 1000),
                          cell.bottom - 1});
    };

    // Line and row height are measured in the table's text size before the larger heading font is
    // set; the space check below needs both.
    canvas.SetFont(TextFont(true), InkColor, TextPoints);
    const int line = canvas.TextHeight(rows.front().front());
    const int rowHeight = line + 2 * Dots(CellMarginPoints, caps.dpiY);
    canvas.SetFont(TextFont(true), InkColor, HeadingPoints);
    const QString heading = QStringLiteral("Aufgabenanalyse");
    const int headingLine = canvas.TextHeight(heading);
    int y = top;
    // The heading stays with the header row and the first task.
    if (y + headingLine + line + 2 * rowHeight > bounds.bottom) {
        canvas.NewPage();
        y = bounds.top;
    }
    Text(canvas, bounds, {bounds.left, y, bounds.right, y + headingLine}, bounds.left, heading);
    y += headingLine + line / 2;
    y = DrawPageTable(rows, y, caps, bounds, canvas, look);

    if (!analysis.notice)
        return;
    // The heading and the table leave their own font behind, so the notice sets its font before it
    // is wrapped.
    canvas.SetFont(TextFont(false), InkColor, TextPoints);
    y += line / 2;
    for (const QString &part :
         WrappedLines(canvas, QStringLiteral("Hinweis: ") + QString::fromStdString(*analysis.notice),
                      bounds.right - bounds.left)) {
        if (y + line > bounds.bottom) {
            canvas.NewPage();
            y = bounds.top;
        }
        Text(canvas, bounds, {bounds.left, y, bounds.right, y + line}, bounds.left, part);
        y += line;
    }
}

void DrawPageDocument(const NotenspiegelPage &page, PrintCanvas &canvas)
{
    // The document is opened before the first drawing call. End is reached only when the whole
    // page has been drawn; an exception skips it and destroys document while unwinding.
    PrintDocument document(canvas);
    DrawNotenspiegelPage(page, canvas);
    document.End();
}

} // namespace

void DrawCountsChart(const QList<GradeCount> &counts, const DotRect &area, PrintCanvas &canvas)
{
    const DeviceCaps caps = canvas.Caps();
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // A table as wide as the page leaves no width for the chart, which is then left out.
    if (width <= 0 || height <= 0)
        return;
    // The count above and the label below take a line each: a small area
    // gets a small font, so that the bars keep most of the height.
    const int heightPoints = int(std::int64_t(height) * 72 / std::max(caps.dpiY, 1));
    canvas.SetFont(TextFont(false), InkColor, std::clamp(heightPoints / 12, 1, ChartTextMaxPoints));
    const int line = canvas.TextHeight(QStringLiteral("0"));
    const int gap = line / 4;
    // About 1/96 inch at any resolution, 6 dots at 600 dpi, but at least one dot so that the axis
    // stays visible.
    const int axis = std::max(1, caps.dpiY / 96);
    // Counted up from the bottom: label line, gap, axis. fullHeight then leaves a line and a gap
    // above the tallest bar for its count, and is 0 when the area is too low.
    const int base = area.bottom - line - gap - axis;
    const int fullHeight = std::max(0, base - (area.top + line + gap));

    canvas.SetPenClear();
    canvas.SetBrushColor(InkColor);
    canvas.Rectangle({area.left, base, area.right, base + axis});

    int most = 0;
    for (const GradeCount &count : counts)
        most = std::max(most, count.count);
    const std::int64_t slotCount = counts.size();
    for (qsizetype i = 0; i < counts.size(); ++i) {
        // Both slot edges are computed from the full width, so rounding errors do not add up: 100
        // dots for three grades split at 0, 33, 66 and 100. Without grades the loop does not run,
        // and nothing is divided by zero.
        const int slotLeft = area.left + int(width * std::int64_t(i) / slotCount);
        const int slotRight = area.left + int(width * std::int64_t(i + 1) / slotCount);
        const int labelTop = base + axis + gap;
        CentredText(canvas, area, {slotLeft, labelTop, slotRight, labelTop + line}, counts[i].label);
        // With no count above zero only the axis and the labels are drawn; the bar height below
        // would divide by zero.
        if (most == 0)
            continue;
        const int count = std::max(counts[i].count, 0);
        // count * fullHeight / most, rounded to nearest in integers: 1 of at most 3 with a height
        // of 200 gives 403 / 6 = 67. The largest count gets exactly fullHeight.
        const int bar = int((2 * std::int64_t(count) * fullHeight + most) / (2 * std::int64_t(most)));
        if (bar > 0) {
            const int barWidth = (slotRight - slotLeft) * 2 / 3;
            const int barLeft = slotLeft + (slotRight - slotLeft - barWidth) / 2;
            canvas.SetPenColor(InkColor);
            canvas.SetPenSolid();
            canvas.SetBrushColor(BarColor);
            canvas.Rectangle({barLeft, base - bar, barLeft + barWidth, base});
        }
        // Sits just above the bar, or just above the axis when the bar has no height.
        const int countTop = base - bar - gap - line;
        CentredText(canvas, area, {slotLeft, countTop, slotRight, countTop + line},
                    QString::number(counts[i].count));
    }
}

void DrawNotenspiegelPage(const NotenspiegelPage &page, PrintCanvas &canvas)
{
    const DeviceCaps caps = canvas.Caps();
    const DotRect bounds = PageBounds(caps);
    const int gapX = Dots(ColumnGapPoints, caps.dpiX);
    int y = DrawHeading(QStringLiteral("Notenspiegel"), TitlePoints, page.date, bounds, canvas);

    if (!page.title.isEmpty()) {
        canvas.SetFont(TextFont(true), InkColor, TextPoints);
        const int testLine = canvas.TextHeight(page.title);
        Text(canvas, bounds, {bounds.left, y, bounds.right, y + testLine}, bounds.left, page.title);
        y += testLine;
    }

    canvas.SetFont(TextFont(false), InkColor, TextPoints);
    const int line = canvas.TextHeight(page.keyLine);
    Text(canvas, bounds, {bounds.left, y, bounds.right, y + line}, bounds.left, page.keyLine);
    y += 2 * line;

    // Measured and drawn in the regular font set for the key line; the chart takes the width the
    // table leaves.
    const QPoint table = DrawGradeTable(page.counts, page.bounds, bounds.left, y, caps, bounds, canvas);
    // The chart is as tall as the table but at least 180 points, and ends at the page's bottom at
    // the latest.
    const int chartBottom =
        std::min(bounds.bottom, std::max(table.y(), y + Dots(ChartMinHeightPoints, caps.dpiY)));
    DrawCountsChart(page.counts, {table.x() + gapX, y, bounds.right, chartBottom}, canvas);

    // chartBottom may have been cut at the page's end, so a longer table still decides where the
    // next block starts.
    y = std::max(table.y(), chartBottom) + line;
    if (!page.notice.isEmpty())
        y = DrawNotice(page.notice, y, caps, bounds, canvas) + line;
    // The chart and the notice have both changed the font, and DrawSummary measures without
    // setting one.
    canvas.SetFont(TextFont(false), InkColor, TextPoints);
    const int summaryBottom = DrawSummary(page.summary, y, caps, bounds, canvas);
    if (page.taskAnalysis)
        DrawTaskAnalysis(*page.taskAnalysis, summaryBottom + 2 * line, caps, bounds, canvas);
}

void PrintNotenspiegel(const NotenspiegelPage &page, PrintCanvas &printer,
                       const std::function<void(const std::string &)> &showMessage)
{
    // The layout follows from the resolution and text sizes that the canvas reports, so paper and
    // PDF need no separate drawing code.
    PrintPage([&](PrintCanvas &canvas) { DrawPageDocument(page, canvas); }, printer, showMessage);
}

void SaveNotenspiegelPdf(const NotenspiegelPage &page, const QString &fileName)
{
    SavePagePdf([&](PrintCanvas &canvas) { DrawPageDocument(page, canvas); }, fileName);
}

} // namespace zensurex
