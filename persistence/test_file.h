// Test files on disk: read whole, written in one piece under a lock. What
// goes wrong raises TestFileError, whose text names the file and what is
// wrong, for the error box.
#pragma once

#include "test_document.h"

#include <QString>

#include <stdexcept>

namespace zensurex {

class TestFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A test file is far smaller: a larger file is no test.
inline constexpr qint64 kLargestTestFile = 64 * 1024 * 1024;

TestDocument ReadTestFile(const QString &fileName);
// Returns the text written.
std::string WriteTestFile(const QString &fileName, const TestDocument &document);

} // namespace zensurex
