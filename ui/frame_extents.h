// The frame the window manager draws around a top-level window, as it
// reports it at this moment. Qt keeps its own copy of it, which can stay
// empty when read before the window manager framed the window.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace zensurex {

// In device-independent pixels; nullopt where no window manager reports a
// frame (yet), or where the platform has no such report.
std::optional<QMargins> ReportedFrame(const QWidget &window);

// Asks the window manager for the frame it is going to draw around the
// window, before the window is shown, and waits a moment for the answer;
// ReportedFrame then tells it, where the window manager takes the question
// (_NET_REQUEST_FRAME_EXTENTS) and answers in time.
void RequestFrame(const QWidget &window);

} // namespace zensurex
