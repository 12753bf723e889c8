// Lengths, positions and errors of the grid printout, on a recording canvas.
#include <climits>
#include <cmath>
#include <limits>

#include <QtTest>

#include "engine_error.h"
#include "error_of.h"
#include "memory_grid.h"
#include "print_command.h"
#include "print_grid.h"
#include "recording_canvas.h"

using namespace zensurex;

namespace {

// A 600 dpi printer whose printable area starts 83 dots in from the left
// and 100 dots down from the top of the paper.
const DeviceCaps Printer600{600, 600, 83, 100};

// Prints with the title and the two margins of 50 points that the expected lengths below are
// worked out from. Only the grid, the scale and the canvas vary between the tests.
void Print(const MemoryGrid &grid, double scale, RecordingCanvas &canvas)
{
    PrintGrid(QStringLiteral("Notenkalkulation"), grid, 50, 50, scale, canvas);
}

// Cells are drawn column by column, each column followed by its band.
const RecordedRect &CellRect(const RecordingCanvas &canvas, const MemoryGrid &grid, int col, int row)
{
    // A column takes RowCount() + 1 places in the list. With 3 rows, column 2, row 1 is at 2 * 4 +
    // 1 = 9, and passing RowCount() as the row gives the column's band.
    return canvas.rects.at(col * (grid.RowCount() + 1) + row);
}

const RecordedText &CellText(const RecordingCanvas &canvas, const MemoryGrid &grid, int col, int row)
{
    // Bands have no text, so here a column takes just RowCount() places and the index differs from
    // that of the rectangles.
    return canvas.texts.at(col * grid.RowCount() + row);
}

} // namespace

class tst_PrintGrid : public QObject {
    Q_OBJECT

private slots:
    void scaleToDevice_data();
    void scaleToDevice();
    void scaleToDeviceErrors_data();
    void scaleToDeviceErrors();
    void printSizeLengths_data();
    void printSizeLengths();
    void firstHeaderCellAndWidth();
    void tableHeight_data();
    void tableHeight();
    void cellColoursAndTexts();
    void textTopTruncatesTowardZero();
    void bandUnderEachColumn();
    void lineWidthZeroDrawsNoOutlines();
    void nonPositiveSizePrintsNothing_data();
    void nonPositiveSizePrintsNothing();
    void hugeSizeStopsBeforeTheDocument_data();
    void hugeSizeStopsBeforeTheDocument();
    void errorWhileDrawingDropsTheDocument_data();
    void errorWhileDrawingDropsTheDocument();
    void printCommandConfirms_data();
    void printCommandConfirms();
};

// The expected dots are value * dpi / 72 * scale, rounded to the nearest whole number with exact
// halves going to the even one. For 50 at 600 dpi that is 416.67, so 417; at 75% it is 312.5, so
// 312.
void tst_PrintGrid::scaleToDevice_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("dots");
    QTest::newRow("margin, full page") << 50 << 600 << 1.0 << 417;
    QTest::newRow("margin 312.5 at 75% goes to even") << 50 << 600 << 0.75 << 312;
    QTest::newRow("inner margin 12.5 at 50% goes to even") << 3 << 600 << 0.5 << 12;
    QTest::newRow("13.5 goes up to even") << 27 << 72 << 0.5 << 14;
    QTest::newRow("-12.5 goes to even") << -3 << 600 << 0.5 << -12;
    QTest::newRow("1200 dpi") << 50 << 1200 << 1.0 << 833;
    // 56 * 600 / 72 * 0.33 is 154.
    QTest::newRow("print size 0.33") << 56 << 600 << 0.33 << 154;
}

void tst_PrintGrid::scaleToDevice()
{
    QFETCH(int, value);
    QFETCH(int, dpi);
    QFETCH(double, scale);
    QFETCH(int, dots);
    QCOMPARE(ScaleToDevice(value, dpi, scale), dots);
}

