/*
 * Turns the records of a class list file into tasks with their records or into score lines.
 * ClassListOfRecords leads the way: a header that names tasks wins, otherwise a file with more
 * than two columns may need the user's choice of columns, and the rest is read directly. For that
 * choice PreselectColumns offers the one remembered for the same header or, failing that, a guess
 * from titles and contents. Blank records are ignored wherever columns are counted or a header is
 * looked for.
 */
#include "class_list_columns.h"

#include "class_list_csv.h"

#include <QCryptographicHash>

#include <algorithm>
#include <string>
#include <vector>

namespace zensurex {

namespace {

// What a learning platform writes where a student has no grade yet.
const QString NoGrade = QStringLiteral("-");

// No test has this many points; the export time a learning platform
// writes in seconds, and long student numbers, do.
constexpr long double PointsBeyondAnyTest = 10000;

bool IsBlankRecord(const QStringList &record)
{
    // A record without fields counts as blank too.
    return std::all_of(record.begin(), record.end(), [](const QString &field) { return field.trimmed().isEmpty(); });
}

// The class list's own rule: the header line is the first line whose
// points cannot be read.
bool ReadsAsPoints(const QString &cell)
{
    const std::string text = cell.toStdString();
    return ReadPoints(TrimBlanks(text)).has_value();
}

bool LooksLikePoints(const QString &cell)
{
    const std::string text = cell.toStdString();
    const std::optional<Points> points = ReadPoints(TrimBlanks(text));
    return points && points->value < PointsBeyondAnyTest;
}

// Tells whether more than half of the filled cells hold points. With 15 filled cells 8 are enough,
// since 16 > 15, and 7 are not. A column with nothing filled in is none, as 0 > 0 fails.
bool MostlyPoints(const QList<QStringList> &below, int column)
{
    int filled = 0;
    int points = 0;
    for (const QStringList &record : below) {
        const QString cell = record.value(column).trimmed();
        if (cell.isEmpty() || cell == NoGrade)
            continue;
        ++filled;
        if (LooksLikePoints(cell))
            ++points;
    }
    return 2 * points > filled;
}

// A break or a TAB inside a field is a blank in the one-line cell.
QString OneLine(QString field)
{
    // Replaced one for one, so a Windows line break becomes two blanks.
    for (QChar &c : field)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return field;
}

std::vector<std::string> OneLineFields(const QStringList &record)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(record.size()));
    for (const QString &field : record)
        texts.push_back(OneLine(field).toStdString());
    return texts;
}

