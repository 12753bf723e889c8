/*
 * Fills each dialog's widgets from a value it is given and builds the changed value only when the
 * caller asks, so the overview passed in is never written to. In the column and settings dialogs
 * every edit runs Check, which reads the fields with the same functions that later build the
 * result, so OK and the result agree on what is readable. The settings dialog also keeps, beside
 * the table, the category each row came from, and uses it to carry the assessments over to the new
 * order. The join dialog only hands back one of the pairs it was given.
 */
#include "term_dialogs.h"

#include "term_model.h"
#include "ui_term_column_dialog.h"
#include "ui_term_join_dialog.h"
#include "ui_term_settings_dialog.h"
#include "utf8_text.h"

#include <QPushButton>

#include <algorithm>

namespace zensurex {

namespace {

QString Utf8(const std::string &text)
{
    return QStringOfUtf8(text);
}

void EnableOk(QDialogButtonBox &buttons, bool enabled)
{
    buttons.button(QDialogButtonBox::Ok)->setEnabled(enabled);
}

// The order of the columns in the settings table; filling and reading both go by it.
enum CategoryColumn { NameCol, WeightCol, MoreThanCol, WeightWhenMoreCol };

} // namespace

TermColumnDialog::TermColumnDialog(const QString &caption, const TermOverview &overview, const TermAssessment &column,
                                   bool askName, char decimalSeparator, QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TermColumnDialog>()), column_(column), askName_(askName),
      separator_(decimalSeparator)
{
    ui_->setupUi(this);
    setWindowTitle(caption);
    ui_->labName->setVisible(askName);
    ui_->edtName->setVisible(askName);
    ui_->edtName->setText(Utf8(column.name));
    for (const TermCategory &category : overview.categories)
        ui_->cmbCategory->addItem(Utf8(category.name));
    // Works because the names were added in the overview's order, so that an entry's index is the
    // category's index. Column reads it back the same way.
    ui_->cmbCategory->setCurrentIndex(column.category);
    ui_->edtWeight->setText(WeightText(column.weight, decimalSeparator));
    // Connected after the fields are filled, so that Check does not run on a half-filled dialog;
    // the call at the end sets OK for the starting values.
    connect(ui_->edtName, &QLineEdit::textChanged, this, &TermColumnDialog::Check);
    connect(ui_->edtWeight, &QLineEdit::textChanged, this, &TermColumnDialog::Check);
    connect(ui_->boxButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->boxButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Check();
}

// Defined here, where the Ui class is complete: the header only declares it, and unique_ptr needs
// the full type to delete it. The same holds for the other two dialogs.
TermColumnDialog::~TermColumnDialog() = default;

void TermColumnDialog::Check()
{
    // A hidden name field cannot hold OK back, since the user could not fill it.
    const bool named = !askName_ || !ui_->edtName->text().trimmed().isEmpty();
    EnableOk(*ui_->boxButtons, named && ReadWeight(ui_->edtWeight->text(), separator_).has_value());
}

TermAssessment TermColumnDialog::Column() const
{
    // Starts from the column as given, so that whatever the dialog does not show passes through
    // unchanged.
    TermAssessment column = column_;
    if (askName_)
        column.name = ui_->edtName->text().trimmed().toStdString();
    // currentIndex is -1 when nothing is selected; the first category then stands in.
    column.category = std::max(0, ui_->cmbCategory->currentIndex());
    // The fallback matters only when Column is called while OK is off; an unreadable field then
    // leaves the old weight.
    column.weight = ReadWeight(ui_->edtWeight->text(), separator_).value_or(column.weight);
    return column;
}

TermSettingsDialog::TermSettingsDialog(const TermOverview &overview, char decimalSeparator, QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TermSettingsDialog>()), overview_(overview), separator_(decimalSeparator)
{
    ui_->setupUi(this);
    QTableWidget &table = *ui_->tblCategories;
    table.setRowCount(static_cast<int>(overview.categories.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const TermCategory &category = overview.categories[static_cast<std::size_t>(row)];
        table.setItem(row, NameCol, new QTableWidgetItem(Utf8(category.name)));
        table.setItem(row, WeightCol, new QTableWidgetItem(WeightText(category.weight, separator_)));
        // A category without a threshold shows both last cells empty, and ReadCategories takes an
        // empty threshold cell for "none" again.
        table.setItem(row, MoreThanCol,
                      new QTableWidgetItem(category.moreThan ? QString::number(*category.moreThan) : QString()));
        table.setItem(row, WeightWhenMoreCol, new QTableWidgetItem(category.moreThan ? WeightText(
                                                                                           category.weightWhenMore, separator_)
                                                                                     : QString()));
        // At the start each row stands for the category of the same index. From here on origins_
        // has to gain and lose entries together with the table's rows.
        origins_.push_back(row);
    }
    table.resizeColumnToContents(NameCol);
    // The index is the enum's value cast to int, and Changed casts it back: the entries of both
    // combo boxes have to stand in the order of their enums.
    ui_->cmbScale->setCurrentIndex(static_cast<int>(overview.scale));
    ui_->cmbTendency->setCurrentIndex(static_cast<int>(overview.tendency));
    ui_->spnBandFrom->setValue(overview.bandFrom);
    ui_->spnBandTo->setValue(overview.bandTo);
    connect(&table, &QTableWidget::itemChanged, this, &TermSettingsDialog::Check);
    connect(ui_->spnBandFrom, &QSpinBox::valueChanged, this, &TermSettingsDialog::Check);
    connect(ui_->spnBandTo, &QSpinBox::valueChanged, this, &TermSettingsDialog::Check);
    connect(ui_->btnAddCategory, &QPushButton::clicked, this, &TermSettingsDialog::AddCategory);
    connect(ui_->btnRemoveCategory, &QPushButton::clicked, this, &TermSettingsDialog::RemoveCategory);
    connect(ui_->boxButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->boxButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Check();
}

TermSettingsDialog::~TermSettingsDialog() = default;

void TermSettingsDialog::AddCategory()
{
    QTableWidget &table = *ui_->tblCategories;
    const int row = table.rowCount();
    table.insertRow(row);
    table.setItem(row, NameCol, new QTableWidgetItem());
    table.setItem(row, WeightCol, new QTableWidgetItem(QStringLiteral("1")));
    table.setItem(row, MoreThanCol, new QTableWidgetItem());
    table.setItem(row, WeightWhenMoreCol, new QTableWidgetItem());
    // No assessment can have come from a new row, so it gets -1 instead of an index.
    origins_.push_back(-1);
    table.setCurrentCell(row, NameCol);
    table.editItem(table.item(row, NameCol));
    // The new row has no name yet, so OK goes off until one is typed.
    Check();
}

void TermSettingsDialog::RemoveCategory()
{
    QTableWidget &table = *ui_->tblCategories;
    const int row = table.currentRow();
    // The overview keeps one category at least.
    if (row < 0 || table.rowCount() <= 1)
        return;
    table.removeRow(row);
    // Erased at the same place as the row, or every later row would answer for its neighbour's
    // assessments.
    origins_.erase(origins_.begin() + row);
    Check();
}

// Reads the table from top to bottom and gives up at the first row that cannot stand, so the
// result is either every row or nullopt. A row needs a name and a readable weight. With a
// threshold it also needs a whole number from zero up and a second weight.
std::optional<std::vector<TermCategory>> TermSettingsDialog::ReadCategories() const
{
    const QTableWidget &table = *ui_->tblCategories;
    std::vector<TermCategory> categories;
    const auto text = [&table](int row, int column) {
        const QTableWidgetItem *item = table.item(row, column);
        // A cell may have no item at all; it reads as empty.
        return item ? item->text().trimmed() : QString();
    };
    for (int row = 0; row < table.rowCount(); ++row) {
        TermCategory &category = categories.emplace_back();
        category.name = text(row, NameCol).toStdString();
        const std::optional<Rational> weight = ReadWeight(text(row, WeightCol), separator_);
        if (category.name.empty() || !weight)
            return std::nullopt;
        category.weight = *weight;
        const QString moreThan = text(row, MoreThanCol);
        // Without a threshold the second weight is not looked at, so text left in that cell does
        // not block OK.
        if (moreThan.isEmpty())
            continue;
        bool ok = false;
        const int count = moreThan.toInt(&ok);
        const std::optional<Rational> weightWhenMore = ReadWeight(text(row, WeightWhenMoreCol), separator_);
        if (!ok || count < 0 || !weightWhenMore)
            return std::nullopt;
        category.moreThan = count;
        category.weightWhenMore = *weightWhenMore;
    }
    if (categories.empty())
        return std::nullopt;
    return categories;
}

void TermSettingsDialog::Check()
{
    // The band may be a single value, as both ends may be equal.
    EnableOk(*ui_->boxButtons,
             ReadCategories().has_value() && ui_->spnBandFrom->value() <= ui_->spnBandTo->value());
}

TermOverview TermSettingsDialog::Changed() const
{
    TermOverview overview = overview_;
    // If the table cannot be read, categories and assessments both stay as they were; replacing
    // only one would leave indexes pointing at the wrong category.
    if (std::optional<std::vector<TermCategory>> categories = ReadCategories()) {
        overview.categories = std::move(*categories);
        for (TermAssessment &assessment : overview.assessments) {
            // Finds the row that now holds the assessment's old category. With categories 0, 1 and
            // 2, removing 1 and adding one leaves origins_ at 0, 2, -1: an assessment of category
            // 2 moves to row 1, and one of category 1 is not found and goes to 0.
            const auto row = std::find(origins_.begin(), origins_.end(), assessment.category);
            assessment.category = row == origins_.end() ? 0 : static_cast<int>(row - origins_.begin());
        }
    }
    overview.scale = static_cast<TermScale>(ui_->cmbScale->currentIndex());
    overview.tendency = static_cast<TendencyWorth>(ui_->cmbTendency->currentIndex());
    overview.bandFrom = ui_->spnBandFrom->value();
    overview.bandTo = ui_->spnBandTo->value();
    return overview;
}

TermJoinDialog::TermJoinDialog(const TermOverview &overview, std::vector<std::pair<int, int>> pairs, QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TermJoinDialog>()), pairs_(std::move(pairs))
{
    ui_->setupUi(this);
    // Reads pairs_, since the parameter has been moved from. The entries go in in the order of
    // pairs_, so that a row of the list is an index into it, which Chosen relies on. Both names go
    // into one arg call, so a percent sign with a digit in the first name is not taken for a
    // placeholder.
    for (const auto &[keep, merge] : pairs_)
        ui_->lstPairs->addItem(QStringLiteral("„%1“ und „%2“")
                                   .arg(Utf8(overview.students[static_cast<std::size_t>(keep)].name),
                                        Utf8(overview.students[static_cast<std::size_t>(merge)].name)));
    ui_->lstPairs->setCurrentRow(0);
    ui_->boxButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Zusammenführen"));
    connect(ui_->boxButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->boxButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_->lstPairs, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

TermJoinDialog::~TermJoinDialog() = default;

std::optional<std::pair<int, int>> TermJoinDialog::Chosen() const
{
    const int row = ui_->lstPairs->currentRow();
    // With no pairs, or none selected, the current row is -1 and there is nothing to join.
    if (row < 0 || row >= static_cast<int>(pairs_.size()))
        return std::nullopt;
    return pairs_[static_cast<std::size_t>(row)];
}

} // namespace zensurex
