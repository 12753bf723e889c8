// Document files read whole, with what went wrong said in German, so that
// the tests and the term overview name their problems alike.
#pragma once

#include "test_document.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zensurex {

// The whole file, or in failure why not ("die Datei ist zu groß für …").
struct FileBytes {
    QByteArray bytes;
    QString failure;   // empty when read
};
FileBytes ReadWholeFile(const QString &fileName, qint64 largest, const QString &tooLarge);

// A reader's problem as the error box says it: "Zeile 3: …" or the problem alone.
QString ProblemText(const TestFileProblem &problem);

} // namespace zensurex
