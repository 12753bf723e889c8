// The columns of another program's export: the guess always fits the file,
// a remembered choice that fits comes back, and the name and points
// records hold a line per filled record below the header.
#include "check.h"
#include "class_list_columns.h"
#include "class_list_csv.h"

#include <algorithm>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

bool IsBlank(const QStringList &record)
{
    return std::all_of(record.begin(), record.end(), [](const QString &field) { return field.trimmed().isEmpty(); });
}

void CheckNamePoints(const QList<QStringList> &records, const ColumnChoice &choice)
{
    const QList<QStringList> filled = FilledRecords(records);
    const QList<QStringList> result = NamePointsRecords(records, choice);
    const qsizetype below = filled.size() - (choice.header && !filled.isEmpty() ? 1 : 0);
    Require(result.size() == below + 1 && result.front() == QStringList{"Name", "Punkte"},
            "a header, then a line per filled record below it");
    for (qsizetype i = 1; i < result.size(); ++i) {
        const QStringList &record = result[i];
        const QStringList &source = filled[i - 1 + filled.size() - below];
        Require(record.size() == 2 && record[1] == source.value(choice.points), "name and points as written");
        const QString name = source.value(choice.name).trimmed();
        const QString second = choice.secondName ? source.value(*choice.secondName).trimmed() : QString();
        const QString joined = name.isEmpty() || second.isEmpty() ? name + second : name + QStringLiteral(", ") + second;
        Require(record[0] == joined, "names are trimmed and joined, a blank one left out");
    }
    Require(ScoreLinesOfFile(result).size() <= static_cast<std::size_t>(below), "no more scores than records");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    const int name = input.Byte() % 8;
    const int second = input.Byte() % 8;
    const int points = input.Byte() % 8;
    const std::string_view text = input.Rest();
    const QList<QStringList> records = ReadCsvRecords(QByteArray(text.data(), static_cast<qsizetype>(text.size())));

    const QList<QStringList> filled = FilledRecords(records);
    Require(std::none_of(filled.begin(), filled.end(), IsBlank), "filled records are not blank");
    qsizetype widest = 0;
    for (const QStringList &record : filled)
        widest = std::max(widest, record.size());
    const int columns = ColumnCount(records);
    Require(columns == widest, "the column count is the widest filled record's");
    Require(!NeedsColumnChoice(records) || columns > 2, "two columns need no choice");
    Require(HeaderDigest(records).size() == 40, "a digest is 40 hex digits");

    const ColumnChoice guess = GuessColumns(records);
    if (columns >= 2)
        Require(ChoiceFits(guess, columns), "the guess fits the file");
    Require(PreselectColumns(records, {}) == guess, "without a remembered choice the guess is preselected");
    CheckNamePoints(records, guess);

    // The teacher's choice, remembered for this header, comes back while it fits.
    const ColumnChoice chosen{true, name, second > 0 ? std::optional(second - 1) : std::nullopt, points};
    QList<RememberedColumns> remembered;
    RememberColumns(remembered, records, chosen);
    Require(remembered.size() == 1 && remembered.front().headerDigest == HeaderDigest(records),
            "a choice is remembered for the header");
    const ColumnChoice preselected = PreselectColumns(records, remembered);
    Require(preselected == (ChoiceFits(chosen, columns) ? chosen : guess),
            "a remembered choice that fits is preselected, else the guess");
    if (ChoiceFits(chosen, columns))
        CheckNamePoints(records, chosen);
    return 0;
}
