// zensurex-calc and test files: the class block of a graded class as the
// Notenspiegel copies it, a test file printed as saved, and a key with its
// class written as the window writes a test.
#pragma once

#include "calc_options.h"
#include "class_grading.h"
#include "key_result.h"
#include "percent_key.h"
#include "table_file.h"
#include "test_document.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace zensurex {

// The grades (with --grades), an empty line, the Notenspiegel and summary
// lines and, with tasks, an empty line and the tasks' analysis.
std::string ClassBlockText(const GradeKey &key, const GradedClass &graded, bool showGrades, NoticeRule notice);

// Where a file of ours is damaged and how: "Zeile 3: …".
std::string ProblemText(const TestFileProblem &problem);

// A file of ours read by its reader; nullopt after the reason is said on stderr.
template <typename Document, typename Reader>
std::optional<Document> ReadOwnFile(const std::string &file, Reader read)
{
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) {
        std::fprintf(stderr, "Fehler: %s kann nicht gelesen werden\n", file.c_str());
        return std::nullopt;
    }
    auto document = read(bytes);
    if (const auto *problem = std::get_if<TestFileProblem>(&document)) {
        std::fprintf(stderr, "Fehler: %s: %s\n", file.c_str(), ProblemText(*problem).c_str());
        return std::nullopt;
    }
    return std::move(std::get<Document>(document));
}

// The test file's report and class block; nonzero when it cannot be read,
// with the reason on stderr.
int PrintTest(const CalcOptions &options);

// The test the window would save after this calculation, with the class
// read from the scores file; throws std::runtime_error when it cannot be written.
void WriteTest(const CalcOptions &options, const KeyResult &result, const UserTable &table,
               const PercentTable &percents, std::string_view scoresBytes);

} // namespace zensurex
