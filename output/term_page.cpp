/*
 * Draws the term overview from top to bottom, with y handed on from the heading to the title, the
 * categories and finally the table. Printing and PDF export both run DrawTermDocument, which opens
 * the document, draws and then ends it.
 */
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
    const DotRect bounds = PageBounds(caps);
    int y = DrawHeading(QStringLiteral("Übersicht des Halbjahres"), HeadingPoints, page.date, bounds, canvas);
    if (!page.title.isEmpty()) {
        canvas.SetFont(TextFont(true), InkColor, PageTextPoints);
        const int line = canvas.TextHeight(page.title);
        Text(canvas, bounds, {bounds.left, y, bounds.right, y + line}, bounds.left, page.title);
        y += line;
    }
    canvas.SetFont(TextFont(false), InkColor, PageTextPoints);
    // Measured again because the regular font is set now; the title's height was taken in bold.
    const int line = canvas.TextHeight(QStringLiteral("Übersicht"));
    // Half a line goes above the categories and half below, so without categories the table still
    // stands about one line lower.
    y += line / 2;
    for (const QString &category : page.categories) {
        Text(canvas, bounds, {bounds.left, y, bounds.right, y + line}, bounds.left, category);
        y += line;
    }
    y += line / 2;
    // Comes last because the table alone may run on over further pages.
    PageTableLook look;
    look.smallestPoints = 6;
    DrawPageTable(page.rows, y, caps, bounds, canvas, look);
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
