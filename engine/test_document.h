// A test as one file: the key as defined and as shown, the Notenspiegel's
// notice rule, the tasks and every student's cells as typed, and the grades
// as they were shown. UTF-8 text a person can read: a first line naming the
// format and its version, "name=value" lines and sections of tab-separated
// rows, and a closing "[Ende]" that tells a whole file from a cut-off one.
// What a newer version wrote and this one does not know is kept as it
// stands and written back.
#pragma once

#include "class_list.h"
#include "grade_range.h"
#include "kept_lines.h"
#include "key_definition.h"
#include "notice_rule.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zensurex {

inline constexpr int kTestFormatVersion = 1;
// The file's suffix, without its dot.
inline constexpr char kTestFileSuffix[] = "arbeit";

struct TestDocument {
    int version = kTestFormatVersion;    // the newer of the file's and this one's
    std::string date;                    // the test's, as "2026-12-18"
    KeyDefinition key;
    std::vector<GradeRowText> keyRows;   // the result table as shown, edited bounds included
    std::vector<std::string> report;     // the report as shown, a line each
    NoticeRule noticeRule = NoticeRule::MoreThanThird;
    ClassList classList;                 // its title is the test's
    std::vector<std::string> grades;     // one per student, as shown
    std::vector<KeptLines> unknown;
};

std::string WriteTestDocument(const TestDocument &document);

// Why a file is no test: the text names what is wrong, and the line where
// that is known; line 0 for the file as a whole.
struct TestFileProblem {
    int line = 0;
    std::string what;
    friend bool operator==(const TestFileProblem &, const TestFileProblem &) = default;
};
std::variant<TestDocument, TestFileProblem> ReadTestDocument(std::string_view bytes);

} // namespace zensurex
