// The class's points as a document: CSV files a spreadsheet opens and
// writes. Names are personal data: they live only in these files.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <string_view>

namespace zensurex {

struct ClassListRow {
    QString name;
    QString points;   // as typed
    QString grade;    // the "Note" column as shown
    QStringList tasks;   // each task's points as typed; none without tasks
    bool operator==(const ClassListRow &) const = default;
};

// The header line WriteClassListCsv writes: "Name", "Punkte", "Note".
QStringList ClassListHeader();

// Header "Name;Punkte;Note", ";" separated, UTF-8 with BOM, CR LF after
// every line, fields quoted where RFC 4180 needs it. Points that read as a
// number are written with decimalSeparator; others as typed. Task headers
// ("A1 (10)") stand between "Name" and "Punkte", each row's task points below them.
QByteArray WriteClassListCsv(const QList<ClassListRow> &rows, QChar decimalSeparator,
                             const QStringList &taskHeaders = {});

// UTF-8 as a QString, every U+FEFF kept: QString::fromUtf8 and
// fromStdString drop a leading one, and a name may begin with it. The
// class list's texts that went through std::string come back through here.
QString QStringOfUtf8(std::string_view utf8);

// The records of a CSV file, fields unquoted, in file order, blank lines
// and a header line included (the class-results rules judge those). The
// separator is ";", TAB or ",", found from the file; "," only when no field
// holds a decimal comma. UTF-8 with or without BOM; without a BOM, bytes
// that are not UTF-8 make the file Windows-1252. CR LF, LF or CR line ends;
// quoted fields may hold separators, quotes ("") and line breaks.
QList<QStringList> ReadCsvRecords(const QByteArray &bytes);

} // namespace zensurex