void tst_PrintGrid::scaleToDeviceErrors_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("error");
    const QString overflow = QString::fromUtf8(IntegerOverflowText);
    const QString range = QString::fromUtf8(RangeCheckText);
    // The product is 2 to the power of 32, too large for a 32-bit integer. This is a different
    // error from a scaled result that is too large.
    QTest::newRow("value x dpi overflows") << 65536 << 65536 << 1.0 << overflow;
    // 1000 * 600 is still a valid integer; only the scaling takes it to about 83 thousand million,
    // hence the range error.
    QTest::newRow("result above 32 bits") << 1000 << 600 << 1e7 << range;
    QTest::newRow("result below 32 bits") << -1000 << 600 << 1e7 << range;
    QTest::newRow("infinite scale") << 1 << 600 << std::numeric_limits<double>::infinity() << range;
}

void tst_PrintGrid::scaleToDeviceErrors()
{
    QFETCH(int, value);
    QFETCH(int, dpi);
    QFETCH(double, scale);
    QFETCH(QString, error);
    QCOMPARE(ErrorOf([&] { ScaleToDevice(value, dpi, scale); }), error);
}

// Each length is scaled from points and rounded on its own. At full size the narrow column is 56
// points (466.67, so 467 dots) and the row 25 points (208.33, so 208). At 33% the row comes to
// 68.75, so 69. The 14 point font gives 10.5 at 75% and goes to the even 10.
void tst_PrintGrid::printSizeLengths_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("innerMargin");
    QTest::addColumn<int>("narrowColumn");
    QTest::addColumn<int>("wideColumn");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("fontPoints");
    QTest::newRow("Ganze Seite") << 1.0 << 417 << 25 << 467 << 2508 << 208 << 14;
    QTest::newRow("75%") << 0.75 << 312 << 19 << 350 << 1881 << 156 << 10;
    QTest::newRow("50%") << 0.5 << 208 << 12 << 233 << 1254 << 104 << 7;
    QTest::newRow("33%") << 0.33 << 138 << 8 << 154 << 828 << 69 << 5;
}

// Reads the lengths back from the recorded rectangles and texts: margins from the first cell's
// position, the inner margin from the gap between cell and text, widths and heights from the
// cells' edges.
void tst_PrintGrid::printSizeLengths()
{
    QFETCH(double, size);
    QFETCH(int, margin);
    QFETCH(int, innerMargin);
    QFETCH(int, narrowColumn);
    QFETCH(int, wideColumn);
    QFETCH(int, row);
    QFETCH(int, fontPoints);

    const MemoryGrid grid(3);
    RecordingCanvas canvas(Printer600);
    Print(grid, size, canvas);

    const DotRect first = CellRect(canvas, grid, 0, 0).rect;
    // The table starts one dot beyond the margin, and the device's offset is added on top. At full
    // size the left edge is 83 + 1 + 417 = 501.
    QCOMPARE(first.left, Printer600.offsetX + 1 + margin);
    QCOMPARE(first.top, Printer600.offsetY + 1 + margin);
    QCOMPARE(CellText(canvas, grid, 0, 0).x - first.left, innerMargin);
    // The clip's right edge shows that the inner margin is kept on the right side of the cell as
    // well as on the left.
    QCOMPARE(first.right - CellText(canvas, grid, 0, 0).clip.right, innerMargin);
    // The first three columns share the narrow width; column 3 is the wide one and is measured
    // separately below.
    for (int col = 0; col < 3; ++col) {
        const DotRect cell = CellRect(canvas, grid, col, 1).rect;
        QCOMPARE(cell.right - cell.left, narrowColumn);
    }
    const DotRect wide = CellRect(canvas, grid, 3, 2).rect;
    QCOMPARE(wide.right - wide.left, wideColumn);
    for (int r = 0; r < grid.RowCount(); ++r) {
        const DotRect cell = CellRect(canvas, grid, 2, r).rect;
        QCOMPARE(cell.bottom - cell.top, row);
    }
    QCOMPARE(canvas.fontPoints, fontPoints);
}

