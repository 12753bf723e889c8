// The term overview as a table: a row per student; the name, a column per
// assessment, a mean per category, "Schnitt", "Vorschlag" and
// "Zeugnisnote". It holds the overview value and its EvaluateTerm results,
// computed again after every change; a typed mark or a decided grade
// repaints only the rows whose results changed.
#pragma once

// moc cannot read C++20's <concepts>, which the exact fractions bring in;
// it needs nothing of the engine's.
#ifndef Q_MOC_RUN
#include "term_overview.h"
#endif

#include <QAbstractTableModel>
#include <QBrush>
#include <QIcon>

#include <functional>
#include <optional>

namespace zensurex {

class TermModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TermModel(char decimalSeparator, QObject *parent = nullptr);

    const TermOverview &Overview() const { return overview_; }
    const std::vector<TermResult> &Results() const { return results_; }
    char DecimalSeparator() const { return separator_; }
    // A new overview, or a change of its columns, categories or students:
    // the table is laid anew.
    void SetOverview(TermOverview overview);
    void Change(const std::function<void(TermOverview &)> &change);
    // The title is in no cell: the table stays as it is.
    void SetTitle(std::string title);

    // Column layout.
    static constexpr int NameColumn = 0;
    int AssessmentColumn(int assessment) const { return 1 + assessment; }
    std::optional<int> AssessmentOfColumn(int column) const;
    int CategoryColumn(int category) const;
    int MeanColumn() const;
    int SuggestedColumn() const { return MeanColumn() + 1; }
    int DecidedColumn() const { return MeanColumn() + 2; }

    // The looks of marked cells, from the window's palette.
    struct Looks {
        QBrush problemBackground;   // an unreadable mark, as the class list marks it
        QIcon problemSign;
        QBrush decideBackground;    // a mean in the band, the teacher decides
        QBrush decideText;
    };
    void SetLooks(Looks looks) { looks_ = std::move(looks); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The cell's text as the table, the copy and the page show it.
    QString CellText(int row, int column) const;
    QString HeaderText(int column) const;

signals:
    // Any change of the overview, by typing or by Change.
    void overviewChanged();

private:
    QVariant ToolTip(int row, int column) const;
    bool Unreadable(int row, int assessment) const;

    char separator_;
    TermOverview overview_;
    std::vector<TermResult> results_;
    Looks looks_;
};

// A weight as typed and shown: "1", "0,5", "2,75", rounded to two decimals.
QString WeightText(const Rational &weight, char decimalSeparator);
// A weight as the teacher types it ("2", "0,5", "40 %", "1/3"); nullopt
// for anything else, zero and below included.
std::optional<Rational> ReadWeight(const QString &text, char decimalSeparator);

} // namespace zensurex
