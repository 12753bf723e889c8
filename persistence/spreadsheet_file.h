// Class lists from spreadsheets: the sheets of an .xlsx or .ods file as
// records of cell texts, as the teacher sees them in Excel or LibreOffice,
// for the same path as a CSV file's records. Bad files give a problem, never
// a crash, at a bounded cost.
#pragma once

#include "class_list_csv.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

// A class list has far fewer rows; a sheet with content below this row is
// not one.
constexpr std::size_t MaxSheetRows = 10000;
// Unpacked bytes of one entry of the file and of all entries read, counted
// while unpacking: a small file that unpacks to gigabytes stops here.
constexpr std::size_t MaxEntryBytes = std::size_t{64} << 20;
constexpr std::size_t MaxUnpackedBytes = std::size_t{128} << 20;

struct Sheet {
    std::string name;     // UTF-8, as on the sheet's tab
    CsvRecords records;   // rows up to the last with content, cells up to a row's last with content
};

enum class SpreadsheetProblem {
    NotASpreadsheet,       // not a zip file, or one without a workbook
    Damaged,               // an entry that cannot be unpacked or read
    EncryptedOrOldExcel,   // an OLE file: a password-protected .xlsx or an .xls
    Encrypted,             // a password-protected .ods or zip entry
    TooLarge,              // past the unpacked bytes, or a sheet's cells
    TooManyRows,           // content below MaxSheetRows
    NoFilledSheet,         // no sheet with any cell filled
};

struct Workbook {
    std::vector<Sheet> sheets;   // those with a cell filled, in the workbook's order
    std::optional<SpreadsheetProblem> problem;   // set: no sheets
};

// The file's sheets with at least one cell filled. Numbers are written
// with decimalSeparator (sheet_cell_text.h); text cells stay as typed.
Workbook ReadWorkbook(std::string_view bytes, char decimalSeparator);

// Read as a spreadsheet rather than as CSV: the name ends in .xlsx, .xlsm,
// .ods or .xls, or the bytes begin as a zip or an OLE file does.
bool IsSpreadsheetFile(const QString &fileName, std::string_view bytes);

// The message for the teacher, naming the file as given.
QString SpreadsheetProblemText(SpreadsheetProblem problem, const QString &fileName);

} // namespace zensurex
