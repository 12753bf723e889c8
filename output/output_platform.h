// The one place that picks the real printer and clipboard; the window
// takes them from here for each command.
#pragma once

#include <memory>

#include "clipboard.h"
#include "print_canvas.h"

namespace zensurex {

std::unique_ptr<PrintCanvas> OpenDefaultPrinter();
std::unique_ptr<Clipboard> OpenSystemClipboard();

} // namespace zensurex
