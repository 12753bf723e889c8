// The program's file dialogs, German throughout, starting in the folder
// last used; they run through ShowDialog so that tests can answer them.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace zensurex {

struct FileDialogText {
    QString caption;       // "Als PDF speichern"
    QString nameFilter;    // "PDF-Dateien (*.pdf)"
    QString suffix;        // added when the name has none: "pdf"
};

inline const FileDialogText PdfDialogText{QStringLiteral("Als PDF speichern"), QStringLiteral("PDF-Dateien (*.pdf)"),
                                          QStringLiteral("pdf")};
inline const FileDialogText WorkbookDialogText{QStringLiteral("Als Excel-Arbeitsmappe speichern"),
                                               QStringLiteral("Excel-Arbeitsmappe (*.xlsx)"), QStringLiteral("xlsx")};

// The chosen file after "Speichern"; nullopt when the user cancelled.
std::optional<QString> AskSaveFileName(QWidget *parent, const FileDialogText &text, const QString &lastFolder,
                                       const QString &defaultName);
// The chosen existing file after "Öffnen"; nullopt when the user cancelled.
std::optional<QString> AskOpenFileName(QWidget *parent, const FileDialogText &text, const QString &lastFolder);
// One or more existing files after "Öffnen"; none when the user cancelled.
QStringList AskOpenFileNames(QWidget *parent, const FileDialogText &text, const QString &lastFolder);

} // namespace zensurex
