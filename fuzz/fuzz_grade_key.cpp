// A result table typed by hand and a class graded by it: every score gets
// the grade its exact digits and the exact bounds give, and the check's
// gaps and overlaps are those of a walk over every half point. Lines with
// ";" are the rows' "Von;Bis", the others the scores.
#include "check.h"
#include "class_results.h"
#include "exact_grading.h"
#include "text_lines.h"

#include <string>
#include <vector>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

// Small maxima, so that the walk stays quick.
constexpr int MostPoints = 60;
constexpr std::size_t MostLines = 64;

void Extend(std::vector<PointRun> &runs, std::int64_t halfPoints)
{
    if (!runs.empty() && runs.back().last + 1 == halfPoints)
        ++runs.back().last;
    else
        runs.push_back({halfPoints, halfPoints});
}

KeyCheck WalkedCheck(const GradeKey &key, const std::vector<ExactBand> &bands)
{
    KeyCheck check;
    for (std::int64_t halfPoints = 0; halfPoints <= 2 * key.maxPoints; ++halfPoints) {
        const Decimal value = *ReadDecimal(std::to_string(halfPoints / 2) + (halfPoints % 2 ? ",5" : ""), {","});
        int covering = 0;
        for (const ExactBand &band : bands)
            covering += Holds(band, value);
        if (covering == 0)
            Extend(check.gaps, halfPoints);
        else if (covering > 1)
            Extend(check.overlaps, halfPoints);
    }
    return check;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    const int maxPoints = input.Byte() % (MostPoints + 1);
    const char separator = input.Byte() & 1 ? '.' : ',';
    std::vector<GradeRowText> table;
    std::vector<ScoreLine> scores;
    for (const std::string_view line : SplitLines(input.Rest())) {
        if (table.size() + scores.size() == MostLines)
            break;
        if (const std::size_t split = line.find(';'); split != std::string_view::npos)
            table.push_back({std::to_string(table.size() + 1), std::string(line.substr(0, split)),
                             std::string(line.substr(split + 1))});
        else
            scores.push_back({"", std::string(line)});
    }

    const GradeKey key = ReadGradeKey(table, maxPoints, Scheme::SchoolGrades, separator);
    const std::vector<ExactBand> bands = ExactBands(key);
    const ClassResults results = EvaluateClass(key, scores);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const ScoreGrade &grade = results.grades[i];
        const ScoreGrade expected = ExactGrade(key, bands, scores[i]);
        Require(grade.status == expected.status, "the status follows the exact points", scores[i].points);
        if (grade.status == ScoreStatus::Graded) {
            Require(grade.row == expected.row && grade.inGap == expected.inGap,
                    "the exact points and bounds choose the row and the gap", scores[i].points);
        }
    }
    const KeyCheck walked = WalkedCheck(key, bands);
    Require(key.check.gaps == walked.gaps, "the check's gaps are the half points no row holds");
    Require(key.check.overlaps == walked.overlaps, "the check's overlaps are the half points two rows hold");
    return 0;
}
