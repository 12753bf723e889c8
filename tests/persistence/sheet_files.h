// Spreadsheet files made in the tests and the benchmark: a zip of the given
// entries, written with minizip, and the smallest .xlsx and .ods around a
// sheet's XML.
#pragma once

#include <QByteArray>
#include <QList>

#include <string>
#include <utility>
#include <vector>

namespace zensurex::test {

struct ZipEntry {
    std::string name;
    QByteArray bytes;
    const char *password = nullptr;   // set: the entry is encrypted
};
QByteArray ZipOf(const std::vector<ZipEntry> &entries);

// A workbook of sheets "Tabelle1", "Tabelle2" ..., each holding what is
// given inside its <worksheet>; the shared strings' <si> elements, the
// styles' numFmts and cellXfs, and attributes of workbookPr as given.
QByteArray XlsxOf(const QList<QByteArray> &sheets, const QByteArray &sharedStrings = {}, const QByteArray &styles = {},
                  const QByteArray &bookProperties = {});
// What a worksheet holds with these rows.
QByteArray SheetData(const QByteArray &rows);
// content.xml of a spreadsheet whose office:spreadsheet holds tables.
QByteArray OdsOf(const QByteArray &tables);

} // namespace zensurex::test
