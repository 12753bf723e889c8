#include "print_grid.h"

#include <climits>
#include <cmath>

#include "checked_math.h"
#include "engine_error.h"
#include "print_document.h"

namespace zensurex {

namespace {

const QColor OutlineColor(0x33, 0x33, 0x33);
const int InnerMarginPoints = 3;

// Nearest integer, an exact half to the even neighbour, written out rather
// than left to the floating-point environment's rounding mode. A result
// outside the 32-bit range, or not a number, is a range error.
int RoundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    if (!(rounded >= double(INT_MIN) && rounded <= double(INT_MAX)))
        throw EngineError(RangeCheckText);
    return static_cast<int>(rounded);
}

// The scaled margins are 16-bit unsigned values.
int CheckMargin(int dots)
{
    if (dots < 0 || dots > UINT16_MAX)
        throw EngineError(RangeCheckText);
    return dots;
}

struct Scaler {
    DeviceCaps caps;
    double scale;

    int X(int points) const { return ScaleToDevice(points, caps.dpiX, scale); }
    int Y(int points) const { return ScaleToDevice(points, caps.dpiY, scale); }
};

void PrintColumn(const PrintableGrid &grid, int col, int x, int x2, int top, int innerMargin,
                 int lineHeight, const Scaler &scaler, PrintCanvas &canvas)
{
    if (grid.GridLineWidth() > 0)
        canvas.SetPenSolid();
    else
        canvas.SetPenClear();

    int y = top;
    for (int row = 0; row < grid.RowCount(); ++row) {
        const int y2 = CheckedAdd(y, scaler.Y(CheckedAdd(grid.RowHeight(row), 1)));
        const bool fixed = col < grid.FixedCols() || row < grid.FixedRows();
        canvas.SetBrushColor(fixed ? grid.FixedColor() : grid.Color());
        canvas.Rectangle({x, y, x2, y2});
        canvas.SetBrushClear();
        // Integer division truncates toward zero, also for a line taller
        // than the row.
        const int textTop = CheckedAdd(y, CheckedSub(CheckedSub(y2, y), lineHeight) / 2);
        const DotRect clip{CheckedAdd(x, innerMargin), CheckedAdd(y, 1),
                           CheckedSub(x2, innerMargin), CheckedSub(y2, 1)};
        canvas.TextRect(clip, clip.left, textTop, grid.Cell(col, row));
        y = y2;
    }

    // A white band one line high under the column's last row.
    canvas.SetBrushColor(Qt::white);
    canvas.SetPenClear();
    canvas.Rectangle({x, CheckedAdd(y, 1), x2, CheckedAdd(y, lineHeight)});
}

} // namespace

int ScaleToDevice(int value, int dpi, double scale)
{
    return RoundHalfEven(double(CheckedMul(value, dpi)) / 72.0 * scale);
}

void PrintGrid(const QString &title, const PrintableGrid &grid, std::uint16_t leftMargin,
               std::uint16_t topMargin, double scale, PrintCanvas &canvas)
{
    // Negated so that a scale that is not a number prints nothing too.
    if (!(scale > 0))
        return;

    const Scaler scaler{canvas.Caps(), scale};
    const int left = CheckMargin(scaler.X(leftMargin));
    const int top = CheckMargin(scaler.Y(topMargin));
    const int innerMargin = scaler.X(InnerMarginPoints);
    // The printable area's offset is added to coordinates that already start
    // at that area: the table's left edge lies twice the offset in.
    int x = CheckedAdd(CheckedAdd(scaler.caps.offsetX, 1), left);
    const int tableTop = CheckedAdd(CheckedAdd(scaler.caps.offsetY, 1), top);

    PrintDocument document(canvas);
    const GridFont font = grid.Font();
    canvas.SetFont(font.face, font.color, RoundHalfEven(font.points / 0.72 * scale));
    const int lineHeight = canvas.TextHeight(title);
    canvas.SetPenColor(OutlineColor);

    for (int col = 0; col < grid.ColCount(); ++col) {
        const int x2 = CheckedAdd(x, scaler.X(CheckedAdd(grid.ColWidth(col), 1)));
        PrintColumn(grid, col, x, x2, tableTop, innerMargin, lineHeight, scaler, canvas);
        x = x2;
    }
    document.End();
}

} // namespace zensurex
