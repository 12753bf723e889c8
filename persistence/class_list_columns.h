// Class lists from other programs: a school administration's or a learning
// platform's export holds more columns than name and points. Which column
// holds what, guessed from the file or chosen by the teacher, and the name
// and points records the class list reads.
#pragma once

#include "score_lines.h"
#include "task_scores.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zensurex {

// Columns count from 0.
struct ColumnChoice {
    bool header = true;              // the first record names the columns
    int name = 0;
    std::optional<int> secondName;   // joined after the name: "Nachname, Vorname"
    int points = 1;
    bool operator==(const ColumnChoice &) const = default;
};

// A choice for the files whose header line has this digest (HeaderDigest).
struct RememberedColumns {
    QString headerDigest;
    ColumnChoice choice;
    bool operator==(const RememberedColumns &) const = default;
};

// How many choices are kept, the latest first.
constexpr qsizetype RememberedColumnsKept = 20;

// The records that are not blank, in file order.
QList<QStringList> FilledRecords(const QList<QStringList> &records);
// The widest record's field count; blank records do not count.
int ColumnCount(const QList<QStringList> &records);
// More than name and points (and the grade, as the class list writes it):
// the teacher chooses the columns.
bool NeedsColumnChoice(const QList<QStringList> &records);

// Every column within the file's columnCount, none taken twice.
bool ChoiceFits(const ColumnChoice &choice, int columnCount);
// The points column is the last whose cells below the first record mostly
// read as points below 10 000, "-" (no grade) and blank cells aside; a
// column headed "Punkte" wins. The first record is the header when that
// column's cell there does not read as points. Names come from the columns
// headed "Name", else "Nachname" and "Vorname", else from the first column
// that is not mostly points, else from the first that is not the points.
ColumnChoice GuessColumns(const QList<QStringList> &records);
// The choice remembered for the file's header line while it fits the file,
// else the guess.
ColumnChoice PreselectColumns(const QList<QStringList> &records, const QList<RememberedColumns> &remembered);
// Keeps the choice first for the file's header line; a file without one
// leaves the list as it is.
void RememberColumns(QList<RememberedColumns> &remembered, const QList<QStringList> &records,
                     const ColumnChoice &choice);
// SHA-1 of the first filled record, as hex digits.
QString HeaderDigest(const QList<QStringList> &records);

// "Name";"Punkte", then the name and points of every filled record below
// the header line: names joined as "Nachname, Vorname" (a blank one left
// out), points as written, whether they read as points or not.
QList<QStringList> NamePointsRecords(const QList<QStringList> &records, const ColumnChoice &choice);

// A break or a TAB inside a field becomes a blank: cells hold one line.
QList<QStringList> OneLineRecords(QList<QStringList> records);
// The records as the class-results rules read them, one line per field.
std::vector<ScoreLine> ScoreLinesOfFile(const QList<QStringList> &records);
// The tasks the first filled record names: such a file is ours, whatever
// its column count.
std::optional<std::vector<Task>> TasksOfFile(const QList<QStringList> &filled);

// A class-list file's records as the Notenspiegel takes them: the tasks its
// header names with the records below it in one-line cells, or else its
// score lines, from the columns chooseColumns picks when the file has more
// than name and points.
struct ClassListContent {
    std::optional<std::vector<Task>> tasks;
    QList<QStringList> taskRecords;
    std::vector<ScoreLine> lines;
};
using ColumnChooser = std::function<std::optional<ColumnChoice>(const QList<QStringList> &records)>;
// nullopt when chooseColumns chooses none.
std::optional<ClassListContent> ClassListOfRecords(const QList<QStringList> &records,
                                                   const ColumnChooser &chooseColumns);

} // namespace zensurex
