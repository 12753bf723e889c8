// NotenspiegelWindow: copying, printing and the PDF file of the Notenspiegel.
// The page carries no names; the table copy does, for the teacher's own sheet.
#include "notenspiegel.h"

#include "decimal_separator.h"
#include "copy_commands.h"
#include "file_dialogs.h"
#include "message_box.h"
#include "output_platform.h"
#include "print_or_pdf.h"
#include "printable_grid.h"
#include "result_slips_dialog.h"
#include "table_copy.h"
#include "task_analysis_grid.h"
#include "utf8_text.h"

#include <QFileInfo>

namespace zensurex {

namespace {

// The list as the table copy reads it: a header row and every row with a
// name or points, each task's points between name and total.
class ClassListGrid final : public PrintableGrid {
public:
    ClassListGrid(std::vector<std::string> header, std::vector<ClassListRow> rows)
        : header_(std::move(header)), rows_(std::move(rows))
    {
    }

    int ColCount() const override { return static_cast<int>(header_.size()); }
    // The header is row 0, so a list of 25 filled rows reports 26 rows, and grid row r reads
    // rows_[r - 1].
    int RowCount() const override { return 1 + static_cast<int>(rows_.size()); }
    int FixedCols() const override { return 0; }
    int FixedRows() const override { return 1; }
    int ColWidth(int) const override { return 0; }
    int RowHeight(int) const override { return 0; }
    QString Cell(int col, int row) const override
    {
        const std::size_t column = static_cast<std::size_t>(col);
        // The header row is answered before rows_ is touched, because row - 1 would be negative
        // here.
        if (row == 0)
            return column < header_.size() ? QStringOfUtf8(header_[column]) : QString();
        const ClassListRow &line = rows_.at(static_cast<std::size_t>(row - 1));
        if (column == 0)
            return QStringOfUtf8(line.name);
        // Task points follow the name, so column 1 is tasks[0]. With two tasks, columns 1 and 2
        // end here. Without tasks the test fails for column 1, which then holds the points.
        if (column <= line.tasks.size())
            return QStringOfUtf8(line.tasks[column - 1]);
        // Counts on from the row's last task: with two tasks, column 3 gives 1, the points, and
        // column 4 gives 2, the grade. A column further right is empty.
        const std::size_t after = column - line.tasks.size();
        return after == 1 ? QStringOfUtf8(line.points) : after == 2 ? QStringOfUtf8(line.grade) : QString();
    }
    GridFont Font() const override { return {}; }
    QColor Color() const override { return Qt::white; }
    QColor FixedColor() const override { return Qt::white; }
    int GridLineWidth() const override { return 0; }

private:
    std::vector<std::string> header_;
    std::vector<ClassListRow> rows_;
};

} // namespace

void NotenspiegelWindow::CopySummary()
{
    CopyReportText(SummaryLines(), *OpenSystemClipboard());
}

void NotenspiegelWindow::CopyList()
{
    const char separator = LocaleDecimalSeparator();
    // The header is built around the task columns and must keep the order in which
    // ClassListGrid::Cell reads a row. Two tasks T1 and T2 become Name, T1, T2, Punkte, Note.
    std::vector<std::string> header = TaskHeaders(classList_.tasks(), separator);
    header.insert(header.begin(), ClassListHeader().front());
    header.insert(header.end(), ClassListHeader().begin() + 1, ClassListHeader().end());
    // Names and grades stay text ("1.3" is no date); points are numbers.
    const int gradeColumn = static_cast<int>(header.size()) - 1;
    // The grade is the last header column, index 4 with two tasks and 2 without, so its index can
    // only be taken once the header is complete.
    const ClassListGrid list(header, classList_.filledRows());
    // Without tasks or a key there is no analysis, and the list is copied alone.
    if (!analysis_) {
        CopyTable(list, separator, *OpenSystemClipboard(), {0, gradeColumn});
        return;
    }
    // The task analysis below the list, as on the page.
    const TableCopy copy = BuildTableCopy({{list, {0, gradeColumn}}, {TaskAnalysisGrid(*analysis_), {}}}, separator);
    // Both tables go to the clipboard in one call, as plain text and as HTML of the same copy.
    OpenSystemClipboard()->SetTable(copy.text, copy.html);
}

void NotenspiegelWindow::Print()
{
    // The printer is opened inside the callback, not before it, so that an error from opening it
    // is raised within PrintOrOfferPdf, which can then offer SavePdf instead.
    PrintOrOfferPdf(
        [this] {
            PrintNotenspiegel(Page(), *OpenDefaultPrinter(),
                              [](const std::string &text) { ShowInformation(QString::fromStdString(text)); });
        },
        [this] { SavePdf(); });
}

void NotenspiegelWindow::SavePdf()
{
    const std::optional<QString> fileName =
        AskSaveFileName(this, PdfDialogText, place_.pdfFolder, QString::fromUtf8(DefaultNotenspiegelPdfName));
    if (!fileName)
        return;
    // An error thrown here leaves the remembered folder as it was, since the next line is not
    // reached.
    SaveNotenspiegelPdf(Page(), *fileName);
    place_.pdfFolder = QFileInfo(*fileName).absolutePath();
}

void NotenspiegelWindow::ShowResultSlips()
{
    // Maximum, percentage and grades all come from the key, so without one there is nothing to put
    // on a slip.
    if (!key_)
        return;
    SlipSheet sheet;
    sheet.title = place_.title.trimmed();
    const GradeKey &key = key_->key;
    const QString maximum = QString::number(key.maxPoints);
    for (const StudentTaskResult &student : StudentResults()) {
        // A percentage that cannot be given becomes an empty text, and the slip is still made.
        const std::string percent = PercentOfMaximum(student.points, key.maxPoints, key.decimalSeparator).value_or("");
        // The reference is good only until the next emplace_back, which may move the slips, so the
        // tasks are filled in within the same pass.
        ResultSlip &slip = sheet.slips.emplace_back(
            ResultSlip{student.name, {}, student.total, maximum, student.grade, QString::fromStdString(percent)});
        for (const TaskPointsText &task : student.tasks)
            slip.tasks.push_back({task.task, task.points, task.maximum});
    }
    sheet.classInfo = {QString::fromStdString(results_.meanPoints.value_or("")),
                       QString::fromStdString(results_.meanGrade.value_or("")), Page().counts};
    // Rows with a name or points that got no slip: 25 filled rows and 23 slips leave 2. This must
    // be counted before the sheet is moved into the dialog on the next line.
    const int leftOut = static_cast<int>(classList_.filledRows().size() - sheet.slips.size());
    ResultSlipsDialog dialog(std::move(sheet), leftOut, QStringLiteral("nicht bewertet"), place_.pdfFolder,
                             place_.slipOptions, this);
    ShowDialog(dialog);
    // Kept with the place, so that they are saved when the window closes.
    place_.pdfFolder = dialog.PdfFolder();
    // Folder and options are taken over however the dialog was ended.
    place_.slipOptions = dialog.Options();
}

} // namespace zensurex
