// A print canvas over a paint device that may be painted now, such as a
// widget in its paintEvent: the screen draws the Notenspiegel's chart with
// the same code as the printout.
#pragma once

#include <QPaintDevice>

#include "painter_canvas.h"

namespace zensurex {

class WidgetCanvas final : public PainterCanvas {
public:
    explicit WidgetCanvas(QPaintDevice &device) : device_(device) {}
    ~WidgetCanvas() override;

    // The device's logical resolution and its whole size; no offset.
    DeviceCaps Caps() override;
    void BeginDoc() override;
    void EndDoc() override;
    void AbortDoc() noexcept override;

private:
    QPaintDevice &device_;
};

} // namespace zensurex
