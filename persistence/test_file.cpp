#include "test_file.h"

#include "file_reading.h"
#include "file_writing.h"

#include <QDir>

namespace zensurex {

namespace {

TestFileError OpenError(const QString &fileName, const QString &reason)
{
    return TestFileError(QStringLiteral("Die Arbeit „%1“ kann nicht geöffnet werden: %2.")
                             .arg(QDir::toNativeSeparators(fileName), reason)
                             .toStdString());
}

} // namespace

TestDocument ReadTestFile(const QString &fileName)
{
    const FileBytes file =
        ReadWholeFile(fileName, kLargestTestFile, QStringLiteral("die Datei ist zu groß für eine Arbeit"));
    if (!file.failure.isEmpty())
        throw OpenError(fileName, file.failure);
    auto read = ReadTestDocument(std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    if (auto *problem = std::get_if<TestFileProblem>(&read))
        throw OpenError(fileName, ProblemText(*problem));
    return std::get<TestDocument>(std::move(read));
}

std::string WriteTestFile(const QString &fileName, const TestDocument &document)
{
    std::string text = WriteTestDocument(document);
    const QString failure = WriteInOnePiece(fileName, QByteArray::fromStdString(text));
    if (!failure.isEmpty())
        throw TestFileError(QStringLiteral("Die Arbeit „%1“ konnte nicht gespeichert werden: %2.")
                                .arg(QDir::toNativeSeparators(fileName), failure)
                                .toStdString());
    return text;
}

} // namespace zensurex