void tst_PrintGrid::firstHeaderCellAndWidth()
{
    const MemoryGrid grid;
    RecordingCanvas canvas(Printer600);
    Print(grid, 1.0, canvas);

    const int ox = Printer600.offsetX;
    const int oy = Printer600.offsetY;
    const RecordedRect &header = CellRect(canvas, grid, 0, 0);
    // Relative to the offset the cell starts at 1 + 417 = 418. One column of 467 dots and one row
    // of 208 dots further on it ends at 885 and 626.
    QCOMPARE(header.rect, (DotRect{ox + 418, oy + 418, ox + 885, oy + 626}));
    QVERIFY(header.pen);
    QCOMPARE(header.penColor, QColor(0x33, 0x33, 0x33));
    // Three narrow columns and the wide one: 3 * 467 + 2508 = 3909. The widths are added up after
    // rounding.
    QCOMPARE(CellRect(canvas, grid, 3, 0).rect.right - header.rect.left, 3909);
    // Adjacent cells share their edges.
    QCOMPARE(CellRect(canvas, grid, 1, 0).rect.left, header.rect.right);
    QCOMPARE(CellRect(canvas, grid, 0, 1).rect.top, header.rect.bottom);
    // The device is asked for its measures before the document starts, and one document without a
    // further page holds the whole table.
    QCOMPARE(canvas.calls, (QStringList{"Caps", "BeginDoc", "EndDoc"}));
}

// The height is the rounded row height times 52 rows: 52 * 104 = 5408 at 50%. Rounding only the
// sum, 52 * 104.17, would give 5417, so the rows must be rounded one by one.
void tst_PrintGrid::tableHeight_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("height");
    QTest::newRow("50%") << 0.5 << 5408;
    QTest::newRow("Ganze Seite, beyond the page") << 1.0 << 10816;
}

void tst_PrintGrid::tableHeight()
{
    QFETCH(double, size);
    QFETCH(int, height);
    const MemoryGrid grid(52);
    RecordingCanvas canvas(Printer600);
    Print(grid, size, canvas);
    // Each column is drawn separately, so the height is checked for each of them; row 51 is the
    // last of the 52.
    for (int col = 0; col < grid.ColCount(); ++col) {
        const int top = CellRect(canvas, grid, col, 0).rect.top;
        QCOMPARE(CellRect(canvas, grid, col, 51).rect.bottom - top, height);
    }
}

