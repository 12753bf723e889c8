// Term overview files on disk, as the test files are: read whole, written
// in one piece under a lock. What goes wrong raises TermFileError, whose
// text names the file and what is wrong, for the error box.
#pragma once

#include "term_document.h"

#include <QString>

#include <stdexcept>

namespace zensurex {

class TermFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An overview file is far smaller: a larger file is no overview.
inline constexpr qint64 kLargestTermFile = 64 * 1024 * 1024;

TermOverview ReadTermFile(const QString &fileName);
// Returns the text written.
std::string WriteTermFile(const QString &fileName, const TermOverview &overview);

// The graded students of a saved test an assessment links; raises
// TestFileError as opening the test would.
TestGrades ReadLinkedTest(const QString &fileName);

} // namespace zensurex
