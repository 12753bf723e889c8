// NotenspiegelWindow: the list as a document. Opening and saving CSV files,
// the columns of another program's export, the question before unsaved
// changes are dropped, and the window's place.
#include "notenspiegel.h"

#include "class_list_import_dialog.h"
#include "decimal_separator.h"
#include "engine_error.h"
#include "file_dialogs.h"
#include "guarded.h"
#include "message_box.h"
#include "remembered_columns.h"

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
const QString DefaultListName = QStringLiteral("Notenspiegel.csv");

std::runtime_error FileError(const QString &what, const QString &fileName, const QString &reason)
{
    return std::runtime_error(QStringLiteral("%1: %2 (%3)").arg(what, fileName, reason).toStdString());
}

} // namespace

void NotenspiegelWindow::OpenList()
{
    if (!MaySetAside())
        return;
    const std::optional<QString> fileName = AskOpenFileName(this, ListDialogText, place_.listFolder);
    if (!fileName)
        return;
    QFile file(*fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Die Datei konnte nicht geöffnet werden"), *fileName, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Die Datei konnte nicht gelesen werden"), *fileName, file.errorString());
    // With tasks, "Punkte" and "Note" are made again from the task cells.
    const std::optional<zensurex::ClassList> list = ClassListOfRecords(
        ReadCsvRecords(bytes.toStdString()),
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
    const QString suggested = fileName_.isEmpty() ? DefaultListName : QFileInfo(fileName_).fileName();
    const QString folder = fileName_.isEmpty() ? place_.listFolder : QFileInfo(fileName_).absolutePath();
    const std::optional<QString> fileName = AskSaveFileName(this, ListDialogText, folder, suggested);
    if (!fileName)
        return false;
    const char decimalSeparator = LocaleDecimalSeparator();
    const QByteArray text = QByteArray::fromStdString(
        WriteClassListCsv(classList_.filledRows(), decimalSeparator, TaskHeaders(classList_.tasks(), decimalSeparator)));
    QSaveFile file(*fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0
        || !file.commit())
        throw FileError(QStringLiteral("Die Datei konnte nicht gespeichert werden"), *fileName, file.errorString());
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
