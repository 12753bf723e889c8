// Spreadsheets from anywhere: any bytes read as a workbook give sheets or
// a problem, never both and never a crash; the sheets given have a name,
// rows up to the last with content and below the bound, cells up to each
// row's last with content; the first opens as a class list as the window
// opens it, with the columns offered.
#include "check.h"
#include "class_list_columns.h"
#include "spreadsheet_file.h"

using namespace zensurex;
using namespace zensurex::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const Workbook book = ReadWorkbook(bytes, ',');
    Require(book.problem.has_value() == book.sheets.empty(), "sheets or a problem");
    for (const Sheet &sheet : book.sheets) {
        Require(!sheet.name.empty(), "every sheet has a name");
        Require(!sheet.records.empty() && sheet.records.size() <= MaxSheetRows, "rows within the bound");
        Require(!sheet.records.back().empty(), "rows end at the last with content", sheet.name);
        for (const CsvRecord &record : sheet.records)
            Require(record.empty() || !record.back().empty(), "cells end at the last with content", sheet.name);
    }
    if (!book.sheets.empty()) {
        const auto offered = [](const CsvRecords &records) { return std::optional<ColumnChoice>(GuessColumns(records)); };
        Require(ClassListOfRecords(book.sheets.front().records, offered, ',').has_value(),
                "the first sheet opens as a class list");
    }
    return 0;
}
