// The command line of zensurex-calc: options, their values and the
// decimal separator taken from the environment.
#pragma once

#include "key_settings.h"
#include "notice_rule.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace zensurex {

struct CalcOptions {
    bool showHelp = false;                   // --help or -h: the usage, and nothing else
    KeySettings settings;                    // maxPoints from --points
    std::optional<std::string> tableFile;
    std::optional<int> prefillPoints;
    bool showTable = false;
    std::optional<std::string> scoresFile;   // the class's scores, graded after the calculation
    bool showGrades = false;                 // every score's grade before the class block
    NoticeRule notice = NoticeRule::MoreThanThird;
    // The teacher's own percentage key; a printed one is settings.percentTemplate.
    std::optional<std::string> percentFile;
    std::optional<std::string> testFile;        // --test: print this test file's key and class
    std::optional<std::string> writeTestFile;   // --write-test: the key and the scores as a test file
    std::string title;                          // --title: the written test's
    std::optional<std::string> termFile;        // --term: print this term overview's lines
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

extern const char *const CalcUsageText;

// Throws UsageError. The arguments exclude the program name. --help or -h
// ends the parsing: what follows it is not read.
CalcOptions ParseCalcOptions(std::span<const std::string> args);

// ',' when the first of LC_ALL, LC_NUMERIC, LANG that is set and not empty
// begins with "de", else '.'.
char EnvironmentDecimalSeparator();

} // namespace zensurex
