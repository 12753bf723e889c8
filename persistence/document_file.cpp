/*
 * Reads a document file whole within its kind's size limit, words the German messages for failed
 * opening and saving, and passes text on to be written. Reading and writing report failure as a
 * returned text, empty on success. The header's templates put that text into the messages built
 * here and throw the result.
 */
#include "document_file.h"

#include "file_writing.h"

#include <QDir>
#include <QFile>

namespace zensurex {

FileBytes ReadWholeFile(const QString &fileName, const DocumentKind &kind)
{
    const QString tooLarge = QStringLiteral("die Datei ist zu groß für eine %1").arg(kind.name);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // Checked before reading, so an oversized file is turned away without being loaded.
    if (file.size() > kind.largest)
        return {{}, tooLarge};
    // One byte more than allowed shows a file that grew while read.
    QByteArray bytes = file.read(kind.largest + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    // With a limit of 100, up to 101 bytes are read: 100 pass, 101 fail.
    if (bytes.size() > kind.largest)
        return {{}, tooLarge};
    return {std::move(bytes), {}};
}

QString OpenFailureText(const QString &fileName, const DocumentKind &kind, const QString &reason)
{
    // One arg call fills all three places, so a "%3" within a file name stays text.
    return QStringLiteral("Die %1 „%2“ kann nicht geöffnet werden: %3.")
        .arg(kind.name, QDir::toNativeSeparators(fileName), reason);
}

QString OpenFailureText(const QString &fileName, const DocumentKind &kind, const TestFileProblem &problem)
{
    const QString what = QString::fromStdString(problem.what);
    return OpenFailureText(fileName, kind,
                           problem.line > 0 ? QStringLiteral("Zeile %1: %2").arg(problem.line).arg(what) : what);
}

QString SaveFailureText(const QString &fileName, const DocumentKind &kind, const QString &reason)
{
    return QStringLiteral("Die %1 „%2“ konnte nicht gespeichert werden: %3.")
        .arg(kind.name, QDir::toNativeSeparators(fileName), reason);
}

QString WriteDocumentBytes(const QString &fileName, const std::string &text)
{
    return WriteInOnePiece(fileName, QByteArray::fromStdString(text));
}

} // namespace zensurex
