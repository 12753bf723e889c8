// The class list of the Notenspiegel: name and points as the teacher typed
// or pasted them, and the grade the key gives. One empty row stays at the
// end to type into.
#pragma once

#include "class_list_csv.h"
#include "class_results.h"

#include <QAbstractTableModel>
#include <QBrush>

#include <optional>
#include <vector>

namespace zensurex {

class ClassListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameCol = 0, PointsCol = 1, GradeCol = 2 };

    ClassListModel(QObject *parent = nullptr);

    // The rows that hold a name or points, trimmed, with their grades.
    QList<ClassListRow> filledRows() const;
    // Replaces the list.
    void setLines(const std::vector<ScoreLine> &lines);
    // Writes the lines from the row on; a line without a name leaves the
    // row's name standing.
    void paste(int firstRow, const std::vector<ScoreLine> &lines);
    // Empties the names and points among the cells; false when none held text.
    bool clearCells(const QModelIndexList &cells);

    // Grades every filled row by the key, or empties the grades without
    // one (null), and keeps one empty row at the end. Returns the class's results.
    ClassResults grade(const GradeKey *key);
    // How a grade in a gap is marked besides "(Lücke)" and the tool tip.
    void setGapColours(const QBrush &background, const QBrush &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The user changed a name or points in a cell (not a paste, a file or a grade).
    void edited();

private:
    struct Row {
        QString name;
        QString points;
        QString grade;
        bool inGap = false;
        bool isEmpty() const { return name.trimmed().isEmpty() && points.trimmed().isEmpty(); }
    };
    void keepOneEmptyRowAtEnd();

    std::vector<Row> rows_{1};
    QBrush gapBackground_;
    QBrush gapText_;
};

} // namespace zensurex
