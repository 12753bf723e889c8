/*
 * Lets the user map a file's columns to name, optional second name and points while a short
 * preview shows the effect. The constructor fills the boxes, preselects the given choice and then
 * connects the signals. From there a header toggle runs ShowTitles and ShowChoice, and a box
 * change runs ShowChoice. The boxes themselves hold the choice: Choice reads it from them,
 * ShowChoice passes it to the preview model and sets whether OK is enabled, and AskColumns returns
 * it once the dialog is accepted.
 */
#include "class_list_import_dialog.h"

#include "message_box.h"
#include "utf8_text.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>

#include <algorithm>

namespace zensurex {

namespace {

// Enough to see what a column holds; the dialog stays small.
constexpr std::size_t PreviewRecords = 10;

} // namespace

// The file's first records below the header line, as they stand, the
// chosen columns marked.
class ColumnPreviewModel : public QAbstractTableModel {
public:
    ColumnPreviewModel(int columns, const QBrush &mark, const QFont &markFont)
        : columns_(columns), mark_(mark), markFont_(markFont)
    {
    }

    void setRecords(CsvRecords records, const QStringList &titles)
    {
        // The row count can change with the header box, so the view has to drop its old indexes;
        // chosen_ survives the reset.
        beginResetModel();
        records_ = std::move(records);
        titles_ = titles;
        endResetModel();
    }

    void setChosen(const QList<int> &chosen)
    {
        chosen_ = chosen;
        // Without rows there is no valid cell index to report, so just the header is refreshed.
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1), {Qt::BackgroundRole});
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(records_.size());
    }

    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns_; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const CsvRecord &record = records_[static_cast<std::size_t>(index.row())];
        // A record may have fewer fields than columns_; its missing cells show as empty text.
        if (role == Qt::DisplayRole)
            return index.column() < static_cast<int>(record.size()) ? QStringOfUtf8(record[index.column()]) : QString();
        if (role == Qt::BackgroundRole && chosen_.contains(index.column()))
            return mark_;
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return titles_.value(section);
        if (orientation == Qt::Horizontal && role == Qt::FontRole && chosen_.contains(section))
            return markFont_;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    int columns_;
    QBrush mark_;
    QFont markFont_;
    CsvRecords records_;
    QStringList titles_;
    QList<int> chosen_;
};

ClassListImportDialog::ClassListImportDialog(const CsvRecords &records, const ColumnChoice &preselected,
                                             QWidget *parent)
    : QDialog(parent), records_(FilledRecords(records)), columns_(ColumnCount(records))
{
    setupUi(this);
    QColor mark = palette().color(QPalette::Highlight);
    mark.setAlpha(60);
    QFont markFont = font();
    markFont.setBold(true);
    preview_ = std::make_unique<ColumnPreviewModel>(columns_, mark, markFont);
    tblPreview->setModel(preview_.get());

    // Title reads the header box, so its state is set before ShowTitles runs. The signals are
    // connected last so that this setup doesn't trigger them.
    cbxHeader->setChecked(preselected.header);
    // The entries start out empty because ShowTitles sets texts on existing entries; that way it
    // can run again on a header toggle without moving the selection.
    for (int column = 0; column < columns_; ++column) {
        cbxName->addItem(QString());
        cbxSecondName->addItem(QString());
        cbxPoints->addItem(QString());
    }
    ShowTitles();
    cbxName->setCurrentIndex(preselected.name);
    // Index 0 stands for no second name, so column 2 is selected as index 3, and Choice subtracts
    // the 1 again.
    cbxSecondName->setCurrentIndex(preselected.secondName ? *preselected.secondName + 1 : 0);
    cbxPoints->setCurrentIndex(preselected.points);
    ShowChoice();

    connect(cbxHeader, &QCheckBox::toggled, this, [this] {
        ShowTitles();
        ShowChoice();
    });
    // The column just chosen comes into view, however wide the file.
    for (QComboBox *box : {cbxName, cbxSecondName, cbxPoints}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, box](int index) {
            ShowChoice();
            // Index 0 of the second-name box gives column -1, which has nothing to scroll to.
            const int column = box == cbxSecondName ? index - 1 : index;
            if (column >= 0 && preview_->rowCount() > 0)
                tblPreview->scrollTo(preview_->index(0, column));
        });
    }
}

// Defined here, where ColumnPreviewModel is complete: the unique_ptr needs the full type to delete
// the model, and the header just declares it.
ClassListImportDialog::~ClassListImportDialog() = default;

ColumnChoice ClassListImportDialog::Choice() const
{
    ColumnChoice choice;
    choice.header = cbxHeader->isChecked();
    choice.name = cbxName->currentIndex();
    if (cbxSecondName->currentIndex() > 0)
        choice.secondName = cbxSecondName->currentIndex() - 1;
    choice.points = cbxPoints->currentIndex();
    return choice;
}

QString ClassListImportDialog::Title(int column) const
{
    // A header cell that is absent or blank falls back to the one-based number, so column 0
    // becomes "Spalte 1".
    const QString title = cbxHeader->isChecked() && !records_.empty() && column < static_cast<int>(records_[0].size())
                              ? QStringOfUtf8(records_[0][column]).trimmed()
                              : QString();
    return title.isEmpty() ? QStringLiteral("Spalte %1").arg(column + 1) : title;
}

void ClassListImportDialog::ShowTitles()
{
    QStringList titles;
    for (int column = 0; column < columns_; ++column) {
        titles << Title(column);
        cbxName->setItemText(column, titles.last());
        cbxSecondName->setItemText(column + 1, titles.last());
        cbxPoints->setItemText(column, titles.last());
    }
    // With the header box ticked, 25 records put records 1 to 10 in the preview, and 5 records put
    // 1 to 4 there. The clamp to size() keeps the range valid when there are no records at all.
    const std::size_t first = std::min<std::size_t>(cbxHeader->isChecked() ? 1 : 0, records_.size());
    const std::size_t end = std::min(records_.size(), first + PreviewRecords);
    preview_->setRecords(CsvRecords(records_.begin() + first, records_.begin() + end), titles);
    tblPreview->resizeColumnsToContents();
}

void ClassListImportDialog::ShowChoice()
{
    const ColumnChoice choice = Choice();
    QList<int> chosen{choice.name, choice.points};
    if (choice.secondName)
        chosen << *choice.secondName;
    preview_->setChosen(chosen);

    // An empty secondName never equals a column number, so leaving it out raises neither of its
    // two messages. With several clashes the first match is shown.
    QString problem;
    if (choice.name == choice.points)
        problem = QStringLiteral("Name und Punkte können nicht in derselben Spalte stehen.");
    else if (choice.secondName == choice.points)
        problem = QStringLiteral("Vorname und Punkte können nicht in derselben Spalte stehen.");
    else if (choice.secondName == choice.name)
        problem = QStringLiteral("Name und Vorname können nicht in derselben Spalte stehen.");
    labProblem->setText(problem);
    labProblem->setVisible(!problem.isEmpty());
    // ChoiceFits alone decides about OK; the messages above just name the clash.
    btnOk->setEnabled(ChoiceFits(choice, columns_));
}

std::optional<ColumnChoice> AskColumns(QWidget *parent, const CsvRecords &records,
                                       const ColumnChoice &preselected)
{
    ClassListImportDialog dialog(records, preselected, parent);
    if (ShowDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

} // namespace zensurex
