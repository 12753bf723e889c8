/*
 * Builds small spreadsheet files in memory as test input. XlsxOf and OdsOf wrap the caller's XML
 * fragments in the surrounding markup, collect the parts as named entries and hand them to ZipOf,
 * which packs them with minizip and returns the archive's bytes. The zip passes through a
 * temporary folder on disk that is gone when ZipOf returns. Fragments are pasted in as they are,
 * without escaping, so a caller can also produce broken XML on purpose or by accident.
 */
#include "sheet_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>
#include <zlib.h>

#include <stdexcept>

namespace zensurex::test {

QByteArray ZipOf(const std::vector<ZipEntry> &entries)
{
    // Declared before the QFile below, so it is destroyed after it: the file is closed before the
    // folder is removed.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("entries.zip"));
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        throw std::runtime_error("cannot write the zip file");
    for (const ZipEntry &entry : entries) {
        zip_fileinfo info{};
        // Minizip needs the checksum before the data arrives when an entry is encrypted, because
        // the encryption header is made from it. Without a password it has no effect.
        const auto crc = crc32(0, reinterpret_cast<const Bytef *>(entry.bytes.constData()),
                               static_cast<uInt>(entry.bytes.size()));
        // The negative window size asks for a raw deflate stream without zlib header, the form zip
        // entries use. A null password leaves the entry unencrypted.
        zipOpenNewFileInZip3_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, entry.password,
                                crc, 0);
        zipWriteInFileInZip(zip, entry.bytes.constData(), static_cast<unsigned>(entry.bytes.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the zip's central directory, so it has to come before the file is read back.
    zipClose(zip, nullptr);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the zip file");
    return file.readAll();
}

QByteArray SheetData(const QByteArray &rows)
{
    return "<sheetData>" + rows + "</sheetData>";
}

QByteArray XlsxOf(const QList<QByteArray> &sheets, const QByteArray &sharedStrings, const QByteArray &styles,
                  const QByteArray &bookProperties)
{
    const QByteArray main = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const QByteArray relationships = R"(xmlns="http://schemas.openxmlformats.org/package/2006/relationships")";
    const QByteArray type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // Builds one Relationship element; kind is the last part of the type address, such as
    // "worksheet" or "styles".
    const auto relation = [&](const QByteArray &id, const QByteArray &kind, const QByteArray &target) {
        return "<Relationship Id=\"" + id + "\" Type=\"" + type + kind + "\" Target=\"" + target + "\"/>";
    };
    QByteArray sheetList, bookRelations;
    std::vector<ZipEntry> entries;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        // Sheets count from 1: sheets[0] becomes "Tabelle1" with sheetId 1 and rId1, stored in
        // xl/worksheets/sheet1.xml.
        const QByteArray number = QByteArray::number(i + 1);
        sheetList += R"(<sheet name="Tabelle)" + number + R"(" sheetId=")" + number + R"(" r:id="rId)" + number + R"("/>)";
        bookRelations += relation("rId" + number, "worksheet", "worksheets/sheet" + number + ".xml");
        entries.push_back({"xl/worksheets/sheet" + number.toStdString() + ".xml", "<worksheet " + main + ">" + sheets[i] + "</worksheet>"});
    }
    // The letters in rIdS and rIdT keep them apart from the sheets' numbered ids. The styles
    // target is absolute and the others are relative to xl/, so a reader has to resolve both
    // forms.
    bookRelations += relation("rIdS", "sharedStrings", "sharedStrings.xml") + relation("rIdT", "styles", "/xl/styles.xml");
    entries.push_back({"_rels/.rels", "<Relationships " + relationships + ">" +
                                        relation("rId1", "officeDocument", "xl/workbook.xml") + "</Relationships>"});
    // The blank after workbookPr separates the element's name from the attributes the caller
    // passes; with none it reads <workbookPr />.
    entries.push_back({"xl/workbook.xml",
                     "<workbook " + main +
                         R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><workbookPr )" +
                         bookProperties + "/><sheets>" + sheetList + "</sheets></workbook>"});
    entries.push_back({"xl/_rels/workbook.xml.rels", "<Relationships " + relationships + ">" + bookRelations + "</Relationships>"});
    entries.push_back({"xl/sharedStrings.xml", "<sst " + main + ">" + sharedStrings + "</sst>"});
    entries.push_back({"xl/styles.xml", "<styleSheet " + main + ">" + styles + "</styleSheet>"});
    return ZipOf(entries);
}

QByteArray OdsOf(const QByteArray &tables)
{
    return ZipOf({
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"content.xml",
         R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
         R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
         R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>)" +
             tables + "</office:spreadsheet></office:body></office:document-content>"},
    });
}

} // namespace zensurex::test
