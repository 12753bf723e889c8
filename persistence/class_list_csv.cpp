#include "class_list_csv.h"

#include "score_lines.h"
#include "text_encoding.h"

#include <QStringDecoder>

#include <optional>

namespace zensurex {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");
const QChar Quote(u'"');

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Spreadsheets drop blanks at a field's ends unless the field is quoted.
bool NeedsQuotes(const QString &field)
{
    if (field.isEmpty())
        return false;
    if (IsBlank(field.front()) || IsBlank(field.back()))
        return true;
    for (QChar c : field) {
        if (c == u';' || c == Quote || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

QString CsvField(const QString &field)
{
    if (!NeedsQuotes(field))
        return field;
    QString escaped = field;
    escaped.replace(Quote, QStringLiteral("\"\""));
    return Quote + escaped + Quote;
}

QString PointsWithSeparator(const QString &points, QChar decimalSeparator)
{
    const std::string text = points.toStdString();
    if (!ReadPoints(TrimBlanks(text)))
        return points;
    QString written = points;
    for (QChar &c : written) {
        if (c == u',' || c == u'.')
            c = decimalSeparator;
    }
    return written;
}

void AppendLine(QString &out, const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << CsvField(field);
    out += quoted.join(u';');
    out += QStringLiteral("\r\n");
}

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Index just past the line break at i: CR LF counts as one.
qsizetype SkipLineBreak(const QString &text, qsizetype i)
{
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        return i + 2;
    return i + 1;
}

bool IsDigitAt(const QString &text, qsizetype i)
{
    return i >= 0 && i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

// The separator used outside quotes: ";" before TAB before ",". A comma
// between two digits is a decimal comma; commas that are all decimal
// commas mean one field per line. Quotes open only at a field's start,
// where any of the three candidates may end the field before.
std::optional<QChar> FindSeparator(const QString &text)
{
    bool semicolon = false;
    bool tab = false;
    bool comma = false;
    bool quoted = false;
    bool fieldStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == Quote) {
                if (i + 1 < text.size() && text[i + 1] == Quote)
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        if (c == Quote && fieldStart) {
            quoted = true;
            fieldStart = false;
            continue;
        }
        fieldStart = c == u';' || c == u'\t' || c == u',' || IsLineBreak(c);
        if (c == u';')
            semicolon = true;
        else if (c == u'\t')
            tab = true;
        else if (c == u',' && !(IsDigitAt(text, i - 1) && IsDigitAt(text, i + 1)))
            comma = true;
    }
    if (semicolon)
        return u';';
    if (tab)
        return u'\t';
    if (comma)
        return u',';
    return std::nullopt;
}

} // namespace

QStringList ClassListHeader()
{
    return {QStringLiteral("Name"), QStringLiteral("Punkte"), QStringLiteral("Note")};
}

QByteArray WriteClassListCsv(const QList<ClassListRow> &rows, QChar decimalSeparator, const QStringList &taskHeaders)
{
    QString text;
    const QStringList header = ClassListHeader();
    AppendLine(text, header.first(1) + taskHeaders + header.mid(1));
    for (const ClassListRow &row : rows) {
        QStringList fields{row.name};
        for (qsizetype task = 0; task < taskHeaders.size(); ++task)
            fields << PointsWithSeparator(row.tasks.value(task), decimalSeparator);
        fields << PointsWithSeparator(row.points, decimalSeparator) << row.grade;
        AppendLine(text, fields);
    }
    return Utf8Bom + text.toUtf8();
}

QString QStringOfUtf8(std::string_view utf8)
{
    // Stateless: a sequence cut short at the end becomes a replacement
    // character, as fromUtf8 makes it, instead of waiting for more bytes.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QList<QStringList> ReadCsvRecords(const QByteArray &bytes)
{
    // Excel's plain CSV is Windows-1252; only a BOM'd file keeps broken
    // bytes, as replacement characters. The file's mark goes, once.
    const std::string utf8 = FileTextAsUtf8({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    const QString text = QStringOfUtf8(WithoutByteOrderMark(utf8));
    const std::optional<QChar> separator = FindSeparator(text);

    QList<QStringList> records;
    QStringList record;
    QString field;
    bool fieldStart = true;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == Quote && fieldStart) {
            // Up to the closing quote; a quote never closed takes the rest.
            fieldStart = false;
            ++i;
            while (i < text.size()) {
                if (text[i] == Quote) {
                    if (i + 1 < text.size() && text[i + 1] == Quote) {
                        field += Quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            continue;
        }
        if (separator && c == *separator) {
            record << field;
            field.clear();
            fieldStart = true;
            ++i;
            continue;
        }
        if (IsLineBreak(c)) {
            record << field;
            records << record;
            record.clear();
            field.clear();
            fieldStart = true;
            i = SkipLineBreak(text, i);
            continue;
        }
        // Text after a closing quote is kept as written.
        field += c;
        fieldStart = false;
        ++i;
    }
    if (!fieldStart || !record.isEmpty() || !field.isEmpty()) {
        record << field;
        records << record;
    }
    return records;
}

} // namespace zensurex
