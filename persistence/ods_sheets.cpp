// .ods (OpenDocument): every sheet is a table:table in content.xml. Rows
// and cells carry repeat counts, and LibreOffice repeats empty ones to the
// sheet's last row and column: only cells with text are placed.
#include "spreadsheet_reading.h"

#include "sheet_cell_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zensurex {

namespace {

const QLatin1String OfficeNs("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QLatin1String TableNs("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QLatin1String TextNs("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

bool Is(const QXmlStreamReader &xml, QLatin1String ns, QStringView name)
{
    return xml.name() == name && xml.namespaceUri() == ns;
}

// A repeat count or a number of spaces: 1 when absent or unreadable, at
// most what fits without overflow when added to a position.
std::uint64_t Count(QStringView text)
{
    constexpr std::uint64_t Most = std::uint64_t{1} << 40;
    std::uint64_t count = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 1;
        count = std::min(Most, count * 10 + (c.unicode() - u'0'));
    }
    return count == 0 ? 1 : count;
}

bool ManifestEncrypted(const QByteArray &manifest)
{
    QXmlStreamReader xml(manifest);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"encryption-data")
            return true;
    }
    return false;
}

void RequireCellSize(const QString &text)
{
    if (text.size() > MaxCellCharacters)
        throw SheetFailure{SpreadsheetProblem::TooLarge};
}

// A paragraph's text, read to its end, appended: spans and links as their
// text, text:s as its spaces, text:tab and text:line-break as TAB and break;
// notes, comments and drawings left out.
void AppendParagraph(QXmlStreamReader &xml, QString &text)
{
    const auto take = [&](QStringView more) {
        text += more;
        RequireCellSize(text);
    };
    ReadInside(
        xml,
        [&] {
            if (xml.namespaceUri() != TextNs || xml.name() == u"note") {
                xml.skipCurrentElement();
                return true;
            }
            if (xml.name() == u"s")
                take(QString(static_cast<qsizetype>(std::min<std::uint64_t>(
                                 Count(xml.attributes().value(TextNs, QLatin1String("c"))), MaxCellCharacters + 1)),
                             u' '));
            else if (xml.name() == u"tab")
                take(u"\t");
            else if (xml.name() == u"line-break")
                take(u"\n");
            return false;   // a span or a link: its text inside
        },
        take);
}

std::optional<double> Number(QStringView text)
{
    const std::string digits = text.toString().toStdString();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The cell the reader stands on, read to its end, as the sheet shows it:
// numbers from their value, dates from theirs, all else as displayed.
std::string CellText(QXmlStreamReader &xml, char decimalSeparator)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    QString shown;
    bool firstParagraph = true;
    ReadInside(xml, [&] {
        if (Is(xml, TextNs, u"p") || Is(xml, TextNs, u"h")) {
            if (!firstParagraph)
                shown += u'\n';
            firstParagraph = false;
            AppendParagraph(xml, shown);
        } else {
            xml.skipCurrentElement();   // comments, drawings
        }
        return true;
    });
    const QStringView type = attributes.value(OfficeNs, QLatin1String("value-type"));
    const std::optional<double> value = Number(attributes.value(OfficeNs, QLatin1String("value")));
    if ((type == u"float" || type == u"currency") && value)
        return NumberCellText(*value, decimalSeparator);
    if (type == u"percentage" && value)
        return ShapedNumberText(*value, NumberShape::Percent, false, decimalSeparator);
    if (type == u"date") {
        const QString iso = attributes.value(OfficeNs, QLatin1String("date-value")).toString();
        if (std::optional<std::string> date = IsoDateText(iso.toStdString()))
            return *date;
    }
    if (type == u"boolean") {
        const QStringView truth = attributes.value(OfficeNs, QLatin1String("boolean-value"));
        if (truth == u"true" || truth == u"false")
            return TruthText(truth == u"true");
    }
    return shown.toStdString();
}

struct FilledCell {
    std::uint64_t column;
    std::uint64_t repeat;
    std::string text;
};

// The row the reader stands on, read to its end; row moves past its repeats.
void ReadRow(QXmlStreamReader &xml, SheetGrid &grid, std::uint64_t &row, char decimalSeparator)
{
    const std::uint64_t repeat = Count(xml.attributes().value(TableNs, QLatin1String("number-rows-repeated")));
    std::vector<FilledCell> filled;
    std::uint64_t column = 0;
    ReadInside(xml, [&] {
        // A cell hidden under a merged one takes its place too.
        if (!Is(xml, TableNs, u"table-cell") && !Is(xml, TableNs, u"covered-table-cell")) {
            xml.skipCurrentElement();
            return true;
        }
        const std::uint64_t cells = Count(xml.attributes().value(TableNs, QLatin1String("number-columns-repeated")));
        std::string text = CellText(xml, decimalSeparator);
        if (!text.empty())
            filled.push_back({column, cells, std::move(text)});
        column += cells;
        return true;
    });
    // The grid stops at its first row or column too many: these loops end there.
    for (std::uint64_t copy = 0; copy < repeat && !filled.empty(); ++copy) {
        for (const FilledCell &cell : filled) {
            for (std::uint64_t i = 0; i < cell.repeat; ++i)
                grid.place(row + copy, cell.column + i, cell.text);
        }
    }
    row += repeat;
}

// The table the reader stands on, read to its end.
CsvRecords ReadTable(QXmlStreamReader &xml, char decimalSeparator)
{
    SheetGrid grid;
    std::uint64_t row = 0;
    ReadInside(xml, [&] {
        if (Is(xml, TableNs, u"table-row")) {
            ReadRow(xml, grid, row, decimalSeparator);
            return true;
        }
        if (Is(xml, TableNs, u"table-header-rows") || Is(xml, TableNs, u"table-row-group") ||
            Is(xml, TableNs, u"table-rows"))
            return false;   // their rows inside
        xml.skipCurrentElement();
        return true;
    });
    return grid.take();
}

} // namespace

std::vector<Sheet> ReadOdsSheets(ZipArchive &zip, char decimalSeparator)
{
    if (ManifestEncrypted(zip.read("META-INF/manifest.xml")))
        throw SheetFailure{SpreadsheetProblem::Encrypted};
    QXmlStreamReader xml(zip.read("content.xml"));
    std::vector<Sheet> sheets;
    bool spreadsheet = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (Is(xml, OfficeNs, u"spreadsheet")) {
            spreadsheet = true;
        } else if (spreadsheet && Is(xml, TableNs, u"table")) {
            std::string name = xml.attributes().value(TableNs, QLatin1String("name")).toString().toStdString();
            sheets.push_back({name.empty() ? "Tabelle " + std::to_string(sheets.size() + 1) : std::move(name),
                              ReadTable(xml, decimalSeparator)});
        }
    }
    RequireWellFormed(xml);
    if (!spreadsheet)
        throw SheetFailure{SpreadsheetProblem::NotASpreadsheet};
    return sheets;
}

} // namespace zensurex
