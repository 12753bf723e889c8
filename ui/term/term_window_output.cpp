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
#include "xlsx_file.h"

#include <QDate>
#include <QFileInfo>

namespace zensurex {

namespace {

// The table as the copy and the page read it: the header and every student.
class TermGrid final : public PrintableGrid {
public:
    // Keeps a reference and reads each cell when asked, so a grid must not outlive its model.
    explicit TermGrid(const TermModel &model) : model_(model) {}

    int ColCount() const override { return model_.columnCount(); }
    // The header is row 0: 28 students make 29 rows.
    int RowCount() const override { return 1 + model_.rowCount(); }
    int FixedCols() const override { return 0; }
    int FixedRows() const override { return 1; }
    int ColWidth(int) const override { return 0; }
    int RowHeight(int) const override { return 0; }
    QString Cell(int col, int row) const override
    {
        // Grid row 1 is the model's row 0, hence the step back by one.
        return row == 0 ? model_.HeaderText(col) : model_.CellText(row - 1, col);
    }
    GridFont Font() const override { return {}; }
    QColor Color() const override { return Qt::white; }
    QColor FixedColor() const override { return Qt::white; }
    int GridLineWidth() const override { return 0; }

private:
    const TermModel &model_;
};

// Names and marks stay text ("1.3" is no date, "2-" no number); the means are numbers.
QList<int> TextColumns(const TermModel &model)
{
    // Columns not listed here are the ones that become numbers. The workbook and the copy both use
    // this list and so agree on what is text.
    QList<int> columns{TermModel::NameColumn, model.SuggestedColumn(), model.DecidedColumn()};
    for (std::size_t i = 0; i < model.Overview().assessments.size(); ++i)
        columns << model.AssessmentColumn(static_cast<int>(i));
    return columns;
}

SheetTable OverviewSheet(const TermModel &model)
{
    const TermGrid grid(model);
    const QList<int> textColumns = TextColumns(model);
    SheetTable sheet{QStringLiteral("Übersicht"), {}, {}};
    for (int col = 0; col < grid.ColCount(); ++col)
        sheet.header << grid.Cell(col, 0);
    // Row 0 has gone into the header already.
    for (int row = 1; row < grid.RowCount(); ++row) {
        // The reference holds until the next emplace_back on rows, so it is used within this pass
        // only.
        std::vector<SheetCell> &cells = sheet.rows.emplace_back();
        for (int col = 0; col < grid.ColCount(); ++col) {
            const QString text = grid.Cell(col, row);
            // Text cells bypass TypedCell, which would otherwise be free to read a mark as a
            // number. The rest pass through it with the model's decimal separator.
            cells.push_back(textColumns.contains(col) ? SheetCell(text) : TypedCell(text, model.DecimalSeparator()));
        }
    }
    return sheet;
}

SheetTable WeightsSheet(const TermModel &model)
{
    SheetTable sheet{QStringLiteral("Gewichte"),
                     {QStringLiteral("Kategorie"), QStringLiteral("Gewicht"), QStringLiteral("bei mehr als"),
                      QStringLiteral("Gewicht dann")},
                     {}};
    const char separator = model.DecimalSeparator();
    for (const TermCategory &category : model.Overview().categories) {
        std::vector<SheetCell> &cells = sheet.rows.emplace_back();
        cells.push_back(QStringOfUtf8(category.name));
        // The weight is written and read back with the same separator; two different ones could
        // turn a fraction into text or another number.
        cells.push_back(TypedCell(WeightText(category.weight, separator), separator));
        // A category without this limit ends after two cells and leaves the last two headings
        // without a value.
        if (category.moreThan) {
            cells.push_back(static_cast<double>(*category.moreThan));
            cells.push_back(TypedCell(WeightText(category.weightWhenMore, separator), separator));
        }
    }
    return sheet;
}

} // namespace

// Built anew on each call from the model as it is now, so the printout and the PDF file have the
// same content and carry the day they are made.
TermPage TermWindow::Page() const
{
    TermPage page;
    const TermOverview &overview = model_.Overview();
    page.title = QStringOfUtf8(overview.title).trimmed();
    for (const TermCategory &category : overview.categories) {
        // With a weight of 1, a limit of 3 and a weight of 2 beyond it, the line reads
        // "Schriftlich: Gewicht 1, bei mehr als 3 Leistungen 2". Name and weight go into one arg
        // call, so a "%2" within a name is not filled in.
        QString line = QStringLiteral("%1: Gewicht %2")
                           .arg(QStringOfUtf8(category.name), WeightText(category.weight, model_.DecimalSeparator()));
        if (category.moreThan)
            line += QStringLiteral(", bei mehr als %1 Leistungen %2")
                        .arg(*category.moreThan)
                        .arg(WeightText(category.weightWhenMore, model_.DecimalSeparator()));
        page.categories << line;
    }
    const TermGrid grid(model_);
    // Starts at 0, so the first of the page's rows is the header.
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
    // The grid and what OpenSystemClipboard returns are temporaries that live until CopyTable has
    // returned; it must not keep them.
    CopyTable(TermGrid(model_), model_.DecimalSeparator(), *OpenSystemClipboard(), TextColumns(model_));
}

void TermWindow::Print()
{
    // Two ways out are handed over: the printing itself and, in its place, the PDF file. The page
    // is made within the first, so only when printing is tried.
    PrintOrOfferPdf(
        [this] {
            PrintTermPage(Page(), *OpenDefaultPrinter(),
                          [](const std::string &text) { ShowInformation(QString::fromStdString(text)); });
        },
        [this] { SavePdf(); });
}

void TermWindow::SavePdf()
{
    // The folder of the last PDF file from this window comes first, then the overview's own; with
    // neither it stays empty.
    QString folder = pdfFolder_;
    if (folder.isEmpty() && !fileName_.isEmpty())
        folder = QFileInfo(fileName_).absolutePath();
    const QString name = ShownName().isEmpty() ? QStringLiteral("Übersicht") : ShownName();
    const std::optional<QString> fileName = AskSaveFileName(this, PdfDialogText, folder, name + QStringLiteral(".pdf"));
    if (!fileName)
        return;
    SaveTermPdf(Page(), *fileName);
    // Remembered after the file is written, so neither a cancelled dialog nor a save that throws
    // changes the folder.
    pdfFolder_ = QFileInfo(*fileName).absolutePath();
}

void TermWindow::SaveWorkbook()
{
    // Starts beside the overview and leaves the remembered PDF folder out of it.
    const QString folder = fileName_.isEmpty() ? QString() : QFileInfo(fileName_).absolutePath();
    const QString name = ShownName().isEmpty() ? QStringLiteral("Übersicht") : ShownName();
    const std::optional<QString> fileName =
        AskSaveFileName(this, WorkbookDialogText, folder, name + QStringLiteral(".xlsx"));
    // The order in the list is the order of the sheets: the table first, then the weights.
    if (fileName)
        WriteXlsxFile(*fileName, {OverviewSheet(model_), WeightsSheet(model_)});
}

} // namespace zensurex
