// Inside the spreadsheet reader (spreadsheet_file.h): the zip container,
// the grid a sheet's cells are placed in, and the two formats' readers.
// A problem anywhere ends the whole file as a thrown SheetFailure.
#pragma once

#include "spreadsheet_file.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <cstdint>
#include <map>
#include <memory>

namespace zensurex {

struct SheetFailure {
    SpreadsheetProblem problem;
};

// The entries of a zip file in memory, read through minizip. Every entry's
// unpacked bytes are counted while unpacking, against MaxEntryBytes and,
// over all entries read, MaxUnpackedBytes.
class ZipArchive {
public:
    // NotASpreadsheet when the bytes are no zip file.
    explicit ZipArchive(std::string_view bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool contains(const std::string &name) const { return entries_.count(name) != 0; }
    // The entry's bytes; an empty array for an entry that is not there.
    QByteArray read(const std::string &name);

    struct Memory;   // the bytes minizip reads, and its place in them

private:
    struct Entry {
        std::uint64_t directoryOffset;   // minizip's place of the entry
        std::uint64_t number;
        bool encrypted;
    };
    std::unique_ptr<Memory> memory_;
    void *zip_ = nullptr;
    std::map<std::string, Entry> entries_;
    std::size_t unpacked_ = 0;
};

// The cells of one sheet as records. Only cells with text are placed, so
// that rows and cells a file repeats empty to the sheet's end cost nothing.
class SheetGrid {
public:
    // Columns past Excel's last; cells and text bytes past what a class list can hold.
    static constexpr std::uint64_t MaxColumns = 16384;
    static constexpr std::size_t MaxCells = 1000000;
    static constexpr std::size_t MaxTextBytes = std::size_t{64} << 20;

    // Row and column count from 0. TooManyRows at MaxSheetRows, TooLarge past the others.
    void place(std::uint64_t row, std::uint64_t column, const std::string &text);
    CsvRecords take() { return std::move(records_); }

private:
    CsvRecords records_;
    std::size_t cells_ = 0;
    std::size_t bytes_ = 0;
};

// A cell holds at most Excel's 32,767 characters; more is TooLarge.
constexpr qsizetype MaxCellCharacters = 32767;
// Damaged when the reader stopped at an error of the XML.
void RequireWellFormed(const QXmlStreamReader &xml);

// Reads to the end of the element the reader stands on. Each element
// inside goes to takeElement, which reads it to its end and returns true,
// or returns false so that the elements inside it come in turn; the text
// between them goes to takeText.
template <class TakeElement, class TakeText>
void ReadInside(QXmlStreamReader &xml, TakeElement takeElement, TakeText takeText)
{
    int depth = 0;   // elements open below the one read
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                return;
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            depth += takeElement() ? 0 : 1;
        } else if (token == QXmlStreamReader::Characters) {
            takeText(xml.text());
        }
    }
}
template <class TakeElement>
void ReadInside(QXmlStreamReader &xml, TakeElement takeElement)
{
    ReadInside(xml, takeElement, [](QStringView) {});
}

// Every sheet of the workbook in its order, empty ones included.
std::vector<Sheet> ReadXlsxSheets(ZipArchive &zip, char decimalSeparator);
std::vector<Sheet> ReadOdsSheets(ZipArchive &zip, char decimalSeparator);

} // namespace zensurex
