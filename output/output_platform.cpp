/*
 * Makes a new printer canvas or clipboard object on each call, owned by the caller.
 */
#include "output_platform.h"

#include "default_printer.h"

namespace zensurex {

std::unique_ptr<PrintCanvas> OpenDefaultPrinter() { return std::make_unique<DefaultPrinterCanvas>(); }

std::unique_ptr<Clipboard> OpenSystemClipboard() { return std::make_unique<SystemClipboard>(); }

} // namespace zensurex
