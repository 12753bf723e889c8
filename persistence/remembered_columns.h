// The columns the teacher chose for another program's export, remembered
// by the file's header line so that the next such file opens with them.
#pragma once

#include "class_list_columns.h"

#include <QList>
#include <QString>

namespace zensurex {

// A choice for the files whose header line has this digest (HeaderDigest).
struct RememberedColumns {
    QString headerDigest;
    ColumnChoice choice;
    bool operator==(const RememberedColumns &) const = default;
};

// How many choices are kept, the latest first.
constexpr qsizetype RememberedColumnsKept = 20;

// The choice remembered for the file's header line while it fits the file,
// else the guess.
ColumnChoice PreselectColumns(const CsvRecords &records, const QList<RememberedColumns> &remembered);
// Keeps the choice first for the file's header line; a file without one
// leaves the list as it is.
void RememberColumns(QList<RememberedColumns> &remembered, const CsvRecords &records, const ColumnChoice &choice);
// SHA-1 of the first filled record, as hex digits.
QString HeaderDigest(const CsvRecords &records);

} // namespace zensurex
