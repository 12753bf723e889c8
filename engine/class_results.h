// A whole class graded by the key just calculated: each score's grade, the
// Notenspiegel, the averages, the share below "ausreichend" and the gaps
// and overlaps of the key. The window and zensurex-calc both read the
// result table through here, edited texts included.
#pragma once

#include "grade_range.h"
#include "key_settings.h"
#include "notice_rule.h"
#include "number_text.h"
#include "score_lines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

// A row whose bounds both read: its "Von" and "Bis" exactly as typed.
struct KeyBand {
    ExactTableNumber from;
    ExactTableNumber to;
    int row = 0;   // index into GradeKey::rows
};

// A run of half-point values 0, 0,5, 1 ... as half-points: first..last.
struct PointRun {
    std::int64_t first = 0;
    std::int64_t last = 0;
    friend bool operator==(const PointRun &, const PointRun &) = default;
};

struct KeyCheck {
    std::vector<PointRun> gaps;       // covered by no row
    std::vector<PointRun> overlaps;   // covered by two rows or more
};

// The key of one calculation: its rows in table order, its maximum points
// and its scheme, read with the separator its texts were written with.
// Grading and the check go by the bands; the rows' texts are for display.
struct GradeKey {
    std::vector<GradeRowText> rows;
    std::vector<KeyBand> bands;   // in table order
    int maxPoints = 0;
    Scheme scheme = Scheme::SchoolGrades;
    char decimalSeparator = ',';
    KeyCheck check;               // of the bands, made with them
};

// The result table's rows below the header, as they stand; the reset
// table's empty row is none. Each bound is read once, here; one that does
// not read as a table number leaves its row out of the bands.
GradeKey ReadGradeKey(const std::vector<GradeRowText> &table, int maxPoints, Scheme scheme, char decimalSeparator);
// The half points from 0 to the maximum that the bands leave uncovered or
// cover twice.
KeyCheck CheckKey(const GradeKey &key);

enum class ScoreStatus {
    Graded,
    Unreadable,     // "nicht lesbar"
    Negative,       // "negativ"
    AboveMaximum,   // "über dem Maximum"
    Absent,         // "fehlt": a name without points, the student missed the test
    NoKey,          // no row of the key can be read: nothing to grade by
};

struct ScoreGrade {
    ScoreStatus status = ScoreStatus::Unreadable;
    int row = -1;          // index into GradeKey::rows when graded
    bool inGap = false;    // graded, but no row covers the score
};

struct ClassResults {
    std::vector<ScoreGrade> grades;   // one per score line
    std::vector<int> counts;          // one per key row
    int graded = 0;                   // gaps included
    int failing = 0;                  // graded below "ausreichend"
    int inGap = 0;
    int notGraded = 0;
    std::optional<std::string> meanPoints;   // formatted, when anything is graded
    std::optional<std::string> meanGrade;    // formatted, when every graded label has a value
};

ClassResults EvaluateClass(const GradeKey &key, const std::vector<ScoreLine> &scores);

// Why a score is not graded: "nicht lesbar", "negativ", "über dem Maximum",
// "fehlt" or "keine Note".
std::string_view NotGradedText(ScoreStatus status);
// The grade column of one score: the label trimmed, " (Lücke)" after it in
// a gap, or NotGradedText.
std::string GradeText(const GradeKey &key, const ScoreGrade &grade);

// One line of the summary: "Bewertet" and "12", "Notendurchschnitt" and "2,75" ...
struct SummaryItem {
    std::string label;
    std::string value;
    friend bool operator==(const SummaryItem &, const SummaryItem &) = default;
};
// The notice when the rule finds too many of the graded below
// "ausreichend"; none while nothing is graded.
std::optional<std::string> FailingShareNotice(const ClassResults &results, NoticeRule rule);

// The summary: "Bewertet" to "Überschneidungen im Schlüssel", the lines
// that do not apply left out; "Hinweis" as the rule says, NoticeRule::Never
// leaving it to stand apart.
std::vector<SummaryItem> ClassSummary(const GradeKey &key, const ClassResults &results,
                                      NoticeRule notice = NoticeRule::MoreThanThird);

// The text block: "Notenspiegel", a line per key row (label TAB count),
// then a line per summary item (label TAB value).
std::vector<std::string> ClassResultLines(const GradeKey &key, const ClassResults &results,
                                          NoticeRule notice = NoticeRule::MoreThanThird);

} // namespace zensurex
