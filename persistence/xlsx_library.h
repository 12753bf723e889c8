// libxlsxwriter's functions as the workbooks call them. Where the library
// is a shared one (Debian's), it is opened when the first workbook is
// written, not at the program's start: it brings OpenSSL's libcrypto along
// (to hash a workbook's images; these have none), which would add 1.4 MiB
// to every start. Where it is linked in (Windows), they are its own.
#pragma once

#include <QString>

#include <xlsxwriter.h>

namespace zensurex {

struct XlsxLibrary {
    decltype(&workbook_new_opt) workbookNew;
    decltype(&workbook_add_format) addFormat;
    decltype(&format_set_bold) setBold;
    decltype(&workbook_add_worksheet) addWorksheet;
    decltype(&worksheet_write_number) writeNumber;
    decltype(&worksheet_write_string) writeString;
    decltype(&worksheet_set_column) setColumn;
    decltype(&worksheet_freeze_panes) freezePanes;
    decltype(&workbook_close) close;
    decltype(&lxw_workbook_free) discard;
    decltype(&lxw_strerror) errorText;
};

// The functions; null when the library cannot be opened, with why in
// German in failure.
const XlsxLibrary *OpenXlsxLibrary(QString &failure);

} // namespace zensurex
