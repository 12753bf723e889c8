// The columns of another program's export: the guess always fits the file,
// a remembered choice that fits comes back, and the name and points
// records hold a line per filled record below the header.
#include "check.h"
#include "class_list_columns.h"
#include "class_list_csv.h"
#include "remembered_columns.h"
#include "text_lines.h"

#include <algorithm>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

// A record without fields counts as blank too, since all_of holds for an empty range.
bool IsBlank(const CsvRecord &record)
{
    return std::all_of(record.begin(), record.end(),
                       [](const std::string &field) { return TrimWhitespace(field).empty(); });
}

// Records may differ in length, so a column past this record's end reads as empty. The column must
// not be negative.
std::string Trimmed(const CsvRecord &record, int column)
{
    return column < static_cast<int>(record.size()) ? std::string(TrimWhitespace(record[column])) : std::string();
}

// Rebuilds each expected name and points record from the filled records and compares it with what
// NamePointsRecords returned for the choice.
void CheckNamePoints(const CsvRecords &records, const ColumnChoice &choice)
{
    const CsvRecords filled = FilledRecords(records);
    const CsvRecords result = NamePointsRecords(records, choice);
    // The header is taken off only if there is a record, as the unsigned size would wrap around
    // for an empty file.
    const std::size_t below = filled.size() - (choice.header && !filled.empty() ? 1 : 0);
    Require(result.size() == below + 1 && result.front() == CsvRecord{"Name", "Punkte"},
            "a header, then a line per filled record below it");
    for (std::size_t i = 1; i < result.size(); ++i) {
        const CsvRecord &record = result[i];
        // Skips the header where there is one: of 4 filled records with a header, below is 3 and
        // result[1] comes from filled[1]; without one, below is 4 and it comes from filled[0].
        const CsvRecord &source = filled[i - 1 + filled.size() - below];
        // Unlike the names, the points are compared untrimmed.
        const std::string points =
            choice.points < static_cast<int>(source.size()) ? source[choice.points] : std::string();
        Require(record.size() == 2 && record[1] == points, "name and points as written");
        const std::string name = Trimmed(source, choice.name);
        const std::string second = choice.secondName ? Trimmed(source, *choice.secondName) : std::string();
        // "Müller" and "Jan" give "Müller, Jan"; if either is blank, the other stands alone
        // without a comma.
        const std::string joined = name.empty() || second.empty() ? name + second : name + ", " + second;
        Require(record[0] == joined, "names are trimmed and joined, a blank one left out");
    }
    Require(ScoreLinesOfFile(result).size() <= below, "no more scores than records");
}

} // namespace

// The first three bytes pick the columns of a choice and the rest is read as the file. A broken
// property aborts the run, so reaching the end means that all checks held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    // Columns 0 to 7 are small enough to fit some files and too large for others, so both outcomes
    // of ChoiceFits can be reached.
    const int name = input.Byte() % 8;
    // 0 stands for no second name column; 1 to 7 mean columns 0 to 6.
    const int second = input.Byte() % 8;
    const int points = input.Byte() % 8;
    const std::string_view text = input.Rest();
    const CsvRecords records = ReadCsvRecords(text);

    const CsvRecords filled = FilledRecords(records);
    Require(std::none_of(filled.begin(), filled.end(), IsBlank), "filled records are not blank");
    // Measured over the filled records only, so a long record of blank fields does not widen the
    // file.
    std::size_t widest = 0;
    for (const CsvRecord &record : filled)
        widest = std::max(widest, record.size());
    const int columns = ColumnCount(records);
    Require(static_cast<std::size_t>(columns) == widest, "the column count is the widest filled record's");
    Require(!NeedsColumnChoice(records) || columns > 2, "two columns need no choice");
    Require(HeaderDigest(records).size() == 40, "a digest is 40 hex digits");

    const ColumnChoice guess = GuessColumns(records);
    // Name and points need a column each, so the fit is required only from two columns on.
    if (columns >= 2)
        Require(ChoiceFits(guess, columns), "the guess fits the file");
    Require(PreselectColumns(records, {}) == guess, "without a remembered choice the guess is preselected");
    // Runs for narrower files as well, where the guessed columns may lie past a record's end and
    // read as empty.
    CheckNamePoints(records, guess);

    // The teacher's choice, remembered for this header, comes back while it fits.
    const ColumnChoice chosen{true, name, second > 0 ? std::optional(second - 1) : std::nullopt, points};
    // Starts empty, so exactly one entry is expected after remembering.
    QList<RememberedColumns> remembered;
    RememberColumns(remembered, records, chosen);
    Require(remembered.size() == 1 && remembered.front().headerDigest == HeaderDigest(records),
            "a choice is remembered for the header");
    const ColumnChoice preselected = PreselectColumns(records, remembered);
    // Both outcomes are checked: a choice pointing past the file's columns must give way to the
    // guess although its header matches.
    Require(preselected == (ChoiceFits(chosen, columns) ? chosen : guess),
            "a remembered choice that fits is preselected, else the guess");
    if (ChoiceFits(chosen, columns))
        CheckNamePoints(records, chosen);
    return 0;
}
