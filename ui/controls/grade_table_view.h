// The view of a grade table (the result and the user's own key): text
// cells whose row 0 (the header) and column 0 are fixed: drawn in the
// button colour, not editable, never scrolled away. Cells are addressed
// (col, row) over the whole grid, fixed ones included, as the engine's
// cell operations count them. Printing reads the geometry, font and
// colours through the accessors below; grab() gives the on-screen picture
// of the grid's outer size.
#pragma once

#include <QTableView>

namespace zensurex {

class GradeTableModel;

class GradeTableView : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)

public:
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 24;

    explicit GradeTableView(QWidget *parent = nullptr);

    GradeTableModel &gradeModel() const { return *model_; }

    int colCount() const;
    void setColCount(int cols);     // at least 1; new cells are empty
    int rowCount() const;
    void setRowCount(int rows);     // at least 1; new cells are empty
    int fixedCols() const { return 1; }
    int fixedRows() const { return 1; }

    // Cells outside the grid read as empty; writes there are dropped.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    // Writes the text of a cell editor still open into its cell; the
    // editor stays open.
    void commitOpenEditor();

    int gridColWidth(int col) const;
    void setGridColWidth(int col, int width);
    int gridRowHeight(int row) const;

    // The cell colours the grid draws with this palette: its own on
    // screen, a light one on paper.
    static QColor color(const QPalette &palette);        // ordinary cells
    static QColor fixedColor(const QPalette &palette);   // header row and first column
    int gridLineWidth() const { return 1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GradeTableModel *model_;
    QWidget *corner_ = nullptr;   // shows cell (0, 0) where the two fixed parts meet
    int firstColWidth_ = DefaultColWidth;
};

} // namespace zensurex
