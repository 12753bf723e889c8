// Writes one workbook through the program's writer to the file named, for
// xlsx_probe_check.sh to read back: on Windows the writer with the
// cross-built libraries, run under Wine.
#include "xlsx_file.h"

#include <QCoreApplication>

#include <cstdio>

using namespace zensurex;

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: xlsx_probe FILE.xlsx\n", stderr);
        return 2;
    }
    try {
        WriteXlsxFile(arguments.at(1),
                      {SheetTable{QStringLiteral("Klassenliste"),
                                  {QStringLiteral("Name"), QStringLiteral("A1 (10)"), QStringLiteral("Note")},
                                  {{QStringLiteral("Jürgen"), TypedCell(QStringLiteral("7,5"), ','), QStringLiteral("2-")},
                                   {QStringLiteral("=1+1"), TypedCell(QStringLiteral("fehlt"), ','), QStringLiteral("6")}}},
                       SheetTable{QStringLiteral("Notenspiegel"), {QStringLiteral("Note")}, {{QStringLiteral("@A1")}}}});
    } catch (const XlsxFileError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
