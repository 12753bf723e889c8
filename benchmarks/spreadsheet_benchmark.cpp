// A class list opened from an .xlsx file as the Notenspiegel opens it: the
// file read, its sheet's records and the class list they make, with the
// columns guessed. 35 and 1,000 students with name, first name, class,
// birthday and points, the texts in shared strings as Excel writes them.
// Run by scripts/bench.
#include "class_list_columns.h"
#include "sheet_files.h"
#include "spreadsheet_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace zensurex {
namespace {

// Builds a workbook in memory, saves it once to a temporary folder and then times the whole way
// from opening the file to the finished class list. Cells refer to shared strings by position, so
// the string list and the rows must grow in step.
QByteArray Cell(const char *column, int row, const QByteArray &attributes, const QByteArray &value)
{
    return "<c r=\"" + QByteArray(column) + QByteArray::number(row) + "\" " + attributes + "><v>" + value + "</v></c>";
}

QByteArray ClassWorkbook(int students)
{
    // Positions 0 to 4 are the headings and 5 is the class that every student shares; the
    // students' own names start at 6.
    QByteArray strings = "<si><t>Nachname</t></si><si><t>Vorname</t></si><si><t>Klasse</t></si>"
                         "<si><t>Geburtstag</t></si><si><t>Punkte</t></si><si><t>7b</t></si>";
    QByteArray rows = "<row r=\"1\">" + Cell("A", 1, "t=\"s\"", "0") + Cell("B", 1, "t=\"s\"", "1") +
                      Cell("C", 1, "t=\"s\"", "2") + Cell("D", 1, "t=\"s\"", "3") + Cell("E", 1, "t=\"s\"", "4") + "</row>";
    for (int i = 0; i < students; ++i) {
        // Sheet rows count from 1 and the headings take the first, so student 0 stands in row 2.
        const int row = i + 2;
        strings += "<si><t>Müller-" + QByteArray::number(i) + "</t></si><si><t>Anna " + QByteArray::number(i) + "</t></si>";
        // Two strings are added per student: student 3 has the surname at 12 and the first name at
        // 13.
        const QByteArray surname = QByteArray::number(6 + 2 * i);
        rows += "<row r=\"" + QByteArray::number(row) + "\">" + Cell("A", row, "t=\"s\"", surname) +
                Cell("B", row, "t=\"s\"", QByteArray::number(7 + 2 * i)) + Cell("C", row, "t=\"s\"", "5") +
                Cell("D", row, "s=\"1\"", QByteArray::number(40000 + i % 365)) +
                Cell("E", row, "", QByteArray::number(i % 121 / 2.0)) + "</row>";
    }
    return test::XlsxOf({test::SheetData(rows)}, strings, R"(<cellXfs><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs>)");
}

void OpenXlsxClassList(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("klasse.xlsx"));
    QFile written(path);
    if (!written.open(QIODevice::WriteOnly) || written.write(ClassWorkbook(static_cast<int>(state.range(0)))) < 0) {
        state.SkipWithError("cannot write the file");
        return;
    }
    // Flushes the buffered bytes, so that the loop reads a complete file.
    written.close();
    const auto guessed = [](const CsvRecords &records) { return std::optional<ColumnChoice>(GuessColumns(records)); };
    std::size_t students = 0;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const Workbook book = ReadWorkbook(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), ',');
        // front() needs at least one sheet; without one the count becomes 0 and the check after
        // the loop reports it.
        const std::optional<ClassList> list =
            book.sheets.empty() ? std::nullopt : ClassListOfRecords(book.sheets.front().records, guessed, ',');
        students = list ? list->students.size() : 0;
        benchmark::DoNotOptimize(list);
    }
    if (students != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the class was not opened");
}

BENCHMARK(OpenXlsxClassList)->Arg(35)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zensurex

BENCHMARK_MAIN();
