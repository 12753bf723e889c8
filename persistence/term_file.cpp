#include "term_file.h"

#include "file_reading.h"
#include "file_writing.h"
#include "test_file.h"

#include <QDir>

namespace zensurex {

namespace {

TermFileError OpenError(const QString &fileName, const QString &reason)
{
    return TermFileError(QStringLiteral("Die Übersicht „%1“ kann nicht geöffnet werden: %2.")
                             .arg(QDir::toNativeSeparators(fileName), reason)
                             .toStdString());
}

} // namespace

TermOverview ReadTermFile(const QString &fileName)
{
    const FileBytes file =
        ReadWholeFile(fileName, kLargestTermFile, QStringLiteral("die Datei ist zu groß für eine Übersicht"));
    if (!file.failure.isEmpty())
        throw OpenError(fileName, file.failure);
    auto read = ReadTermDocument(std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    if (auto *problem = std::get_if<TestFileProblem>(&read))
        throw OpenError(fileName, ProblemText(*problem));
    return std::get<TermOverview>(std::move(read));
}

std::string WriteTermFile(const QString &fileName, const TermOverview &overview)
{
    std::string text = WriteTermDocument(overview);
    const QString failure = WriteInOnePiece(fileName, QByteArray::fromStdString(text));
    if (!failure.isEmpty())
        throw TermFileError(QStringLiteral("Die Übersicht „%1“ konnte nicht gespeichert werden: %2.")
                                .arg(QDir::toNativeSeparators(fileName), failure)
                                .toStdString());
    return text;
}

TestGrades ReadLinkedTest(const QString &fileName)
{
    return GradesOfTest(ReadTestFile(fileName));
}

} // namespace zensurex
