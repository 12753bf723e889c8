// TfrmNotenspiegel: the list as a document. Opening and saving CSV files,
// the question before unsaved changes are dropped, and the window's place.
#include "notenspiegel.h"

#include "engine_error.h"
#include "file_dialogs.h"
#include "guarded.h"
#include "message_box.h"
#include "score_lines.h"
#include "umain.h"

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

// The file's records as the class-results rules read pasted lines: the
// fields joined by TAB, a lone field as the points, breaks inside a field
// as blanks.
std::vector<ScoreLine> ScoreLinesOfRecords(const QList<QStringList> &records)
{
    QString text;
    for (const QStringList &record : records) {
        QStringList fields = record;
        for (QString &field : fields) {
            for (QChar &c : field)
                if (c == u'\t' || c == u'\n' || c == u'\r')
                    c = u' ';
        }
        if (fields.size() == 1)
            text += u'\t';
        text += fields.join(u'\t') + u'\n';
    }
    return ParseScoreLines(text.toStdString());
}

} // namespace

void TfrmNotenspiegel::btnOpenClick()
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
    SetRows(ScoreLinesOfRecords(ReadCsvRecords(bytes)));
    fileName_ = *fileName;
    place_.listFolder = QFileInfo(*fileName).absolutePath();
    setWindowModified(false);
}

void TfrmNotenspiegel::btnSaveClick()
{
    SaveAs();
}

bool TfrmNotenspiegel::SaveAs()
{
    const QString suggested = fileName_.isEmpty() ? DefaultListName : QFileInfo(fileName_).fileName();
    const QString folder = fileName_.isEmpty() ? place_.listFolder : QFileInfo(fileName_).absolutePath();
    const std::optional<QString> fileName = AskSaveFileName(this, ListDialogText, folder, suggested);
    if (!fileName)
        return false;
    const QChar separator = QChar::fromLatin1(main_.services().DecimalSeparator());
    QSaveFile file(*fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(WriteClassListCsv(Rows(), separator)) < 0 || !file.commit())
        throw FileError(QStringLiteral("Die Datei konnte nicht gespeichert werden"), *fileName, file.errorString());
    fileName_ = *fileName;
    place_.listFolder = QFileInfo(*fileName).absolutePath();
    setWindowModified(false);
    return true;
}

bool TfrmNotenspiegel::MaySetAside()
{
    if (!isWindowModified())
        return true;
    switch (ShowMessageBox(BoxStyle::SaveChanges, QStringLiteral("Zensurex"),
                           QStringLiteral("Änderungen am Notenspiegel speichern?"))) {
    case QMessageBox::Yes: {
        // A failed save keeps the list, and the window, as they are.
        bool saved = false;
        RunGuarded([&] { saved = SaveAs(); });
        return saved;
    }
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TfrmNotenspiegel::closeEvent(QCloseEvent *event)
{
    if (!MaySetAside()) {
        event->ignore();
        return;
    }
    // Closed like a document: the next opening starts with an empty list.
    SetRows({});
    fileName_.clear();
    setWindowModified(false);
    place_.geometry = QRect(pos(), size());
    RunGuarded([this] { SaveNotenspiegelPlace(place_); });
    QWidget::closeEvent(event);
}

} // namespace zensurex
