// A print canvas over a QPrinter that someone else set up: the preview's
// printer, or a PDF file. Also the PDF printer the program writes with.
#pragma once

#include <memory>

#include <QPrinter>

#include "painter_canvas.h"

namespace zensurex {

// Resolution, the printable area's distance from the paper's edges and its size.
DeviceCaps PrinterCaps(const QPrinter &printer);

class PrinterCanvas final : public PainterCanvas {
public:
    explicit PrinterCanvas(QPrinter &printer) : printer_(printer) {}
    ~PrinterCanvas() override;

    DeviceCaps Caps() override;
    void BeginDoc() override;
    void EndDoc() override;
    void AbortDoc() noexcept override;

private:
    QPrinter &printer_;
};

// One A4 page at 1200 dots per inch whose printable area starts 10 points
// in from each edge; an empty file name only lays the page out.
std::unique_ptr<QPrinter> NewPdfPrinter(const QString &fileName);

} // namespace zensurex
