// The program's document files, the tests and the term overviews: read
// whole and written in one piece under a lock, with what goes wrong said
// alike for both ("Die Arbeit „…“ kann nicht geöffnet werden: …"), raised
// as the document's own error for the error box.
#pragma once

#include "test_document.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>
#include <variant>

namespace zensurex {

struct DocumentKind {
    QString name;     // "Arbeit", "Übersicht": the message's noun, feminine
    qint64 largest;   // a larger file is no such document
};

// The whole file, or in failure why not.
struct FileBytes {
    QByteArray bytes;
    QString failure;   // empty when read
};
FileBytes ReadWholeFile(const QString &fileName, const DocumentKind &kind);

// "Die Arbeit „/pfad“ kann nicht geöffnet werden: Zeile 3: …." and the save's likewise.
QString OpenFailureText(const QString &fileName, const DocumentKind &kind, const QString &reason);
QString OpenFailureText(const QString &fileName, const DocumentKind &kind, const TestFileProblem &problem);
QString SaveFailureText(const QString &fileName, const DocumentKind &kind, const QString &reason);

template <class Error, class Document>
Document ReadDocumentFile(const QString &fileName, const DocumentKind &kind,
                          std::variant<Document, TestFileProblem> (*read)(std::string_view bytes))
{
    const FileBytes file = ReadWholeFile(fileName, kind);
    if (!file.failure.isEmpty())
        throw Error(OpenFailureText(fileName, kind, file.failure).toStdString());
    auto document = read(std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    if (auto *problem = std::get_if<TestFileProblem>(&document))
        throw Error(OpenFailureText(fileName, kind, *problem).toStdString());
    return std::get<Document>(std::move(document));
}

// Why the text could not take the file's place; empty when it did.
QString WriteDocumentBytes(const QString &fileName, const std::string &text);

// Writes text over the file; returns it.
template <class Error>
std::string WriteDocumentFile(const QString &fileName, const DocumentKind &kind, std::string text)
{
    const QString failure = WriteDocumentBytes(fileName, text);
    if (!failure.isEmpty())
        throw Error(SaveFailureText(fileName, kind, failure).toStdString());
    return text;
}

} // namespace zensurex
