/*
 * Reads a file whole up to a given size, returning either its bytes or a failure text, and words a
 * reader's problem with its line number where there is one.
 */
#include "file_reading.h"

#include <QFile>

namespace zensurex {

FileBytes ReadWholeFile(const QString &fileName, qint64 largest, const QString &tooLarge)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    if (file.size() > largest)
        return {{}, tooLarge};
    // One byte more than allowed shows a file that grew while read.
    QByteArray bytes = file.read(largest + 1);
    // An empty or short result alone does not show a failed read; error() does.
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (bytes.size() > largest)
        return {{}, tooLarge};
    return {std::move(bytes), {}};
}

QString ProblemText(const TestFileProblem &problem)
{
    const QString what = QString::fromStdString(problem.what);
    return problem.line > 0 ? QStringLiteral("Zeile %1: %2").arg(problem.line).arg(what) : what;
}

} // namespace zensurex
