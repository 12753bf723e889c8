// Tables saved as an Excel workbook (.xlsx) through libxlsxwriter: the
// class list, the Notenspiegel, the term overview. Numbers stay numbers,
// everything else is text, never a formula.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <variant>
#include <vector>

namespace zensurex {

// A number is written as a number; a text as a text, whatever it looks
// like ("2", "=A1", "-3" typed as a grade).
using SheetCell = std::variant<double, QString>;

struct SheetTable {
    QString name;                               // made fit for a sheet name on writing
    QStringList header;                         // bold, frozen above the rows
    std::vector<std::vector<SheetCell>> rows;   // may be ragged
};

class XlsxFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cell as typed: a number where the whole text reads as one with the
// user's decimal separator ("7,5" is 7.5), its text otherwise.
SheetCell TypedCell(const QString &typed, char decimalSeparator);

// Excel's rules for a sheet name: at most 31 characters, none of []:*?/\,
// no apostrophe at either end, not empty.
QString SheetName(const QString &wanted);

// Replaces the file with one sheet per table, each column as wide as its
// longest text. The workbook is written beside the file and takes its
// place only when whole, so a failure leaves the old file; it raises
// XlsxFileError with a German text naming the file.
void WriteXlsxFile(const QString &fileName, const std::vector<SheetTable> &sheets);

} // namespace zensurex
