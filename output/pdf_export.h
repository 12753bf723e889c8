// The result table saved as a PDF file: one A4 page drawn exactly as the
// printout, for teachers who keep their grade keys as files.
#pragma once

#include <QString>

#include "printable_grid.h"

namespace zensurex {

inline const char *const DefaultPdfName = "Punkteverteilung.pdf";

// The text of the error when fileName cannot be written, naming the file
// and the system's reason.
QString PdfNotWrittenText(const QString &fileName, const QString &reason);

// Replaces the file. A file that cannot be written raises the error above
// before anything is drawn; a file it created is removed again when the
// drawing fails.
void SaveResultPdf(const PrintableGrid &table, double printSize, const QString &fileName);

} // namespace zensurex
