/*
 * Lets the shared drawing code paint on a screen device, with its whole area as the page; the
 * device must outlive the canvas.
 */
#include "widget_canvas.h"

namespace zensurex {

WidgetCanvas::~WidgetCanvas() { StopPainting(); }

DeviceCaps WidgetCanvas::Caps()
{
    DeviceCaps caps;
    caps.dpiX = device_.logicalDpiX();
    caps.dpiY = device_.logicalDpiY();
    caps.pageWidth = device_.width();
    caps.pageHeight = device_.height();
    return caps;
}

void WidgetCanvas::BeginDoc() { BeginPainting(device_); }

void WidgetCanvas::EndDoc() { EndPainting(); }

void WidgetCanvas::AbortDoc() noexcept { StopPainting(); }

} // namespace zensurex
