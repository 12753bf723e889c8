/*
 * Puts the painting of PainterCanvas onto a QPrinter that the caller owns, and reads that
 * printer's geometry in device dots. The printer must outlive the canvas, which keeps only a
 * reference.
 */
#include "printer_canvas.h"

#include <QPageLayout>
#include <QPageSize>

namespace zensurex {

DeviceCaps PrinterCaps(const QPrinter &printer)
{
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    DeviceCaps caps;
    caps.dpiX = printer.logicalDpiX();
    caps.dpiY = printer.logicalDpiY();
    // The distance between two rectangles, so it holds wherever the paper's own origin lies; a 10
    // point margin at 1200 dpi gives about 167 dots.
    caps.offsetX = qRound(page.left() - paper.left());
    caps.offsetY = qRound(page.top() - paper.top());
    caps.pageWidth = qRound(page.width());
    caps.pageHeight = qRound(page.height());
    return caps;
}

PrinterCanvas::~PrinterCanvas() { StopPainting(); }

DeviceCaps PrinterCanvas::Caps() { return PrinterCaps(printer_); }

void PrinterCanvas::BeginDoc() { BeginPainting(printer_); }

void PrinterCanvas::EndDoc() { EndPainting(); }

void PrinterCanvas::AbortDoc() noexcept
{
    // Aborted while the job is still open, because ending the painter first would finish it.
    printer_.abort();
    StopPainting();
}

std::unique_ptr<QPrinter> NewPdfPrinter(const QString &fileName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    printer->setResolution(1200);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    printer->setFullPage(false);
    printer->setDocName(QString());
    return printer;
}

} // namespace zensurex
