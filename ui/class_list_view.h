// The Notenspiegel's list, made for marking by keyboard: the cursor stops
// only on cells that take input, a key typed on a cell starts editing it,
// and Return takes the cell and moves on as a teacher marks, along the
// student's row and then to the next student. Column 0 holds the name; the
// other columns that take input hold the student's points.
#pragma once

#include <QTableView>

namespace zensurex {

class ClassListView : public QTableView {
    Q_OBJECT

public:
    explicit ClassListView(QWidget *parent = nullptr);

    // Gives the list the focus where marking goes on: the first row without
    // any points, at its name when it has none, else at its first points
    // cell; the empty list at its first name.
    void focusFirstCellToFill();
    // After Return: the next cell that takes input in the row; after the
    // row's last, the next row, at its name when a named student is
    // followed by an unnamed row, else at its first points cell. Below the
    // last row that holds text an empty row is added; on the empty last row
    // itself the cursor stays at its last cell.
    void moveOnAfterReturn();
    // With tasks each column keeps the width of its header and values and
    // the list scrolls sideways; without, the columns share the width.
    void setColumnsFitContents(bool fit);

protected:
    // Tab, the arrow keys, Home and End skip the cells that take no input.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    int sizeHintForColumn(int column) const override;
};

} // namespace zensurex
