// The Notenspiegel window's tables as workbook sheets: the class list with
// its task columns, and the Notenspiegel as the page has it.
#pragma once

#include "class_list_csv.h"
#include "notenspiegel_page.h"
#include "xlsx_file.h"

#include <string>
#include <vector>

namespace zensurex {

// "Klassenliste": Name, the tasks' columns, Punkte, Note; points that read
// as numbers with the decimal separator are numbers, names and grades text.
SheetTable ClassListSheet(const std::vector<std::string> &taskHeaders, const std::vector<ClassListRow> &rows,
                          char decimalSeparator);
// "Notenspiegel": Note, Von, Bis, Anzahl per grade of the key, then the
// summary's lines and the notice, below an empty line.
SheetTable NotenspiegelSheet(const NotenspiegelPage &page, char decimalSeparator);

} // namespace zensurex
