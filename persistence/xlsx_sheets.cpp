// .xlsx (Office Open XML): the workbook names its sheets and, through its
// relationships, their entries; texts stand in the shared strings, number
// formats in the styles. Elements are matched by local name, so that the
// transitional and the strict namespaces both read.
#include "spreadsheet_reading.h"

#include "sheet_cell_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zensurex {

namespace {

struct Relation {
    QString type;
    std::string entry;
};
using Relations = std::map<QString, Relation>;

struct SheetEntry {
    std::string name;
    QString relation;
};

struct Book {
    std::vector<SheetEntry> sheets;
    bool from1904 = false;
};

// What every cell of the workbook is read with.
struct CellContext {
    std::vector<std::string> sharedStrings;
    std::vector<NumberShape> styleShapes;   // by the cell's style index
    bool from1904 = false;
    char decimalSeparator = ',';
};

std::string Folder(const std::string &entry)
{
    const std::size_t slash = entry.rfind('/');
    return slash == std::string::npos ? std::string() : entry.substr(0, slash + 1);
}

// A relationship's target, relative to the folder of its source or from the root.
std::string ResolvedEntry(const std::string &folder, const QString &target)
{
    const std::string path = target.startsWith(u'/') ? target.mid(1).toStdString() : folder + target.toStdString();
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string resolved;
    for (const std::string &segment : segments)
        resolved += (resolved.empty() ? "" : "/") + segment;
    return resolved;
}

bool IsStart(QXmlStreamReader &xml, QStringView name)
{
    return xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name;
}

// The relationships of an entry: "xl/workbook.xml" has them in "xl/_rels/workbook.xml.rels",
// the package ("") in "_rels/.rels".
Relations ReadRelations(ZipArchive &zip, const std::string &entry)
{
    const std::string folder = Folder(entry);
    const QByteArray bytes = zip.read(folder + "_rels/" + entry.substr(folder.size()) + ".rels");
    Relations relations;
    if (bytes.isEmpty())
        return relations;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (!IsStart(xml, u"Relationship"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("TargetMode")) == u"External")
            continue;
        const QString target = attributes.value(QLatin1String("Target")).toString();
        relations[attributes.value(QLatin1String("Id")).toString()] = {
            attributes.value(QLatin1String("Type")).toString(), ResolvedEntry(folder, target)};
    }
    RequireWellFormed(xml);
    return relations;
}

// The entry a relationship of this kind ("/styles") points to; else where Excel puts it.
std::string EntryOfType(const Relations &relations, QStringView kind, const std::string &usual)
{
    for (const auto &[id, relation] : relations) {
        if (relation.type.endsWith(kind))
            return relation.entry;
    }
    return usual;
}

Book ReadBook(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    Book book;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"workbookPr") {
            const QStringView from1904 = attributes.value(QLatin1String("date1904"));
            book.from1904 = from1904 == u"1" || from1904 == u"true";
        } else if (xml.name() == u"sheet") {
            QString relation;
            for (const QXmlStreamAttribute &attribute : attributes) {
                if (attribute.name() == u"id")   // r:id, whichever prefix
                    relation = attribute.value().toString();
            }
            book.sheets.push_back({attributes.value(QLatin1String("name")).toString().toStdString(), relation});
        }
    }
    RequireWellFormed(xml);
    return book;
}

// The text of the element the reader stands on, with Excel's limit.
QString ElementText(QXmlStreamReader &xml)
{
    QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    if (text.size() > MaxCellCharacters)
        throw SheetFailure{SpreadsheetProblem::TooLarge};
    return text;
}

// A shared or inline string: its runs' texts joined, the phonetic guide left out.
std::string RichText(QXmlStreamReader &xml)
{
    QString text;
    ReadInside(xml, [&] {
        if (xml.name() == u"t")
            text += ElementText(xml);
        else if (xml.name() == u"rPh")
            xml.skipCurrentElement();
        else
            return false;   // a run: its text inside
        if (text.size() > MaxCellCharacters)
            throw SheetFailure{SpreadsheetProblem::TooLarge};
        return true;
    });
    return text.toStdString();
}

std::vector<std::string> ReadSharedStrings(const QByteArray &bytes)
{
    std::vector<std::string> strings;
    if (bytes.isEmpty())
        return strings;   // a workbook without texts
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (IsStart(xml, u"si"))
            strings.push_back(RichText(xml));
    }
    RequireWellFormed(xml);
    return strings;
}

