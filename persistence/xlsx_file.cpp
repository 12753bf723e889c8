/*
 * Turns tables into an .xlsx file by way of a temporary file in the target's folder. WriteXlsxFile
 * picks the temporary name and calls WriteAndReplace, which opens the library, fills a Workbook
 * sheet by sheet, closes it and renames the result over the target. Up to that point failures
 * travel as values: lxw_error inside Workbook, then a German text, where an empty one means
 * success. Only WriteXlsxFile removes the temporary file and throws. Sheets must be added before
 * Close, since the workbook is gone afterwards.
 */
#include "xlsx_file.h"

#include "file_writing.h"
#include "number_text.h"
#include "xlsx_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

namespace zensurex {

namespace {

constexpr qsizetype kLongestSheetName = 31;
// In characters of the default font; wider columns only push the next away.
constexpr double kNarrowestColumn = 4;
constexpr double kWidestColumn = 60;

// libxlsxwriter built with MinGW opens its files with fopen(): the ANSI
// code page on Windows, UTF-8 elsewhere.
QByteArray PathBytes(const QString &path)
{
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

std::filesystem::path FileSystemPath(const QString &path)
{
    // Built from UTF-16, so on Windows the path does not pass through the ANSI code page and keeps
    // characters that page lacks.
    return std::filesystem::path(path.toStdU16String());
}

// A number as a spreadsheet shows it in a column wide enough; a text as it is.
QString CellText(const SheetCell &cell)
{
    const double *number = std::get_if<double>(&cell);
    return number ? QString::number(*number, 'g', 15) : std::get<QString>(cell);
}

// The width a cell's text needs: its longest line, in characters.
qsizetype ShownLength(const SheetCell &cell)
{
    const QString text = CellText(cell);
    qsizetype longest = 0;
    // Counted in code points, so a character outside the basic plane counts once and not as its
    // two surrogates.
    for (const QStringView line : QStringView(text).split(u'\n'))
        longest = std::max(longest, static_cast<qsizetype>(line.toUcs4().size()));
    return longest;
}

std::vector<double> ColumnWidths(const SheetTable &table)
{
    // Begins with the header's columns and grows in widen, because a row may have more cells than
    // the header.
    std::vector<qsizetype> longest(static_cast<std::size_t>(table.header.size()), 0);
    const auto widen = [&longest](std::size_t column, const SheetCell &cell) {
        if (longest.size() <= column)
            longest.resize(column + 1, 0);
        longest[column] = std::max(longest[column], ShownLength(cell));
    };
    for (qsizetype column = 0; column < table.header.size(); ++column)
        widen(static_cast<std::size_t>(column), table.header[column]);
    for (const std::vector<SheetCell> &row : table.rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widen(column, row[column]);
    std::vector<double> widths;
    // Two characters of margin, then the limits: a longest text of 10 gives 12, an empty column 4
    // instead of 2, and a text of 80 gives 60.
    for (const qsizetype length : longest)
        widths.push_back(std::clamp(static_cast<double>(length) + 2, kNarrowestColumn, kWidestColumn));
    return widths;
}

// Excel refuses two sheets whose names differ in case alone.
std::vector<QString> UniqueSheetNames(const std::vector<SheetTable> &sheets)
{
    std::vector<QString> names;
    for (const SheetTable &sheet : sheets) {
        // Compared after SheetName, since two different wishes can become the same name: "a/b" and
        // "a:b" both end as "a_b".
        const QString wanted = SheetName(sheet.name);
        QString name = wanted;
        // Each candidate is checked against all names given so far. "Klasse", "klasse", "KLASSE"
        // become "Klasse", "klasse (2)", "KLASSE (3)".
        for (int number = 2; std::any_of(names.begin(), names.end(),
                                         [&name](const QString &taken) { return taken.compare(name, Qt::CaseInsensitive) == 0; });
             ++number) {
            const QString suffix = QStringLiteral(" (%1)").arg(number);
            // Room for the suffix is cut from the wanted name first: of 31 letters 27 stay, plus
            // the four of " (2)". Otherwise SheetName would cut the suffix off again and the loop
            // would never find a free name.
            name = SheetName(wanted.left(kLongestSheetName - suffix.size()) + suffix);
        }
        names.push_back(name);
    }
    return names;
}

// Why libxlsxwriter failed, in German where a user can do something about it.
QString WorkbookFailure(const XlsxLibrary &library, lxw_error error, const QString &fileName)
{
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
        // The place is asked first, as it can name a more exact reason; the general sentence is
        // for when it finds none.
        if (const QString place = PlaceFailure(fileName); !place.isEmpty())
            return place;
        return QStringLiteral("die Datei kann im Ordner nicht angelegt werden");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("die neue Datei ist unvollständig, der Datenträger ist womöglich voll");
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("zu wenig Arbeitsspeicher");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("ein Text ist länger als 32.767 Zeichen");
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
        return QStringLiteral("ein Tabellenblatt kann nicht so heißen");
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return QStringLiteral("die Tabelle hat mehr Zeilen oder Spalten, als eine Arbeitsmappe fasst");
    default:
        return QString::fromUtf8(library.errorText(error));
    }
}

// The workbook's cells, formats and sheets; the file is written on close.
class Workbook {
public:
    // Reports no failure itself: workbook_ or bold_ stays null, and the first AddSheet answers
    // with the memory error.
    Workbook(const XlsxLibrary &library, const QByteArray &path, QByteArray tmpdir)
        : library_(library), tmpdir_(std::move(tmpdir)), workbook_(nullptr, Discard{library.discard})
    {
        // Zeroed, so the options not set here stay off. Without constant_memory the cells are held
        // in memory until the workbook is closed.
        lxw_workbook_options options{};
        // Its temporary parts beside the file: tmpfile() would take the
        // root of drive C: on Windows, where a user may not write.
        options.tmpdir = tmpdir_.data();
        workbook_.reset(library_.workbookNew(path.constData(), &options));
        if (workbook_) {
            bold_ = library_.addFormat(workbook_.get());
            library_.setBold(bold_);
        }
    }

    // Row 0 belongs to the header, even an empty one, so table row 0 lands in sheet row 1. The
    // first error ends the sheet and is handed up.
    lxw_error AddSheet(const QString &name, const SheetTable &table)
    {
        if (!workbook_ || !bold_)
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
        lxw_worksheet *sheet = library_.addWorksheet(workbook_.get(), name.toUtf8().constData());
        if (!sheet)
            return LXW_ERROR_INVALID_SHEETNAME_CHARACTER;
        for (qsizetype column = 0; column < table.header.size(); ++column)
            if (const lxw_error error = WriteCell(sheet, 0, static_cast<std::size_t>(column), table.header[column], bold_))
                return error;
        for (std::size_t row = 0; row < table.rows.size(); ++row)
            for (std::size_t column = 0; column < table.rows[row].size(); ++column)
                if (const lxw_error error = WriteCell(sheet, row + 1, column, table.rows[row][column], nullptr))
                    return error;
        const std::vector<double> widths = ColumnWidths(table);
        for (std::size_t column = 0; column < widths.size(); ++column) {
            // Each column counted here has been through WriteCell's range check above, so the cast
            // cannot cut the number.
            const auto index = static_cast<lxw_col_t>(column);
            if (const lxw_error error = library_.setColumn(sheet, index, index, widths[column], nullptr))
                return error;
        }
        if (!table.header.isEmpty())
            library_.freezePanes(sheet, 1, 0);
        return LXW_NO_ERROR;
    }

    // workbook_close frees the workbook whether or not it succeeds, so ownership is released
    // first; with get() the destructor would free it a second time.
    lxw_error Close() { return library_.close(workbook_.release()); }

private:
    // A text goes in as a string, which no spreadsheet reads as a formula,
    // whatever its first character.
    lxw_error WriteCell(lxw_worksheet *sheet, std::size_t row, std::size_t column, const SheetCell &cell,
                        lxw_format *format) const
    {
        // Checked before the casts: lxw_col_t has 16 bits, and column 65536 would wrap round to 0
        // and overwrite the first one.
        if (row >= LXW_ROW_MAX || column >= LXW_COL_MAX)
            return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
        const auto at = static_cast<lxw_row_t>(row);
        const auto col = static_cast<lxw_col_t>(column);
        if (const double *number = std::get_if<double>(&cell); number && std::isfinite(*number))
            return library_.writeNumber(sheet, at, col, *number, format);
        // An infinite number has no cell of its own: its text stands for it.
        const QString text = CellText(cell);
        // Nothing is written for an empty text, so the cell stays blank. Its neighbours keep their
        // places, as each is addressed by number.
        if (text.isEmpty())
            return LXW_NO_ERROR;
        return library_.writeString(sheet, at, col, text.toUtf8().constData(), format);
    }

    struct Discard {
        // A workbook never closed is freed without writing its file.
        void operator()(lxw_workbook *workbook) const { free(workbook); }
        // The function may come from a library opened at run time, so the deleter carries the
        // pointer with it.
        decltype(&lxw_workbook_free) free;
    };
    const XlsxLibrary &library_;
    // Declared before workbook_ and therefore destroyed after it: the buffer that options.tmpdir
    // points to outlives the workbook.
    QByteArray tmpdir_;
    std::unique_ptr<lxw_workbook, Discard> workbook_;
    lxw_format *bold_ = nullptr;
};

// Writes the workbook to temporary, then puts it in the file's place.
QString WriteAndReplace(const QString &fileName, const QString &temporary, const std::vector<SheetTable> &sheets)
{
    QString failure;
    const XlsxLibrary *library = OpenXlsxLibrary(failure);
    if (!library)
        return failure;
    const QString folder = QFileInfo(fileName).absolutePath();
    Workbook workbook(*library, PathBytes(temporary), PathBytes(folder));
    const std::vector<QString> names = UniqueSheetNames(sheets);
    // Names and sheets share their index. On an early return the destructor drops the workbook
    // without writing a file.
    for (std::size_t i = 0; i < sheets.size(); ++i)
        if (const lxw_error error = workbook.AddSheet(names[i], sheets[i]))
            return WorkbookFailure(*library, error, fileName);
    // The file is written here. It must be complete and closed before the rename below, or a
    // partial workbook could take the old one's place.
    if (const lxw_error error = workbook.Close())
        return WorkbookFailure(*library, error, fileName);
    // The rename brings in a new file, which would otherwise carry its own default permissions
    // instead of the old file's.
    if (QFileInfo::exists(fileName))
        QFile::setPermissions(temporary, QFile::permissions(fileName));
    std::error_code replaced;
    // Replaces an existing target, which QFile::rename refuses to do. Both names are in one
    // folder, so nothing has to be copied between volumes.
    std::filesystem::rename(FileSystemPath(temporary), FileSystemPath(fileName), replaced);
    if (replaced) {
        const QString place = PlaceFailure(fileName);
        return place.isEmpty() ? QString::fromLocal8Bit(replaced.message()) : place;
    }
    return {};
}

} // namespace

SheetCell TypedCell(const QString &typed, char decimalSeparator)
{
    const std::optional<long double> number = ReadTableNumber(typed.toStdString(), decimalSeparator);
    // A number too large for a double turns infinite in the cast and is kept as the typed text.
    if (number && std::isfinite(static_cast<double>(*number)))
        return static_cast<double>(*number);
    return typed;
}

QString SheetName(const QString &wanted)
{
    QString name = wanted;
    // One character for one, so the length stays the same: "7/8 [a]" becomes "7_8 _a_".
    for (const QChar forbidden : QStringLiteral("[]:*?/\\"))
        name.replace(forbidden, u'_');
    // 31 characters, counted as Excel counts them: a surrogate pair as one.
    const QList<uint> characters = name.toUcs4();
    if (characters.size() > kLongestSheetName)
        name = QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), kLongestSheetName);
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    while (name.endsWith(u'\''))
        name.chop(1);
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Tabelle") : name;
}

void WriteXlsxFile(const QString &fileName, const std::vector<SheetTable> &sheets)
{
    const QFileInfo target(fileName);
    // For Klasse.xlsx and the random number 0x1a2b this is .Klasse.xlsx.00001a2b.tmp, in the
    // folder of the target.
    const QString temporary = target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(target.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
    const QString failure = WriteAndReplace(fileName, temporary, sheets);
    if (failure.isEmpty())
        return;
    // WriteAndReplace has returned, so its Workbook is destroyed and no longer uses the file. If
    // none was created, the removal simply fails.
    QFile::remove(temporary);
    throw XlsxFileError(
        QStringLiteral("Die Datei konnte nicht gespeichert werden: %1 (%2)").arg(QDir::toNativeSeparators(fileName), failure)
            .toStdString());
}

} // namespace zensurex
