// The term overview: a class's assessments (its tests and its other marks,
// oral, homework, short tests) weighted by category into each student's term
// grade. Every mean is an exact fraction; only the text shown is rounded.
// The places where the teacher must decide (a mean near x,5, a missing
// category) are said, not decided.
#pragma once

#include "kept_lines.h"
#include "rational.h"

#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zensurex {

// The overview's marks: school grades 1 to 6, the same with + and -, or the
// upper school's 15 to 0 points.
enum class TermScale { Grades, GradesWithTendencies, Points };

// What a + or - moves a grade: 0,3, 0,25 or exactly a third.
enum class TendencyWorth { ThreeTenths, Quarter, Third };
Rational TendencyValue(TendencyWorth worth);

struct TermCategory {
    std::string name;                    // "Schriftlich", "Sonstige Leistungen"
    Rational weight{1};                  // against the other categories: 1 : 1, 2 : 1, 40 % : 60 %
    // Some states weigh the written work 1 : 1 with two tests and 2 : 1 with
    // more: with more than moreThan assessments in the category, weightWhenMore counts.
    std::optional<int> moreThan;
    Rational weightWhenMore{1};
    friend bool operator==(const TermCategory &, const TermCategory &) = default;
};

struct TermAssessment {
    std::string name;                    // "1. Klassenarbeit", "Mündlich 1. Quartal"
    int category = 0;                    // index into TermOverview::categories
    Rational weight{1};                  // inside its category
    // A saved test this column takes its grades from, relative to the
    // overview's folder; empty for marks typed into the overview.
    std::string testFile;
    friend bool operator==(const TermAssessment &, const TermAssessment &) = default;
};

struct TermStudent {
    std::string name;
    std::vector<std::string> marks;      // one per assessment, as typed or as the test graded it;
                                         // "" none, "fehlt" absent
    std::string decided;                 // the grade the teacher gives, as typed; "" none yet
    std::vector<std::string> aliases;    // other names joined into this student, as the tests spell them
    friend bool operator==(const TermStudent &, const TermStudent &) = default;
};

struct TermOverview {
    std::string title;                   // "Mathematik 7b, 1. Halbjahr"
    TermScale scale = TermScale::GradesWithTendencies;
    TendencyWorth tendency = TendencyWorth::ThreeTenths;
    // Means whose hundredths lie in [bandFrom, bandTo] after the whole
    // number are the teacher's to decide: x,41 to x,59 by default.
    int bandFrom = 41;
    int bandTo = 59;
    std::vector<TermCategory> categories;
    std::vector<TermAssessment> assessments;
    std::vector<TermStudent> students;
    // A file's format version, the newer of its and this one's, and what a
    // newer version wrote that this one does not know, written back as it stood.
    int version = 1;
    std::vector<KeptLines> unknown;
    friend bool operator==(const TermOverview &, const TermOverview &) = default;
};

// A mark read on the overview's scale. Grades as "2", "2-", "2+", "2,5",
// "2-3" and the university's or tenths' "2,3"; points "0" to "15". A mark
// of the other kind is converted exactly (grade = (17 - points) / 3).
struct AbsentMark {};
struct UnreadableMark { std::string why; };
using ReadMark = std::variant<std::monostate, AbsentMark, Rational, UnreadableMark>;
ReadMark ReadTermMark(std::string_view text, TermScale scale, TendencyWorth worth);

// One student's line of the overview.
struct TermResult {
    std::vector<std::optional<Rational>> categoryMeans;   // none where the category has no mark
    std::optional<Rational> mean;                         // over the categories that have marks
    std::string meanText;                                 // two decimals, half up: "2,45"
    std::string suggested;                                // "2" on grades, "11" on points; "" without marks
    bool teacherDecides = false;                          // the mean lies in the band
    bool missingCategory = false;                         // computed from what there is
    std::vector<int> missingCategories;                   // those with assessments and no mark, to name them
    bool decidedDiffers = false;                          // decided is set and is not the suggestion
    std::vector<int> unreadable;                          // assessments whose mark cannot be read
};
// Throws EngineError when weights too large for 64-bit fractions overflow.
std::vector<TermResult> EvaluateTerm(const TermOverview &overview, char decimalSeparator);

// A saved test's grades into the assessment's column: each of its graded
// students by MatchingName (aliases included), students new to the
// overview appended. Students the test no longer has keep no mark there.
struct TestGrades {
    std::vector<std::pair<std::string, std::string>> grades;   // name, grade as the test shows it
};
void FollowTest(TermOverview &overview, int assessment, const TestGrades &test);

// The student merge joined into keep: keep's empty marks take merge's,
// merge's name becomes one of keep's aliases, and merge goes.
void JoinStudents(TermOverview &overview, int keep, int merge);

// Names as they are matched across tests: trimmed and composed (NFC).
std::string MatchingName(std::string_view name);
// Pairs of names that may be one student ("Müller, J." and "Müller,
// Jürgen"), for the teacher to join; indexes into the names.
std::vector<std::pair<int, int>> NearlyMatchingNames(const std::vector<std::string> &names);

} // namespace zensurex
