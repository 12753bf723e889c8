// The system's default print queue as a print canvas, at the printer's own
// resolution, drawing into the printable area.
#pragma once

#include <memory>

#include <QPrinter>

#include "painter_canvas.h"

namespace zensurex {

class DefaultPrinterCanvas final : public PainterCanvas {
public:
    DefaultPrinterCanvas();
    ~DefaultPrinterCanvas() override;

    // Asks for the default queue only now: a plain QPrinter would fall back
    // to another queue, or to a nameless PDF file, when there is none.
    DeviceCaps Caps() override;
    void BeginDoc() override;
    void EndDoc() override;
    void AbortDoc() noexcept override;

private:
    std::unique_ptr<QPrinter> printer_;
    DeviceCaps caps_;
};

} // namespace zensurex
