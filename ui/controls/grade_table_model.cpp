/*
 * Stores the whole grid as cells_[row][col] and presents it to Qt as a model one row and one
 * column smaller: model index (r, c) is cell (c + 1, r + 1), while row 0 and column 0 come out
 * through headerData(). Every row vector is cols_ long, and there is always at least one row and
 * one column. Changes of size are announced by begin and end calls around the change of cells_ or
 * cols_, which the views need to keep their own sections in step.
 */
#include "grade_table_model.h"

#include <algorithm>

namespace zensurex {

QString GradeTableModel::cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= cols_ || row >= rows())
        return {};
    return cells_[row][col];
}

void GradeTableModel::setCell(int col, int row, const QString &text)
{
    // Unchanged text returns here too, so no view is told to repaint for nothing.
    if (col < 0 || row < 0 || col >= cols_ || row >= rows() || cells_[row][col] == text)
        return;
    cells_[row][col] = text;
    // Cell (0, 0) matches none of the branches, as it is neither a header section nor an item;
    // whoever draws it must refresh it.
    if (row == 0 && col > 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0 && row > 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else if (row > 0)
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
}

void GradeTableModel::setRows(int rows)
{
    rows = std::max(rows, 1);
    const int old = this->rows();
    if (rows > old) {
        // Positions are model rows, one less than grid rows: growing from 2 to 5 announces rows 1
        // to 3, shrinking from 5 to 2 removes the same 1 to 3.
        beginInsertRows({}, old - 1, rows - 2);
        cells_.resize(rows, std::vector<QString>(cols_));
        endInsertRows();
    } else if (rows < old) {
        beginRemoveRows({}, rows - 1, old - 2);
        cells_.resize(rows);
        endRemoveRows();
    }
}

void GradeTableModel::setCols(int cols)
{
    cols = std::max(cols, 1);
    const int old = cols_;
    if (cols > old)
        beginInsertColumns({}, old - 1, cols - 2);
    else if (cols < old)
        beginRemoveColumns({}, cols - 1, old - 2);
    else
        return;
    cols_ = cols;
    for (std::vector<QString> &row : cells_)
        row.resize(cols);
    if (cols > old)
        endInsertColumns();
    else
        endRemoveColumns();
}

std::vector<GradeRowText> GradeTableModel::gradeRows() const
{
    std::vector<GradeRowText> rows;
    rows.reserve(cells_.size());
    // In a table with fewer than four columns, cell() supplies empty text for the missing fields.
    for (int row = 1; row < this->rows(); ++row)
        rows.push_back({cell(0, row).toStdString(), cell(1, row).toStdString(), cell(2, row).toStdString(),
                        cell(3, row).toStdString()});
    return rows;
}

void GradeTableModel::setGradeRows(const std::vector<GradeRowText> &rows)
{
    beginResetModel();
    // Row 0 is the header and keeps its text. With no grades the size is still 2, and row 1 stays
    // blank through the continue below.
    cells_.resize(1 + std::max<std::size_t>(rows.size(), 1));
    for (std::size_t row = 1; row < cells_.size(); ++row) {
        std::vector<QString> &cells = cells_[row];
        cells.assign(cols_, QString());
        if (row > rows.size())
            continue;
        const GradeRowText &grade = rows[row - 1];
        const QString texts[] = {QString::fromStdString(grade.label), QString::fromStdString(grade.from),
                                 QString::fromStdString(grade.to), QString::fromStdString(grade.remark)};
        // Copies no more than the row can hold: with 2 columns only label and from are taken.
        std::copy_n(texts, std::min<int>(cols_, std::size(texts)), cells.begin());
    }
    endResetModel();
}

int GradeTableModel::rowCount(const QModelIndex &parent) const
{
    // Items of a flat table have no children, so a valid parent counts zero.
    return parent.isValid() ? 0 : rows() - 1;
}

int GradeTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant GradeTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return cell(index.column() + 1, index.row() + 1);
}

bool GradeTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    setCell(index.column() + 1, index.row() + 1, value.toString());
    return true;
}

QVariant GradeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? cell(section + 1, 0) : cell(0, section + 1);
}

Qt::ItemFlags GradeTableModel::flags(const QModelIndex &) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | (editable_ ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

} // namespace zensurex
