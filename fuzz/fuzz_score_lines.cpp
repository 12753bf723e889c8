// The class's scores as lines of text: no more rows than
// lines, the line and record readings agree, and every score is graded by
// the 60-point key as its exact digits say. The same text as a pasted block
// for the class list: a record per filled line, its fields trimmed.
#include "check.h"
#include "class_results.h"
#include "exact_grading.h"
#include "pasted_block.h"
#include "score_lines.h"
#include "sixty_point_key.h"
#include "text_encoding.h"
#include "text_lines.h"

#include <string>
#include <vector>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

bool Trimmed(const std::string &text)
{
    // front and back need a character, so the empty text is settled first. Only the space counts
    // as a blank here, not the TAB.
    return text.empty() || (text.front() != ' ' && text.back() != ' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const GradeKey keys[] = {SixtyPointKey(false), SixtyPointKey(true)};
    // Built after the keys it reads and in the same order, so that one index picks a key and its
    // bands. Both arrays are made on the first run and kept for all later ones.
    static const std::vector<ExactBand> bands[] = {ExactBands(keys[0]), ExactBands(keys[1])};
    Input input(data, size);
    // The lowest bit of the first byte picks the key; the bytes after it are the text.
    const int choice = input.Byte() & 1;
    const std::string_view text = input.Rest();

    const std::vector<ScoreLine> lines = ParseScoreLines(text);
    // An upper bound only, since a line need not give a score.
    Require(lines.size() <= LineCount(text), "no more scores than lines");
    for (const ScoreLine &line : lines) {
        Require(Trimmed(line.name) && Trimmed(line.points), "names and points are trimmed of blanks");
        Require(line.name.find('\n') == std::string::npos && line.points.find('\n') == std::string::npos,
                "a score stays within its line");
    }

    std::vector<std::vector<std::string>> records;
    // The records are split by hand here, so the byte order mark has to be taken off first or it
    // would stick to the first field. ParseScoreLines above gets the text with the mark still on
    // it.
    for (const std::string_view line : SplitLines(WithoutByteOrderMark(text)))
        records.push_back(LineFields(line));
    const std::vector<ScoreLine> fromRecords = ScoreLinesOfRecords(records);
    // The sizes are compared first because the loop below indexes both lists with the same i.
    Require(fromRecords.size() == lines.size(), "lines and records give the same scores");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Require(fromRecords[i].name == lines[i].name && fromRecords[i].points == lines[i].points,
                "lines and records give the same scores");
    }

    const GradeKey &key = keys[choice];
    const ClassResults results = EvaluateClass(key, lines);
    Require(results.grades.size() == lines.size(), "a grade per score");
    int graded = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ScoreGrade &grade = results.grades[i];
        const ScoreGrade expected = ExactGrade(key, bands[choice], lines[i]);
        // Counted apart from EvaluateClass, so that its own totals can be checked after the loop.
        graded += grade.status == ScoreStatus::Graded;
        Require(grade.status == expected.status, "the status follows the exact points", lines[i].points);
        // Row and gap are compared for graded scores only; for any other status the status alone
        // has to agree.
        if (grade.status == ScoreStatus::Graded) {
            Require(grade.row == expected.row && grade.inGap == expected.inGap,
                    "the exact points choose the row and the gap", lines[i].points);
        }
    }
    Require(results.graded == graded && results.graded + results.notGraded == static_cast<int>(lines.size()),
            "every score is counted once");

    // The pasted block is read from the whole text again, independent of the scores above.
    const PastedBlock block = ReadPastedBlock(text);
    Require(block.records.size() <= LineCount(text), "no more pasted records than lines");
    for (const std::vector<std::string> &record : block.records) {
        Require(!record.empty(), "a pasted record has a field");
        for (const std::string &field : record) {
            Require(Trimmed(field) && field.find('\n') == std::string::npos,
                    "a pasted field is trimmed and stays within its line");
        }
    }
    // Names may be missing from any block, but when they are there, at least one record must be
    // too.
    Require(!block.names || !block.records.empty(), "names only in a block with records");
    return 0;
}
