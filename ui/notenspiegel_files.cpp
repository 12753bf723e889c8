// NotenspiegelWindow: the list as a document. Opening CSV files and
// spreadsheets (a sheet of them), saving CSV files and the list with the
// Notenspiegel as an Excel workbook, the columns of another program's
// export, the question before unsaved changes are dropped, and the window's place.
#include "notenspiegel.h"

#include "class_list_import_dialog.h"
#include "decimal_separator.h"
#include "engine_error.h"
#include "file_dialogs.h"
#include "guarded.h"
#include "message_box.h"
#include "notenspiegel_sheets.h"
#include "remembered_columns.h"
#include "sheet_choice.h"
#include "spreadsheet_file.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace zensurex {

namespace {

const FileDialogText ListDialogText{QStringLiteral("Punkte der Klasse"),
                                    QStringLiteral("CSV-Dateien (*.csv);;Textdateien (*.txt);;Alle Dateien (*)"),
                                    QStringLiteral("csv")};
// Every kind of class list at once first: a teacher need not know which one the file is.
const FileDialogText OpenListDialogText{
    ListDialogText.caption,
    QStringLiteral("Klassenlisten (*.csv *.xlsx *.ods *.txt);;CSV-Dateien (*.csv);;Tabellen (*.xlsx *.ods);;"
                   "Textdateien (*.txt);;Alle Dateien (*)"),
    ListDialogText.suffix};
// The name's suffix chooses the format: .xlsx a workbook, any other CSV.
const FileDialogText ListSaveDialogText{
    ListDialogText.caption,
    QStringLiteral("CSV-Dateien (*.csv);;Excel-Arbeitsmappe (*.xlsx);;Textdateien (*.txt);;Alle Dateien (*)"),
    ListDialogText.suffix};
const QString DefaultListName = QStringLiteral("Notenspiegel.csv");

std::runtime_error FileError(const QString &what, const QString &fileName, const QString &reason)
{
    return std::runtime_error(QStringLiteral("%1: %2 (%3)").arg(what, fileName, reason).toStdString());
}

// The records of a CSV file, or of the sheet the teacher chooses where a
// spreadsheet has several; nullopt when the teacher cancels that choice.
std::optional<CsvRecords> ListFileRecords(QWidget *parent, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Die Datei konnte nicht geöffnet werden"), fileName, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Die Datei konnte nicht gelesen werden"), fileName, file.errorString());
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!IsSpreadsheetFile(fileName, view))
        return ReadCsvRecords(view);
    Workbook book = ReadWorkbook(view, LocaleDecimalSeparator());
    if (book.problem)
        throw std::runtime_error(SpreadsheetProblemText(*book.problem, fileName).toStdString());
    std::vector<std::string> names;
    for (const Sheet &sheet : book.sheets)
        names.push_back(sheet.name);
    const std::optional<std::size_t> chosen = names.size() == 1 ? 0 : AskSheet(parent, fileName, names);
    if (!chosen)
        return std::nullopt;
    return std::move(book.sheets[*chosen].records);
}

// A list from a spreadsheet is saved as CSV beside it, never over it.
QString SuggestedListName(const QString &fileName)
{
    if (fileName.isEmpty())
        return DefaultListName;
    const QFileInfo file(fileName);
    return IsSpreadsheetFile(fileName, {}) ? file.completeBaseName() + QStringLiteral(".csv") : file.fileName();
}

} // namespace

void NotenspiegelWindow::OpenList()
{
    if (!MaySetAside())
        return;
    const std::optional<QString> fileName = AskOpenFileName(this, OpenListDialogText, place_.listFolder);
    if (!fileName)
        return;
    const std::optional<CsvRecords> records = ListFileRecords(this, *fileName);
    if (!records)
        return;
    // With tasks, "Punkte" and "Note" are made again from the task cells.
    const std::optional<zensurex::ClassList> list = ClassListOfRecords(
        *records,
        [this](const CsvRecords &records) {
            const std::optional<ColumnChoice> choice =
                AskColumns(this, records, PreselectColumns(records, place_.rememberedColumns));
            // Kept with the place, so it is saved when the window closes.
            if (choice)
                RememberColumns(place_.rememberedColumns, records, *choice);
            return choice;
        },
        LocaleDecimalSeparator());
    if (!list)
        return;
    SetList(*list);
    fileName_ = *fileName;
    place_.listFolder = QFileInfo(*fileName).absolutePath();
    tblScores->focusFirstCellToFill();
}

bool NotenspiegelWindow::SaveList()
{
    const QString suggested = SuggestedListName(fileName_);
    const QString folder = fileName_.isEmpty() ? place_.listFolder : QFileInfo(fileName_).absolutePath();
    const std::optional<QString> fileName = AskSaveFileName(this, ListSaveDialogText, folder, suggested);
    if (!fileName)
        return false;
    const char decimalSeparator = LocaleDecimalSeparator();
    const std::vector<std::string> taskHeaders = TaskHeaders(classList_.tasks(), decimalSeparator);
    if (QFileInfo(*fileName).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) == 0) {
        const char keySeparator = key_ ? key_->key.decimalSeparator : decimalSeparator;
        WriteXlsxFile(*fileName, {ClassListSheet(taskHeaders, classList_.filledRows(), decimalSeparator),
                                  NotenspiegelSheet(Page(), keySeparator)});
    } else {
        const QByteArray text =
            QByteArray::fromStdString(WriteClassListCsv(classList_.filledRows(), decimalSeparator, taskHeaders));
        QSaveFile file(*fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit())
            throw FileError(QStringLiteral("Die Datei konnte nicht gespeichert werden"), *fileName, file.errorString());
    }
    fileName_ = *fileName;
    place_.listFolder = QFileInfo(*fileName).absolutePath();
    // The history stays: undone from here, the list is modified again.
    classList_.history().setClean();
    return true;
}

bool NotenspiegelWindow::MaySetAside()
{
    if (!isWindowModified())
        return true;
    // A failed save keeps the list, and the window, as they are.
    return SaveOrLetGo(QStringLiteral("Änderungen am Notenspiegel speichern?"), [this] { return SaveList(); });
}

// The class belongs to the test: closed, the window keeps it for the next
// opening, and the test's question comes when the test is set aside.
void NotenspiegelWindow::closeEvent(QCloseEvent *event)
{
    place_.geometry = QRect(pos(), size());
    RunGuarded([this] { SaveNotenspiegelPlace(place_); });
    QWidget::closeEvent(event);
}

} // namespace zensurex
