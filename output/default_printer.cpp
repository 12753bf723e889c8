/*
 * Opens the default print queue on the first Caps call and keeps printer and capabilities for
 * later calls; painting itself runs through the base class.
 */
#include "default_printer.h"

#include <QPrinterInfo>

#include "printer_canvas.h"

namespace zensurex {

DefaultPrinterCanvas::DefaultPrinterCanvas() = default;

// Painting has to stop here, while printer_ still exists: members are destroyed before the base
// class destructor runs.
DefaultPrinterCanvas::~DefaultPrinterCanvas() { StopPainting(); }

DeviceCaps DefaultPrinterCanvas::Caps()
{
    if (printer_)
        return caps_;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw NoDefaultPrinterError();
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setFullPage(false);
    printer_->setDocName(QString());

    caps_ = PrinterCaps(*printer_);
    return caps_;
}

void DefaultPrinterCanvas::BeginDoc()
{
    // Creates printer_ if nobody has asked for the capabilities yet; without a default queue it
    // throws before painting begins.
    Caps();
    BeginPainting(*printer_);
}

void DefaultPrinterCanvas::EndDoc() { EndPainting(); }

void DefaultPrinterCanvas::AbortDoc() noexcept
{
    if (printer_)
        printer_->abort();
    StopPainting();
}

} // namespace zensurex