// The first column headed so, -1 when none is.
int ColumnTitled(const QStringList &header, QStringView title)
{
    for (int column = 0; column < header.size(); ++column) {
        if (header[column].trimmed().compare(title, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

} // namespace

QList<QStringList> FilledRecords(const QList<QStringList> &records)
{
    QList<QStringList> filled;
    for (const QStringList &record : records) {
        if (!IsBlankRecord(record))
            filled << record;
    }
    return filled;
}

int ColumnCount(const QList<QStringList> &records)
{
    qsizetype columns = 0;
    for (const QStringList &record : records) {
        if (!IsBlankRecord(record))
            columns = std::max(columns, record.size());
    }
    return static_cast<int>(columns);
}

bool NeedsColumnChoice(const QList<QStringList> &records)
{
    const QList<QStringList> filled = FilledRecords(records);
    const int columns = ColumnCount(filled);
    // Also covers a file without filled records, so that a first one surely exists below.
    if (columns <= 2)
        return false;
    QStringList first = filled.first();
    for (QString &field : first)
        field = field.trimmed();
    // Our own files carry the grade as a third column.
    return !(columns == 3 && first == ClassListHeader());
}

// A choice fits when its columns all exist and no column is used twice; the second name may be
// missing.
bool ChoiceFits(const ColumnChoice &choice, int columnCount)
{
    const auto inFile = [columnCount](int column) { return column >= 0 && column < columnCount; };
    if (!inFile(choice.name) || !inFile(choice.points) || choice.name == choice.points)
        return false;
    return !choice.secondName
           || (inFile(*choice.secondName) && *choice.secondName != choice.name
               && *choice.secondName != choice.points);
}

// Guesses the points column first, then whether there is a header, and last the name, as each step
// needs the one before. From two columns on, the result passes ChoiceFits.
ColumnChoice GuessColumns(const QList<QStringList> &records)
{
    const QList<QStringList> filled = FilledRecords(records);
    const int columns = ColumnCount(filled);
    ColumnChoice choice;
    if (columns < 2)
        return choice;
    // The first record may be a header and would distort the count, so it is left out.
    const QList<QStringList> below = filled.mid(1);
    std::vector<bool> mostlyPoints(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column)
        mostlyPoints[static_cast<std::size_t>(column)] = MostlyPoints(below, column);
    // Searches from the right, so the last column of points wins, where a total often stands. If
    // columns 1 and 2 of 0 to 3 qualify, the distance to rend is 3 and the result 2.
    const auto lastPoints = std::find(mostlyPoints.rbegin(), mostlyPoints.rend(), true);
    choice.points = lastPoints == mostlyPoints.rend() ? columns - 1
                                                      : static_cast<int>(mostlyPoints.rend() - lastPoints) - 1;
    const QStringList &first = filled.first();
    // Decided by the guessed column, before a title may move the points elsewhere.
    choice.header = !ReadsAsPoints(first.value(choice.points));

    std::optional<int> name;
    if (choice.header) {
        if (const int points = ColumnTitled(first, u"Punkte"); points >= 0)
            choice.points = points;
        const int whole = ColumnTitled(first, u"Name");
        const int surname = ColumnTitled(first, u"Nachname");
        const int given = ColumnTitled(first, u"Vorname");
        // One column with the whole name goes before surname and first name. A column already
        // taken for the points is refused, so that the two never coincide.
        if (whole >= 0 && whole != choice.points) {
            name = whole;
        } else if (surname >= 0 && surname != choice.points) {
            name = surname;
            if (given >= 0 && given != choice.points)
                choice.secondName = given;
        }
    }
    if (!name) {
        // Without a usable title the first column that does not mostly hold points is taken, which
        // passes over a leading running number.
        for (int column = 0; column < columns && !name; ++column) {
            if (column != choice.points && !mostlyPoints[static_cast<std::size_t>(column)])
                name = column;
        }
    }
    // When every other column looks like points, the first one beside the points column serves;
    // column 1 exists because there are at least two.
    choice.name = name.value_or(choice.points == 0 ? 1 : 0);
    return choice;
}

ColumnChoice PreselectColumns(const QList<QStringList> &records, const QList<RememberedColumns> &remembered)
{
    const QString digest = HeaderDigest(records);
    const auto kept = std::find_if(remembered.begin(), remembered.end(),
                                   [&digest](const RememberedColumns &entry) { return entry.headerDigest == digest; });
    // A remembered choice is checked against this file's width before it is used, so it cannot
    // point past the last column.
    if (kept != remembered.end() && ChoiceFits(kept->choice, ColumnCount(records)))
        return kept->choice;
    return GuessColumns(records);
}

void RememberColumns(QList<RememberedColumns> &remembered, const QList<QStringList> &records,
                     const ColumnChoice &choice)
{
    // Without a header the first line is a student's, and its digest would not recognise the next
    // file.
    if (!choice.header)
        return;
    const QString digest = HeaderDigest(records);
    // Removing the old entry first keeps one per header; the new one goes to the front, so cutting
    // the list drops those unused longest since they were last stored.
    remembered.removeIf([&digest](const RememberedColumns &entry) { return entry.headerDigest == digest; });
    remembered.prepend({digest, choice});
    if (remembered.size() > RememberedColumnsKept)
        remembered.resize(RememberedColumnsKept);
}

// Identifies a file's layout by its first filled record, exactly as written: a changed title or an
// added blank gives another digest. Without records it is the digest of an empty text.
QString HeaderDigest(const QList<QStringList> &records)
{
    const QList<QStringList> filled = FilledRecords(records);
    // A separator no header holds: "a;b" and "a";"b" stay apart.
    const QString line = filled.isEmpty() ? QString() : filled.first().join(QChar(0x1F));
    return QString::fromLatin1(QCryptographicHash::hash(line.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QList<QStringList> NamePointsRecords(const QList<QStringList> &records, const ColumnChoice &choice)
{
    QList<QStringList> filled = FilledRecords(records);
    if (choice.header && !filled.isEmpty())
        filled.removeFirst();
    // Always a header line, so that the class list never takes a first
    // student without points for one.
    QList<QStringList> result{ClassListHeader().first(2)};
    result.reserve(filled.size() + 1);
    for (const QStringList &record : filled) {
        QStringList names{record.value(choice.name).trimmed()};
        if (choice.secondName)
            names << record.value(*choice.secondName).trimmed();
        // Empty parts go before joining, so a student with only one of the two names gets no stray
        // comma.
        names.removeAll(QString());
        result << QStringList{names.join(QStringLiteral(", ")), record.value(choice.points)};
    }
    return result;
}

// Works on its own copy of the list, so the caller's records keep their breaks and tabs.
QList<QStringList> OneLineRecords(QList<QStringList> records)
{
    for (QStringList &record : records)
        for (QString &field : record)
            field = OneLine(field);
    return records;
}

std::vector<ScoreLine> ScoreLinesOfFile(const QList<QStringList> &records)
{
    std::vector<std::vector<std::string>> fields;
    fields.reserve(static_cast<std::size_t>(records.size()));
    for (const QStringList &record : records)
        fields.push_back(OneLineFields(record));
    return ScoreLinesOfRecords(fields);
}

// Expects blank records to be removed already, because the first one is taken as the header.
std::optional<std::vector<Task>> TasksOfFile(const QList<QStringList> &filled)
{
    if (filled.isEmpty())
        return std::nullopt;
    return TasksOfHeader(OneLineFields(filled.front()));
}

// Returns nothing only when the user makes no choice of columns. The chooser is asked at most
// once, and not at all when the header names tasks.
std::optional<ClassListContent> ClassListOfRecords(const QList<QStringList> &records,
                                                   const ColumnChooser &chooseColumns)
{
    const QList<QStringList> filled = FilledRecords(records);
    ClassListContent content;
    content.tasks = TasksOfFile(filled);
    if (content.tasks) {
        // The header has been used up by the tasks, so just the students' records go on.
        content.taskRecords = OneLineRecords(filled.mid(1));
    } else if (NeedsColumnChoice(records)) {
        const std::optional<ColumnChoice> choice = chooseColumns(records);
        if (!choice)
            return std::nullopt;
        // The chosen columns are first brought into the two-column form with a header, so both
        // ways end in the same reader.
        content.lines = ScoreLinesOfFile(NamePointsRecords(records, *choice));
    } else {
        content.lines = ScoreLinesOfFile(records);
    }
    return content;
}

} // namespace zensurex
