/*
 * Keeps column choices under a digest of the header line and finds them again for a later file.
 * RememberColumns holds the list to one entry per digest, latest first; PreselectColumns searches
 * it from the front.
 */
#include "remembered_columns.h"

#include <QCryptographicHash>

#include <algorithm>

namespace zensurex {

ColumnChoice PreselectColumns(const CsvRecords &records, const QList<RememberedColumns> &remembered)
{
    const QString digest = HeaderDigest(records);
    const auto kept = std::find_if(remembered.begin(), remembered.end(),
                                   [&digest](const RememberedColumns &entry) { return entry.headerDigest == digest; });
    // The digest covers the header alone, so a choice found by it is still tested against this
    // file's column count.
    if (kept != remembered.end() && ChoiceFits(kept->choice, ColumnCount(records)))
        return kept->choice;
    return GuessColumns(records);
}

void RememberColumns(QList<RememberedColumns> &remembered, const CsvRecords &records, const ColumnChoice &choice)
{
    if (!choice.header)
        return;
    const QString digest = HeaderDigest(records);
    // Removing before prepending moves a known header to the front instead of doubling it; a 21st
    // entry pushes out the oldest.
    remembered.removeIf([&digest](const RememberedColumns &entry) { return entry.headerDigest == digest; });
    remembered.prepend({digest, choice});
    if (remembered.size() > RememberedColumnsKept)
        remembered.resize(RememberedColumnsKept);
}

QString HeaderDigest(const CsvRecords &records)
{
    const auto first = std::find_if_not(records.begin(), records.end(), IsBlankRecord);
    // A separator no header holds: "a;b" and "a";"b" stay apart.
    QByteArray line;
    // With no filled record the line stays empty, so all such files share one digest.
    if (first != records.end()) {
        for (std::size_t i = 0; i < first->size(); ++i) {
            if (i > 0)
                line += '\x1F';
            line += QByteArray::fromStdString((*first)[i]);
        }
    }
    return QString::fromLatin1(QCryptographicHash::hash(line, QCryptographicHash::Sha1).toHex());
}

} // namespace zensurex
