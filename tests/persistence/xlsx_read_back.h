// A workbook as openpyxl reads it (xlsx_cells.py, run by Debian's python3):
// per sheet its name, frozen cell, column widths and rows of cells, each
// [type, value, bold] with openpyxl's types (n number, s text).
#pragma once

#include "calc_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>

namespace zensurex {

inline QJsonArray ReadXlsxBack(const QString &fileName)
{
    const std::optional<QByteArray> json =
        Run(QStringLiteral(ZENSUREX_PYTHON), {QStringLiteral(XLSX_CELLS_SCRIPT), fileName},
            QProcessEnvironment::systemEnvironment());
    return json ? QJsonDocument::fromJson(*json).array() : QJsonArray();
}

} // namespace zensurex
