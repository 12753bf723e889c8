// The text of a grade table, as the user sees and may edit it: row 0 is
// the header, column 0 the grade labels; the view shows them as its
// headers and the other cells as items. Cells are addressed (col, row)
// over the whole table.
#pragma once

#include "grade_range.h"

#include <QAbstractTableModel>

#include <vector>

namespace zensurex {

class GradeTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    int cols() const { return cols_; }
    int rows() const { return static_cast<int>(cells_.size()); }

    // Cells outside the table read as empty; writes there are dropped.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    void setRows(int rows);   // at least 1; new cells are empty
    void setCols(int cols);   // at least 1; new cells are empty

    // Read-only cells can still be selected and copied.
    void setEditable(bool editable) { editable_ = editable; }

    // The rows below the header: label, "Von", "Bis", remark.
    std::vector<GradeRowText> gradeRows() const;
    // Replaces the rows below the header in one change, one empty row when
    // there are none; columns past the remark become empty.
    void setGradeRows(const std::vector<GradeRowText> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool editable_ = true;
    int cols_ = 2;
    std::vector<std::vector<QString>> cells_{2, std::vector<QString>(2)};
};

} // namespace zensurex
