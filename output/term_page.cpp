#include "term_page.h"

#include "page_drawing.h"
#include "pdf_export.h"
#include "print_document.h"

namespace zensurex {

namespace {

constexpr int HeadingPoints = 16;

void DrawTermDocument(const TermPage &page, PrintCanvas &canvas)
{
    PrintDocument document(canvas);
    DrawTermPage(page, canvas);
    document.End();
}

} // namespace

void DrawTermPage(const TermPage &page, PrintCanvas &canvas)
{
    const DeviceCaps caps = canvas.Caps();
    const int marginX = Dots(PageMarginPoints, caps.dpiX);
    const int marginY = Dots(PageMarginPoints, caps.dpiY);
    const DotRect bounds{marginX, marginY, caps.pageWidth - marginX, caps.pageHeight - marginY};

    canvas.SetFont(TextFont(true), InkColor, HeadingPoints);
    const QString heading = QStringLiteral("Übersicht des Halbjahres");
    int y = bounds.top;
    const int headingLine = canvas.TextHeight(heading);
    Text(canvas, bounds, {bounds.left, y, bounds.right, y + headingLine}, bounds.left, heading);
    if (page.date.isValid()) {
        canvas.SetFont(TextFont(false), InkColor, PageTextPoints);
        const QString date = page.date.toString(QStringLiteral("dd.MM.yyyy"));
        Text(canvas, bounds, {bounds.left, y, bounds.right, y + canvas.TextHeight(date)},
             bounds.right - canvas.TextWidth(date), date);
    }
    y += headingLine;
    if (!page.title.isEmpty()) {
        canvas.SetFont(TextFont(true), InkColor, PageTextPoints);
        const int line = canvas.TextHeight(page.title);
        Text(canvas, bounds, {bounds.left, y, bounds.right, y + line}, bounds.left, page.title);
        y += line;
    }
    canvas.SetFont(TextFont(false), InkColor, PageTextPoints);
    const int line = canvas.TextHeight(heading);
    y += line / 2;
    for (const QString &category : page.categories) {
        Text(canvas, bounds, {bounds.left, y, bounds.right, y + line}, bounds.left, category);
        y += line;
    }
    y += line / 2;
    DrawPageTable(page.rows, y, caps, bounds, canvas, {});
}

void PrintTermPage(const TermPage &page, PrintCanvas &printer, const ShowMessageFn &showMessage)
{
    PrintPage([&](PrintCanvas &canvas) { DrawTermDocument(page, canvas); }, printer, showMessage);
}

void SaveTermPdf(const TermPage &page, const QString &fileName)
{
    SavePagePdf([&](PrintCanvas &canvas) { DrawTermDocument(page, canvas); }, fileName);
}

} // namespace zensurex
