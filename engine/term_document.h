// The term overview as one file beside the class's tests: UTF-8 text in the
// test file's manner (a first line naming the format and its version,
// "name=value" lines, sections of tab-separated rows, a closing "[Ende]").
// Marks taken from a test are kept too, so the overview still shows them
// when the test file has gone.
#pragma once

#include "term_overview.h"
#include "test_document.h"

#include <string>
#include <string_view>
#include <variant>

namespace zensurex {

inline constexpr int kTermFormatVersion = 1;
// The file's suffix, without its dot.
inline constexpr char kTermFileSuffix[] = "uebersicht";

std::string WriteTermDocument(const TermOverview &overview);
// Why a file is no overview, in TestFileProblem's manner.
std::variant<TermOverview, TestFileProblem> ReadTermDocument(std::string_view bytes);

// A saved test's graded students with their grades as shown.
TestGrades GradesOfTest(const TestDocument &test);

} // namespace zensurex
