/*
 * Loads libxlsxwriter at run time and fills the function table by name. OpenXlsxLibrary runs Open
 * on its first call and keeps the outcome, table or error text, for all later ones.
 */
#include "xlsx_library.h"

#include <QLibrary>
#include <QStringList>

#include <variant>

namespace zensurex {

namespace {

constexpr int kLibraryVersion = 4;   // the soname's: libxlsxwriter.so.4

template <class Function>
void Resolve(QLibrary &library, const char *name, Function &function, QStringList &missing)
{
    // The cast takes the type from the field, and nothing checks it against the library: name and
    // field must belong together in each call below.
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        missing << QString::fromLatin1(name);
}

// The functions, or why the library cannot give them.
std::variant<XlsxLibrary, QString> Open()
{
    // Kept open for the rest of the run, as a linked library would be.
    static QLibrary library(QStringLiteral("xlsxwriter"), kLibraryVersion);
    if (!library.load())
        return QStringLiteral("die Bibliothek libxlsxwriter fehlt (%1)").arg(library.errorString());
    XlsxLibrary functions{};
    QStringList missing;
    Resolve(library, "workbook_new_opt", functions.workbookNew, missing);
    Resolve(library, "workbook_add_format", functions.addFormat, missing);
    Resolve(library, "format_set_bold", functions.setBold, missing);
    Resolve(library, "workbook_add_worksheet", functions.addWorksheet, missing);
    Resolve(library, "worksheet_write_number", functions.writeNumber, missing);
    Resolve(library, "worksheet_write_string", functions.writeString, missing);
    Resolve(library, "worksheet_set_column", functions.setColumn, missing);
    Resolve(library, "worksheet_freeze_panes", functions.freezePanes, missing);
    Resolve(library, "workbook_close", functions.close, missing);
    Resolve(library, "lxw_workbook_free", functions.discard, missing);
    Resolve(library, "lxw_strerror", functions.errorText, missing);
    // Names are collected over all the calls, so the message lists every missing function at once
    // and no table with a null entry gets out.
    if (!missing.isEmpty())
        return QStringLiteral("der Bibliothek libxlsxwriter fehlt %1").arg(missing.join(QStringLiteral(", ")));
    return functions;
}

} // namespace

const XlsxLibrary *OpenXlsxLibrary(QString &failure)
{
    // A failure is kept as well: a library installed while the program runs is found only after a
    // restart.
    static const std::variant<XlsxLibrary, QString> opened = Open();
    if (const auto *why = std::get_if<QString>(&opened)) {
        failure = *why;
        return nullptr;
    }
    return &std::get<XlsxLibrary>(opened);
}

} // namespace zensurex
