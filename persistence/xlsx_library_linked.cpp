/*
 * Fills the function table once from the functions linked into the program. The initialisers must
 * follow the field order of XlsxLibrary; failure is never set.
 */
#include "xlsx_library.h"

namespace zensurex {

const XlsxLibrary *OpenXlsxLibrary(QString &)
{
    static const XlsxLibrary functions{workbook_new_opt,       workbook_add_format,    format_set_bold,
                                       workbook_add_worksheet, worksheet_write_number, worksheet_write_string,
                                       worksheet_set_column,   worksheet_freeze_panes, workbook_close,
                                       lxw_workbook_free,      lxw_strerror};
    return &functions;
}

} // namespace zensurex