std::optional<long long> Whole(QStringView text)
{
    // Nine digits hold every row and index a sheet may have.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    long long value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Each cell style's number format, built-in or the workbook's own.
std::vector<NumberShape> ReadStyleShapes(const QByteArray &bytes)
{
    std::vector<NumberShape> shapes;
    if (bytes.isEmpty())
        return shapes;   // every cell in the general format
    QXmlStreamReader xml(bytes);
    std::map<long long, NumberShape> ownFormats;
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs")
            inCellFormats = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const long long id = Whole(attributes.value(QLatin1String("numFmtId"))).value_or(0);
        if (xml.name() == u"numFmt") {
            ownFormats[id] = ShapeOfFormatCode(attributes.value(QLatin1String("formatCode")).toString().toStdString());
        } else if (xml.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (inCellFormats && xml.name() == u"xf") {
            const auto own = ownFormats.find(id);
            shapes.push_back(own != ownFormats.end() ? own->second
                                                     : ShapeOfBuiltinFormat(static_cast<int>(std::min(id, 1000LL))));
        }
    }
    RequireWellFormed(xml);
    return shapes;
}

struct CellPlace {
    std::uint64_t row;
    std::uint64_t column;
};

// "B3" as row 2, column 1; nullopt for anything else.
std::optional<CellPlace> PlaceOfReference(QStringView reference)
{
    qsizetype letters = 0;
    std::uint64_t column = 0;
    while (letters < reference.size() && letters < 3 && reference[letters].toUpper() >= u'A' &&
           reference[letters].toUpper() <= u'Z') {
        column = column * 26 + (reference[letters].toUpper().unicode() - u'A' + 1);
        ++letters;
    }
    const std::optional<long long> row = Whole(reference.mid(letters));
    if (letters == 0 || !row || *row == 0)
        return std::nullopt;
    return CellPlace{static_cast<std::uint64_t>(*row - 1), column - 1};
}

std::string NumberText(const QString &value, std::size_t style, const CellContext &context)
{
    const std::string text = value.toStdString();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return text;
    const NumberShape shape = style < context.styleShapes.size() ? context.styleShapes[style] : NumberShape::Plain;
    return ShapedNumberText(number, shape, context.from1904, context.decimalSeparator);
}

// The cell the reader stands on, read to its end, as the sheet shows it.
// A formula without a value kept (a program that does not calculate wrote
// it) shows as the formula, so that it is not taken for an empty cell.
std::string CellText(QXmlStreamReader &xml, const CellContext &context)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringView type = attributes.value(QLatin1String("t"));
    const std::size_t style = static_cast<std::size_t>(Whole(attributes.value(QLatin1String("s"))).value_or(0));
    QString value, formula;
    std::optional<std::string> inlineText;
    bool hasValue = false;
    ReadInside(xml, [&] {
        if (xml.name() == u"v") {
            value = ElementText(xml);
            hasValue = true;
        } else if (xml.name() == u"f") {
            formula = ElementText(xml);
        } else if (xml.name() == u"is") {
            inlineText = RichText(xml);
        } else {
            xml.skipCurrentElement();
        }
        return true;
    });
    const std::string formulaText = formula.isEmpty() ? std::string() : '=' + formula.toStdString();
    if (type == u"s") {
        const std::optional<long long> index = Whole(value);
        return index && static_cast<std::size_t>(*index) < context.sharedStrings.size()
                   ? context.sharedStrings[static_cast<std::size_t>(*index)]
                   : std::string();
    }
    if (type == u"inlineStr")
        return inlineText.value_or(std::string());
    // A formula's empty text is a value; an empty number is none.
    if (type == u"str" && hasValue)
        return value.toStdString();
    if (value.isEmpty())
        return formulaText;
    if (type == u"b" && (value == u"0" || value == u"1"))
        return TruthText(value == u"1");
    if (type == u"d")
        return IsoDateText(value.toStdString()).value_or(value.toStdString());
    if (type == u"e" || type == u"b")
        return value.toStdString();
    return NumberText(value, style, context);
}

CsvRecords ReadWorksheet(const QByteArray &bytes, const CellContext &context)
{
    QXmlStreamReader xml(bytes);
    SheetGrid grid;
    std::uint64_t row = 0, nextRow = 0, nextColumn = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            const std::optional<long long> number = Whole(xml.attributes().value(QLatin1String("r")));
            row = number && *number > 0 ? static_cast<std::uint64_t>(*number - 1) : nextRow;
            nextRow = row + 1;
            nextColumn = 0;
        } else if (xml.name() == u"c") {
            // A cell without its reference follows the one before.
            const CellPlace place =
                PlaceOfReference(xml.attributes().value(QLatin1String("r"))).value_or(CellPlace{row, nextColumn});
            nextColumn = place.column + 1;
            grid.place(place.row, place.column, CellText(xml, context));
        }
    }
    RequireWellFormed(xml);
    return grid.take();
}

// The workbook entry the package's relationships name, else Excel's place for it.
std::string BookEntryName(ZipArchive &zip)
{
    return EntryOfType(ReadRelations(zip, ""), u"/officeDocument", "xl/workbook.xml");
}

} // namespace

std::vector<Sheet> ReadXlsxSheets(ZipArchive &zip, char decimalSeparator)
{
    const std::string bookEntry = BookEntryName(zip);
    if (!zip.contains(bookEntry))
        throw SheetFailure{SpreadsheetProblem::NotASpreadsheet};
    const Book book = ReadBook(zip.read(bookEntry));
    const Relations relations = ReadRelations(zip, bookEntry);
    const std::string folder = Folder(bookEntry);
    const std::string stringsEntry = EntryOfType(relations, u"/sharedStrings", folder + "sharedStrings.xml");
    const std::string stylesEntry = EntryOfType(relations, u"/styles", folder + "styles.xml");
    const CellContext context{ReadSharedStrings(zip.read(stringsEntry)), ReadStyleShapes(zip.read(stylesEntry)),
                              book.from1904, decimalSeparator};
    std::vector<Sheet> sheets;
    for (const SheetEntry &entry : book.sheets) {
        Sheet sheet{entry.name.empty() ? "Tabelle " + std::to_string(sheets.size() + 1) : entry.name, {}};
        // A chart sheet has no cells.
        const auto relation = relations.find(entry.relation);
        if (relation != relations.end() && relation->second.type.endsWith(u"/worksheet"))
            sheet.records = ReadWorksheet(zip.read(relation->second.entry), context);
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

} // namespace zensurex