void tst_PrintGrid::cellColoursAndTexts()
{
    MemoryGrid grid(3);
    // The text ends in a space. The loop below compares whole strings, so a text trimmed on its
    // way to the canvas would differ from the grid's.
    grid.rows[1][0] = QStringLiteral("1+ ");
    grid.font.color = Qt::darkBlue;
    // A line height of 100 dots is less than the row's 208, so the texts sit visibly centred: (208
    // - 100) / 2 puts them 54 dots below the top of the cell.
    RecordingCanvas canvas(Printer600, 100);
    Print(grid, 1.0, canvas);

    QCOMPARE(canvas.fontFace.family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(canvas.fontFace.bold());
    QCOMPARE(canvas.fontColor, QColor(Qt::darkBlue));
    // The title only sets the line height; it is never drawn.
    QCOMPARE(canvas.measured, QStringList{"Notenkalkulation"});
    QCOMPARE(canvas.texts.size(), grid.ColCount() * grid.RowCount());

    for (int col = 0; col < grid.ColCount(); ++col) {
        for (int row = 0; row < grid.RowCount(); ++row) {
            const RecordedRect &cell = CellRect(canvas, grid, col, row);
            // The first column and the first row are the fixed ones, and the corner cell belongs
            // to both.
            const bool fixed = col == 0 || row == 0;
            QCOMPARE(cell.brushColor, fixed ? grid.FixedColor() : grid.Color());
            QVERIFY(cell.brush);
            const RecordedText &text = CellText(canvas, grid, col, row);
            QCOMPARE(text.text, grid.Cell(col, row));
            // The brush must be clear while text is drawn and set while the cell is filled, so it
            // has to change between the two for each cell.
            QVERIFY(!text.brush);
            const DotRect r = cell.rect;
            QCOMPARE(text.y, r.top + (208 - 100) / 2);
            // The clip leaves the inner margin of 25 dots free at the sides and one dot at the top
            // and bottom, which keeps text off the cell's outline.
            QCOMPARE(text.clip, (DotRect{r.left + 25, r.top + 1, r.right - 25, r.bottom - 1}));
        }
    }
}

// Truncating and flooring agree while the text is lower than the row. Only a line height above 208
// with an odd difference tells them apart.
void tst_PrintGrid::textTopTruncatesTowardZero()
{
    const MemoryGrid grid;
    RecordingCanvas canvas(Printer600, 301);
    Print(grid, 1.0, canvas);
    // (208 - 301) / 2 is -46.5: truncated to -46, not floored to -47.
    QCOMPARE(CellText(canvas, grid, 0, 0).y - CellRect(canvas, grid, 0, 0).rect.top, -46);
}

void tst_PrintGrid::bandUnderEachColumn()
{
    const MemoryGrid grid(3);
    RecordingCanvas canvas(Printer600, 90);
    Print(grid, 1.0, canvas);
    // One rectangle for each cell and one band for each column, and nothing else. The index
    // arithmetic of CellRect() depends on this count.
    QCOMPARE(canvas.rects.size(), grid.ColCount() * (grid.RowCount() + 1));
    for (int col = 0; col < grid.ColCount(); ++col) {
        const DotRect last = CellRect(canvas, grid, col, grid.RowCount() - 1).rect;
        const RecordedRect &band = CellRect(canvas, grid, col, grid.RowCount());
        // The band leaves one dot free below the last cell and ends one line height, here 90 dots,
        // below that cell's bottom edge. It is therefore 89 dots high and moves with the font's
        // line height.
        QCOMPARE(band.rect, (DotRect{last.left, last.bottom + 1, last.right, last.bottom + 90}));
        QVERIFY(!band.pen);
        QVERIFY(band.brush);
        QCOMPARE(band.brushColor, QColor(Qt::white));
        // The band's clear pen does not carry over into the next column.
        if (col + 1 < grid.ColCount())
            QVERIFY(CellRect(canvas, grid, col + 1, 0).pen);
    }
}

void tst_PrintGrid::lineWidthZeroDrawsNoOutlines()
{
    MemoryGrid grid(3);
    grid.lineWidth = 0;
    RecordingCanvas canvas(Printer600);
    Print(grid, 1.0, canvas);
    // The count shows that the cells are still filled when they have no outlines, and that the
    // loop below has rectangles to check.
    QCOMPARE(canvas.rects.size(), grid.ColCount() * (grid.RowCount() + 1));
    for (const RecordedRect &rect : canvas.rects) {
        QVERIFY(!rect.pen);
        QVERIFY(rect.brush);
    }
}

void tst_PrintGrid::nonPositiveSizePrintsNothing_data()
{
    QTest::addColumn<double>("size");
    QTest::newRow("0, unreadable settings") << 0.0;
    QTest::newRow("negative") << -0.5;
    // NaN compares false with everything, so a check for size <= 0 alone would let it through to
    // the drawing.
    QTest::newRow("not a number") << std::nan("");
}

void tst_PrintGrid::nonPositiveSizePrintsNothing()
{
    QFETCH(double, size);
    const MemoryGrid grid;
    RecordingCanvas canvas(Printer600);
    Print(grid, size, canvas);
    // The size is rejected before the device is even asked for its measures, so no empty document
    // is started.
    QVERIFY(canvas.calls.isEmpty());
    QVERIFY(canvas.rects.isEmpty());
    QVERIFY(canvas.texts.isEmpty());
}

void tst_PrintGrid::hugeSizeStopsBeforeTheDocument_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("error");
    // At 600 dpi the margin of 50 points stays within 65535 dots up to 157.
    QTest::newRow("157, margin 65417") << 157.0 << QString();
    QTest::newRow("158, margin 65833") << 158.0 << QString::fromUtf8(RangeCheckText);
    // Here the scaled margin leaves the 32-bit range, well above the limit of 65535 dots, yet the
    // error text is the same.
    QTest::newRow("beyond 32 bits") << 1e12 << QString::fromUtf8(RangeCheckText);
}

