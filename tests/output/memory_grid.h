// An in-memory grid shaped like the result table: four columns of 55, 55,
// 55 and 300 pixels, rows of 24 pixels, one fixed row and column.
#pragma once

#include <QList>
#include <QStringList>

#include "printable_grid.h"

namespace zensurex {

class MemoryGrid final : public PrintableGrid {
public:
    // A header row and rowCount - 1 data rows of "r<row>c<col>".
    explicit MemoryGrid(int rowCount = 2)
    {
        rows.append(QStringList{"Note", "Von", "Bis", "Anmerkungen"});
        for (int row = 1; row < rowCount; ++row) {
            QStringList cells;
            for (int col = 0; col < colWidths.size(); ++col)
                cells.append(QStringLiteral("r%1c%2").arg(row).arg(col));
            rows.append(cells);
        }
        font.face.setFamily(QStringLiteral("MS Sans Serif"));
        font.face.setBold(true);
    }

    int ColCount() const override { return int(colWidths.size()); }
    int RowCount() const override { return int(rows.size()); }
    int FixedCols() const override { return 1; }
    int FixedRows() const override { return 1; }
    int ColWidth(int col) const override { return colWidths.at(col); }
    int RowHeight(int) const override { return rowHeight; }
    QString Cell(int col, int row) const override { return rows.at(row).value(col); }
    GridFont Font() const override { return font; }
    QColor Color() const override { return Qt::white; }
    QColor FixedColor() const override { return QColor(0xF0, 0xF0, 0xF0); }
    int GridLineWidth() const override { return lineWidth; }

    QList<int> colWidths{55, 55, 55, 300};
    int rowHeight = 24;
    QList<QStringList> rows;
    GridFont font{QFont(), Qt::black, 10};
    int lineWidth = 1;
};

} // namespace zensurex
