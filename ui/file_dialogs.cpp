/*
 * Asks the user for file names to save or open. Each Ask function makes a dialog on the stack and
 * sets its mode and labels; RunFileDialog adds the shared texts, the filter handling and the start
 * folder, runs it and returns the chosen files. A cancelled dialog gives an empty list, which
 * FirstOf turns into nullopt where one file is asked for.
 */
#include "file_dialogs.h"

#include "message_box.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zensurex {

namespace {

// The last folder used, else the documents folder, else home: the first
// of them that is still there, since the dialog cannot open a missing one.
QString DialogFolder(const QString &lastFolder)
{
    // The empty check matters because QDir takes an empty path as the working directory, which
    // would pass as an existing folder.
    for (const QString &folder :
         {lastFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!folder.isEmpty() && QDir(folder).exists())
            return folder;
    return QDir::homePath();
}

QStringList RunFileDialog(QFileDialog &dialog, const FileDialogText &text, const QString &lastFolder)
{
    dialog.setWindowTitle(text.caption);
    dialog.setNameFilter(text.nameFilter);
    // The starting suffix; the connection below replaces it when a filter is selected.
    dialog.setDefaultSuffix(text.suffix);
    // "Excel-Arbeitsmappe (*.xlsx)" chosen, a name without suffix gets .xlsx; "Alle Dateien (*)" the usual one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, suffix = text.suffix](const QString &filter) {
        // Captures the first suffix in the brackets: "(*.pdf)" gives pdf and "(*.xls *.xlsx)"
        // gives xls. "(*)" does not match, so the suffix from text applies again.
        static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = pattern.match(filter);
        dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : suffix);
    });
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Datei&typ:"));
    dialog.setDirectory(DialogFolder(lastFolder));
    if (ShowDialog(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

std::optional<QString> FirstOf(const QStringList &files)
{
    return files.isEmpty() ? std::nullopt : std::optional<QString>(files.constFirst());
}

// Returns the dialog it was given, which the caller still owns, so that the set-up fits into the
// call of RunFileDialog.
QFileDialog &OpenDialog(QFileDialog &dialog, QFileDialog::FileMode mode)
{
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Ö&ffnen"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen &in:"));
    return dialog;
}

} // namespace

std::optional<QString> AskSaveFileName(QWidget *parent, const FileDialogText &text, const QString &lastFolder,
                                       const QString &defaultName)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Speichern"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Speichern &in:"));
    dialog.selectFile(defaultName);
    return FirstOf(RunFileDialog(dialog, text, lastFolder));
}

std::optional<QString> AskOpenFileName(QWidget *parent, const FileDialogText &text, const QString &lastFolder)
{
    QFileDialog dialog(parent);
    return FirstOf(RunFileDialog(OpenDialog(dialog, QFileDialog::ExistingFile), text, lastFolder));
}

QStringList AskOpenFileNames(QWidget *parent, const FileDialogText &text, const QString &lastFolder)
{
    QFileDialog dialog(parent);
    return RunFileDialog(OpenDialog(dialog, QFileDialog::ExistingFiles), text, lastFolder);
}

} // namespace zensurex
