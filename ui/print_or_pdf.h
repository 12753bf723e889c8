// Printing where there may be no printer: instead of the bare error, the
// box offers the PDF file, which the teacher can print elsewhere.
#pragma once

#include <functional>

namespace zensurex {

// Runs print. When it finds no default printer, the error box offers
// "Als PDF speichern…", which runs savePdf; any other answer cancels.
// Every other error propagates.
void PrintOrOfferPdf(const std::function<void()> &print, const std::function<void()> &savePdf);

} // namespace zensurex
