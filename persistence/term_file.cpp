/*
 * Passes term overviews through the shared document templates, giving them the kind's German name,
 * its size limit and the parser or the finished text. ReadLinkedTest reads a whole test file and
 * keeps its grades.
 */
#include "term_file.h"

#include "document_file.h"
#include "test_file.h"

namespace zensurex {

namespace {

const DocumentKind TermKind{QStringLiteral("Übersicht"), kLargestTermFile};

} // namespace

TermOverview ReadTermFile(const QString &fileName)
{
    return ReadDocumentFile<TermFileError, TermOverview>(fileName, TermKind, ReadTermDocument);
}

std::string WriteTermFile(const QString &fileName, const TermOverview &overview)
{
    return WriteDocumentFile<TermFileError>(fileName, TermKind, WriteTermDocument(overview));
}

TestGrades ReadLinkedTest(const QString &fileName)
{
    return GradesOfTest(ReadTestFile(fileName));
}

} // namespace zensurex
