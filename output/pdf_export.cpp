#include "pdf_export.h"

#include <QFile>
#include <QLocale>

#include "engine_error.h"
#include "print_command.h"
#include "printer_canvas.h"

namespace zensurex {

QString PdfNotWrittenText(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: %2").arg(fileName, reason);
}

QString PdfEmptyPageText(double printSize)
{
    return QStringLiteral("Bei der Druckgröße %1 bleibt die Seite leer; es wurde keine Datei gespeichert.")
        .arg(QLocale::system().toString(printSize));
}

void SavePagePdf(const DrawPageFn &draw, const QString &fileName)
{
    // QPrinter only reports that it failed; opening the file first gives
    // the reason. Appending leaves an existing file as it is until drawn.
    QFile file(fileName);
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EngineError(PdfNotWrittenText(fileName, file.errorString()).toStdString());
    file.close();
    try {
        const auto printer = NewPdfPrinter(fileName);
        PrinterCanvas canvas(*printer);
        draw(canvas);
    } catch (...) {
        if (!existed)
            file.remove();
        throw;
    }
}

void SaveResultPdf(const PrintableGrid &table, double printSize, const QString &fileName)
{
    // The printout draws nothing then; an empty file would look saved.
    if (!(printSize > 0))
        throw EngineError(PdfEmptyPageText(printSize).toStdString());
    SavePagePdf([&](PrintCanvas &canvas) { DrawResultTable(table, printSize, canvas); }, fileName);
}

} // namespace zensurex