// Sizes that are too large must fail between Caps and BeginDoc: the margins are computed from the
// device's measures, but no document may have been started by then. An empty error stands for a
// normal printout.
void tst_PrintGrid::hugeSizeStopsBeforeTheDocument()
{
    QFETCH(double, size);
    QFETCH(QString, error);
    const MemoryGrid grid;
    RecordingCanvas canvas(Printer600);
    QCOMPARE(ErrorOf([&] { Print(grid, size, canvas); }), error);
    if (error.isEmpty())
        QCOMPARE(canvas.calls, (QStringList{"Caps", "BeginDoc", "EndDoc"}));
    else
        QCOMPARE(canvas.calls, QStringList{"Caps"});
}

// Both rows have margins within the limit, so printing gets as far as the columns and fails only
// after BeginDoc.
void tst_PrintGrid::errorWhileDrawingDropsTheDocument_data()
{
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("error");
    QTest::newRow("width + 1 overflows") << INT_MAX << 1.0 << QString::fromUtf8(IntegerOverflowText);
    // 3000001 * 600 is 1800000600 and still fits into 32 bits. Divided by 72 and multiplied by 100
    // it is about 2.5 thousand million, which does not, so this is a range error and not an
    // overflow.
    QTest::newRow("scaled width beyond 32 bits")
        << 3000000 << 100.0 << QString::fromUtf8(RangeCheckText);
}

void tst_PrintGrid::errorWhileDrawingDropsTheDocument()
{
    QFETCH(int, columnWidth);
    QFETCH(double, size);
    QFETCH(QString, error);
    MemoryGrid grid;
    // Only column 1 gets the bad width, so the column before it is in order when the error occurs.
    grid.colWidths[1] = columnWidth;
    RecordingCanvas canvas(Printer600);
    QCOMPARE(ErrorOf([&] { Print(grid, size, canvas); }), error);
    // AbortDoc takes the place of EndDoc, so a partly drawn table is never finished as a document.
    // The error still reaches the caller.
    QCOMPARE(canvas.calls, (QStringList{"Caps", "BeginDoc", "AbortDoc"}));
}

void tst_PrintGrid::printCommandConfirms_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("33%") << 0.33 << true << true;
    QTest::newRow("0 prints nothing but confirms") << 0.0 << false << true;
    // At 1000 the margin would be 416667 dots, above the limit of 65535, so the error comes before
    // the document starts.
    QTest::newRow("range error, no confirmation") << 1000.0 << false << false;
}

// Checks the command around PrintGrid: the confirmation comes exactly once when no error was
// raised, even if the size made it print nothing, and not at all after an error.
void tst_PrintGrid::printCommandConfirms()
{
    QFETCH(double, size);
    QFETCH(bool, printed);
    QFETCH(bool, confirmed);
    const MemoryGrid grid;
    RecordingCanvas canvas(Printer600);
    QStringList messages;
    const QString error = ErrorOf([&] {
        PrintResultTable(grid, size, canvas,
                         [&](const std::string &text) { messages << QString::fromStdString(text); });
    });
    QCOMPARE(error.isEmpty(), confirmed);
    QCOMPARE(canvas.calls.contains("EndDoc"), printed);
    QCOMPARE(messages, confirmed ? QStringList{PrintedText} : QStringList{});
    // The title is not passed in here, so this shows that the command itself supplies it. It can
    // be seen only if something was printed, since size 0 measures nothing.
    if (printed)
        QCOMPARE(canvas.measured, QStringList{"Notenkalkulation"});
}

QTEST_MAIN(tst_PrintGrid)
#include "tst_print_grid.moc"
