// The class list's CSV files: never more records than lines, any rows
// written and read back give the same fields, and a file opened as the
// Notenspiegel opens it, saved and opened again gives the same list.
#include "check.h"
#include "class_list_columns.h"
#include "class_list_csv.h"
#include "class_list_model.h"
#include "decimal_separator.h"

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

// CR LF, LF and CR each end a line.
qsizetype CsvLineCount(const QByteArray &bytes)
{
    qsizetype lines = bytes.isEmpty() ? 0 : 1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

// Points that read as a number are written with the separator, others as typed.
QString PointsAsWritten(const QString &points, QChar separator)
{
    const std::string text = points.toStdString();
    if (!ReadPoints(TrimBlanks(text)))
        return points;
    QString written = points;
    written.replace(u',', separator).replace(u'.', separator);
    return written;
}

std::string Shown(const QList<ClassListRow> &rows)
{
    QString text;
    for (const ClassListRow &row : rows)
        text += row.name + u'|' + row.points + u'|' + row.tasks.join(u'|') + u'\n';
    return text.toStdString();
}

// Any fields as rows: what the file holds afterwards is exactly them.
void CheckWriteAndRead(const QList<QStringList> &records, QChar separator)
{
    QList<ClassListRow> rows;
    QList<QStringList> expected{ClassListHeader()};
    for (const QStringList &record : records) {
        rows << ClassListRow{record.value(0), record.value(1), record.value(2), {}};
        expected << QStringList{record.value(0), PointsAsWritten(record.value(1), separator), record.value(2)};
    }
    const QList<QStringList> read = ReadCsvRecords(WriteClassListCsv(rows, separator));
    Require(read == expected, "rows written and read back are the same fields");
}

// As the Notenspiegel opens a file, the columns of another program's file
// as they are offered.
QList<ClassListRow> Open(const QByteArray &bytes, ClassListModel &list)
{
    const std::optional<ClassListContent> content =
        ClassListOfRecords(ReadCsvRecords(bytes), [](const QList<QStringList> &records) {
            return std::optional<ColumnChoice>(PreselectColumns(records, {}));
        });
    if (content->tasks)
        list.setTaskRecords(*content->tasks, content->taskRecords);
    else
        list.setLines(content->lines);
    return list.filledRows();
}

QByteArray Save(const ClassListModel &list)
{
    const char separator = LocaleDecimalSeparator();
    return WriteClassListCsv(list.filledRows(), QChar::fromLatin1(separator), TaskHeaders(list.tasks(), separator));
}

void CheckOpenSaveOpen(const QByteArray &bytes)
{
    ClassListModel first;
    QList<ClassListRow> opened = Open(bytes, first);
    const QChar separator = QChar::fromLatin1(LocaleDecimalSeparator());
    for (ClassListRow &row : opened) {
        row.points = PointsAsWritten(row.points, separator);
        for (QString &task : row.tasks)
            task = PointsAsWritten(task, separator);
    }
    ClassListModel second;
    const QList<ClassListRow> reopened = Open(Save(first), second);
    Require(reopened == opened, "a list saved and opened again is the same list",
            Shown(opened) + "---\n" + Shown(reopened));
    Require(second.tasks().size() == first.tasks().size(), "a list saved and opened again has the same tasks");
    for (std::size_t i = 0; i < first.tasks().size(); ++i) {
        Require(second.tasks()[i].name == first.tasks()[i].name &&
                    second.tasks()[i].maximum == first.tasks()[i].maximum,
                "a list saved and opened again has the same tasks", first.tasks()[i].name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QStringList> records = ReadCsvRecords(bytes);
    Require(records.size() <= CsvLineCount(bytes), "no more records than lines");
    CheckWriteAndRead(records, u',');
    CheckWriteAndRead(records, u'.');
    CheckOpenSaveOpen(bytes);
    return 0;
}
