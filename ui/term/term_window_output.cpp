// TermWindow: the copy, the printout and the PDF file, as the Notenspiegel makes them.
#include "term_window.h"

#include "copy_commands.h"
#include "file_dialogs.h"
#include "message_box.h"
#include "output_platform.h"
#include "print_or_pdf.h"
#include "table_copy.h"
#include "term_page.h"
#include "utf8_text.h"

#include <QDate>
#include <QFileInfo>

namespace zensurex {

namespace {

// The table as the copy and the page read it: the header and every student.
class TermGrid final : public PrintableGrid {
public:
    explicit TermGrid(const TermModel &model) : model_(model) {}

    int ColCount() const override { return model_.columnCount(); }
    int RowCount() const override { return 1 + model_.rowCount(); }
    int FixedCols() const override { return 0; }
    int FixedRows() const override { return 1; }
    int ColWidth(int) const override { return 0; }
    int RowHeight(int) const override { return 0; }
    QString Cell(int col, int row) const override
    {
        return row == 0 ? model_.HeaderText(col) : model_.CellText(row - 1, col);
    }
    GridFont Font() const override { return {}; }
    QColor Color() const override { return Qt::white; }
    QColor FixedColor() const override { return Qt::white; }
    int GridLineWidth() const override { return 0; }

private:
    const TermModel &model_;
};

} // namespace

TermPage TermWindow::Page() const
{
    TermPage page;
    const TermOverview &overview = model_.Overview();
    page.title = QStringOfUtf8(overview.title).trimmed();
    for (const TermCategory &category : overview.categories) {
        QString line = QStringLiteral("%1: Gewicht %2")
                           .arg(QStringOfUtf8(category.name), WeightText(category.weight, model_.DecimalSeparator()));
        if (category.moreThan)
            line += QStringLiteral(", bei mehr als %1 Leistungen %2")
                        .arg(*category.moreThan)
                        .arg(WeightText(category.weightWhenMore, model_.DecimalSeparator()));
        page.categories << line;
    }
    const TermGrid grid(model_);
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.ColCount(); ++col)
            cells << grid.Cell(col, row);
        page.rows.push_back(cells);
    }
    page.date = QDate::currentDate();
    return page;
}

void TermWindow::Copy()
{
    // Names and grades stay text ("1.3" is no date); the means are numbers.
    QList<int> textColumns{TermModel::NameColumn, model_.SuggestedColumn(), model_.DecidedColumn()};
    for (std::size_t i = 0; i < model_.Overview().assessments.size(); ++i)
        textColumns << model_.AssessmentColumn(static_cast<int>(i));
    CopyTable(TermGrid(model_), model_.DecimalSeparator(), *OpenSystemClipboard(), textColumns);
}

void TermWindow::Print()
{
    PrintOrOfferPdf(
        [this] {
            PrintTermPage(Page(), *OpenDefaultPrinter(),
                          [](const std::string &text) { ShowInformation(QString::fromStdString(text)); });
        },
        [this] { SavePdf(); });
}

void TermWindow::SavePdf()
{
    QString folder = pdfFolder_;
    if (folder.isEmpty() && !fileName_.isEmpty())
        folder = QFileInfo(fileName_).absolutePath();
    const QString name = ShownName().isEmpty() ? QStringLiteral("Übersicht") : ShownName();
    const std::optional<QString> fileName = AskSaveFileName(this, PdfDialogText, folder, name + QStringLiteral(".pdf"));
    if (!fileName)
        return;
    SaveTermPdf(Page(), *fileName);
    pdfFolder_ = QFileInfo(*fileName).absolutePath();
}

} // namespace zensurex
