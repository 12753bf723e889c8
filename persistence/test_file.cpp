#include "test_file.h"

#include "file_writing.h"

#include <QDir>
#include <QFile>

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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw OpenError(fileName, file.errorString());
    if (file.size() > kLargestTestFile)
        throw OpenError(fileName, QStringLiteral("die Datei ist zu groß für eine Arbeit"));
    const QByteArray bytes = file.read(kLargestTestFile + 1);
    if (file.error() != QFileDevice::NoError)
        throw OpenError(fileName, file.errorString());
    if (bytes.size() > kLargestTestFile)
        throw OpenError(fileName, QStringLiteral("die Datei ist zu groß für eine Arbeit"));
    auto read = ReadTestDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (auto *problem = std::get_if<TestFileProblem>(&read)) {
        const QString what = QString::fromStdString(problem->what);
        throw OpenError(fileName, problem->line > 0 ? QStringLiteral("Zeile %1: %2").arg(problem->line).arg(what) : what);
    }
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
