// The result table saved as a PDF file: one A4 page drawn exactly as the
// printout, for teachers who keep their grade keys as files.
#pragma once

#include <QString>

#include "print_command.h"
#include "printable_grid.h"

namespace zensurex {

inline const char *const DefaultPdfName = "Punkteverteilung.pdf";

// The text of the error when fileName cannot be written, naming the file
// and the system's reason.
QString PdfNotWrittenText(const QString &fileName, const QString &reason);

// The text of the error for a print size of 0 or less, which draws nothing.
QString PdfEmptyPageText(double printSize);

// Replaces the file with the drawing on A4 pages. A file that cannot be
// written raises its error above before anything is drawn; a file it
// created is removed again when the drawing fails.
void SavePagePdf(const DrawPageFn &draw, const QString &fileName);

// Replaces the file. A print size of 0 or less, or a file that cannot be
// written, raises its error above before anything is drawn; a file it created is removed again when the
// drawing fails.
void SaveResultPdf(const PrintableGrid &table, double printSize, const QString &fileName);

} // namespace zensurex
