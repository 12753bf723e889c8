/*
 * Passes tests through the shared document templates. The text is built before WriteDocumentFile
 * starts, so a failure in building it leaves the file untouched.
 */
#include "test_file.h"

#include "document_file.h"

namespace zensurex {

namespace {

const DocumentKind TestKind{QStringLiteral("Arbeit"), kLargestTestFile};

} // namespace

TestDocument ReadTestFile(const QString &fileName)
{
    return ReadDocumentFile<TestFileError, TestDocument>(fileName, TestKind, ReadTestDocument);
}

std::string WriteTestFile(const QString &fileName, const TestDocument &document)
{
    return WriteDocumentFile<TestFileError>(fileName, TestKind, WriteTestDocument(document));
}

} // namespace zensurex
