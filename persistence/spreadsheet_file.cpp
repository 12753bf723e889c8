/*
 * Turns a file's bytes into sheets of text records or a single problem. ReadWorkbook tests the
 * signature, opens the zip and picks the format's reader, while SheetGrid places cells by position
 * within fixed limits. Failures travel as a thrown SheetFailure, which ReadWorkbook turns into the
 * workbook's problem for SpreadsheetProblemText to word.
 */
#include "spreadsheet_file.h"

#include "spreadsheet_reading.h"

#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <new>

namespace zensurex {

namespace {

// Every OLE compound file begins so: an .xls, or an .xlsx that Excel
// encrypted with a password.
constexpr std::string_view OleSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
constexpr std::string_view ZipSignature("PK\x03\x04", 4);

} // namespace

void SheetGrid::place(std::uint64_t row, std::uint64_t column, const std::string &text)
{
    // Comes before the limits, so an empty cell in row 50000 is no failure.
    if (text.empty())
        return;
    // Both positions are checked before any resize, since they set how much is allocated; row 9999
    // is the last accepted.
    if (row >= MaxSheetRows)
        throw SheetFailure{SpreadsheetProblem::TooManyRows};
    if (column >= MaxColumns)
        throw SheetFailure{SpreadsheetProblem::TooLarge};
    if (records_.size() <= row)
        records_.resize(row + 1);
    CsvRecord &record = records_[row];
    if (record.size() <= column) {
        // Counts the row's growth, gaps included: a row of 3 cells widened to column 9 adds 7.
        cells_ += column + 1 - record.size();
        if (cells_ > MaxCells)
            throw SheetFailure{SpreadsheetProblem::TooLarge};
        record.resize(column + 1);
    }
    // A cell placed twice counts both texts, though the later replaces the earlier.
    bytes_ += text.size();
    if (bytes_ > MaxTextBytes)
        throw SheetFailure{SpreadsheetProblem::TooLarge};
    record[column] = text;
}

// ReadInside also stops at an XML error, so this check tells a finished element from a broken one.
void RequireWellFormed(const QXmlStreamReader &xml)
{
    if (xml.hasError())
        throw SheetFailure{SpreadsheetProblem::Damaged};
}

Workbook ReadWorkbook(std::string_view bytes, char decimalSeparator)
{
    try {
        // Must precede ZipArchive, which would report an OLE file as NotASpreadsheet.
        if (bytes.substr(0, OleSignature.size()) == OleSignature)
            throw SheetFailure{SpreadsheetProblem::EncryptedOrOldExcel};
        ZipArchive zip(bytes);
        // The entry decides the format, not the file's name; a zip without content.xml goes to the
        // .xlsx reader.
        std::vector<Sheet> sheets =
            zip.contains("content.xml") ? ReadOdsSheets(zip, decimalSeparator) : ReadXlsxSheets(zip, decimalSeparator);
        std::erase_if(sheets, [](const Sheet &sheet) { return sheet.records.empty(); });
        if (sheets.empty())
            return {{}, SpreadsheetProblem::NoFilledSheet};
        return {std::move(sheets), std::nullopt};
    } catch (const SheetFailure &failure) {
        return {{}, failure.problem};
    } catch (const std::bad_alloc &) {
        // Running out of memory is reported like a passed limit.
        return {{}, SpreadsheetProblem::TooLarge};
    }
}

bool IsSpreadsheetFile(const QString &fileName, std::string_view bytes)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // Either suffix or signature is enough, so a renamed .xlsx is still recognised. substr stops
    // at the end of the bytes, so a shorter file simply compares unequal.
    return suffix == u"xlsx" || suffix == u"xlsm" || suffix == u"ods" || suffix == u"xls" ||
           bytes.substr(0, ZipSignature.size()) == ZipSignature || bytes.substr(0, OleSignature.size()) == OleSignature;
}

QString SpreadsheetProblemText(SpreadsheetProblem problem, const QString &fileName)
{
    const QString file = QStringLiteral("„%1“").arg(fileName);
    switch (problem) {
    case SpreadsheetProblem::NotASpreadsheet:
        return QStringLiteral("%1 ist keine Excel- oder LibreOffice-Tabelle.").arg(file);
    case SpreadsheetProblem::Damaged:
        return QStringLiteral("%1 ist beschädigt und kann nicht gelesen werden.").arg(file);
    case SpreadsheetProblem::EncryptedOrOldExcel:
        return QStringLiteral("%1 ist mit einem Kennwort verschlüsselt oder im alten Excel-Format (.xls). Bitte in "
                              "Excel oder LibreOffice ohne Kennwort als .xlsx-Datei speichern und diese öffnen.")
            .arg(file);
    case SpreadsheetProblem::Encrypted:
        return QStringLiteral("%1 ist mit einem Kennwort verschlüsselt. Bitte ohne Kennwort speichern und diese "
                              "Datei öffnen.")
            .arg(file);
    case SpreadsheetProblem::TooLarge:
        return QStringLiteral("%1 ist zu groß für eine Klassenliste.").arg(file);
    case SpreadsheetProblem::TooManyRows:
        // One arg call fills both places, so a "%2" in the file name stays untouched; the limit
        // reads 10.000 under any system locale.
        return QStringLiteral("%1 hat zu viele Zeilen für eine Klassenliste (mehr als %2).")
            .arg(file, QLocale(QLocale::German).toString(qulonglong{MaxSheetRows}));
    case SpreadsheetProblem::NoFilledSheet:
        return QStringLiteral("%1 enthält keine ausgefüllte Tabelle.").arg(file);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace zensurex
