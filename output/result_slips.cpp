/*
 * Prints the slips by laying each one out as a list of lines and then drawing that list. Printing
 * and PDF export both go through DrawSlipDocument, which opens the document and hands it to
 * DrawResultSlips. That function divides the page into places, draws the cut marks on each new
 * page and passes each slip to DrawResultSlip, which lays it out at smaller and smaller sizes
 * until its height fits. Measuring and drawing share one canvas and its current font, so the font
 * must be set before a text is measured.
 */
#include "result_slips.h"

#include <algorithm>

#include "pdf_export.h"
#include "print_document.h"
#include "print_grid.h"

namespace zensurex {

namespace {

const QColor InkColor(Qt::black);

const int SlipMarginPoints = 24;   // wider than a cut mark is long
const int CutMarkPoints = 12;
const int ColumnGapPoints = 12;
const int LargestTextPoints = 11;
const int SmallestTextPoints = 4;
const int TitleExtraPoints = 3;
const int NameExtraPoints = 1;

int Dots(int points, int dpi) { return ScaleToDevice(points, dpi, 1.0); }

// The thickness of a cut mark and of a line to write on.
int HalfPointDots(int dpi) { return std::max(1, dpi / 144); }

// Layout and drawing both choose their fonts here, so a text is drawn in the font it was measured
// in.
void UseFont(PrintCanvas &canvas, bool bold, int points)
{
    QFont font;
    font.setBold(bold);
    canvas.SetFont(font, InkColor, points);
}

// The pieces joined by sep in lines no wider than width; a piece wider
// than that is broken between characters, so that nothing is cut off.
QStringList Wrapped(PrintCanvas &canvas, const QStringList &pieces, const QString &sep, int width)
{
    QStringList lines;
    QString current;
    for (QString rest : pieces) {
        while (rest.size() > 1 && canvas.TextWidth(rest) > width) {
            // The line begun so far goes out first, so that the pieces of a broken word stay
            // behind the text before it.
            if (!current.isEmpty()) {
                lines << current;
                current.clear();
            }
            qsizetype fits = 1;   // at least one character a line, however narrow
            qsizetype tooLong = rest.size();
            // Binary search: the first tooLong characters are known to be too wide, the first fits
            // characters fit or are the single one always taken. With 10 characters of which 6
            // fit, the middles 5, 7 and 6 leave fits at 6.
            while (tooLong - fits > 1) {
                const qsizetype middle = (fits + tooLong) / 2;
                (canvas.TextWidth(rest.left(middle)) <= width ? fits : tooLong) = middle;
            }
            lines << rest.left(fits);
            rest = rest.mid(fits);
        }
        const QString longer = current.isEmpty() ? rest : current + sep + rest;
        if (!current.isEmpty() && canvas.TextWidth(longer) > width) {
            lines << current;
            current = rest;
        } else {
            // The rest of a broken piece also lands here, so the next piece can still join it on
            // the same line.
            current = longer;
        }
    }
    // Even empty input gives one line, so an empty table entry still takes up its row.
    if (!current.isEmpty() || lines.isEmpty())
        lines << current;
    return lines;
}

// Blanks in a row give empty words, which Wrapped joins again inside a line: two blanks between a
// and b come back as two. Leading ones are lost.
QStringList Words(const QString &text) { return text.split(u' '); }

// A text at its distance from the slip's left edge.
struct Piece {
    int x = 0;
    QString text;
};

// One line of the slip, in one font, or a ruled line to write on.
struct Line {
    // Add and WritingLine fill these fields by position, so their order must not change.
    bool bold = false;
    int points = 0;
    // In device dots like height, while points is a font size.
    int spaceBefore = 0;
    int height = 0;
    std::vector<Piece> pieces;
    bool rule = false;   // a stroke across the slip at the line's bottom
};

// Collects the lines of one slip from top to bottom for one width and one text size. The calls'
// order is the order on paper. It sets fonts and measures on the canvas but draws nothing, so a
// layout that turns out too tall can simply be replaced.
class SlipLayout {
public:
    SlipLayout(PrintCanvas &canvas, int width, int points) : canvas_(&canvas), width_(width), points_(points) {}

    // Starts a paragraph half a line below the last one; an empty title or
    // name leaves no gap.
    void Paragraph(const QStringList &pieces, const QString &sep, bool bold, int extraPoints)
    {
        if (pieces.join(QString()).trimmed().isEmpty())
            return;
        const int points = points_ + extraPoints;
        UseFont(*canvas_, bold, points);
        int space = lines_.empty() ? 0 : canvas_->TextHeight(QStringLiteral("0")) / 2;
        // Only the first wrapped line carries the gap; the others follow without one.
        for (const QString &text : Wrapped(*canvas_, pieces, sep, width_)) {
            Add(bold, points, space, {{0, text}});
            space = 0;
        }
    }

    // The entries in as many columns as fit side by side, filled column
    // by column; an entry too wide for its column wraps inside it.
    void Columns(const QStringList &entries)
    {
        if (entries.isEmpty())
            return;
        UseFont(*canvas_, false, points_);
        const int gap = Dots(ColumnGapPoints, canvas_->Caps().dpiX);
        int widest = 0;
        for (const QString &entry : entries)
            widest = std::max(widest, canvas_->TextWidth(entry));
        const int count = int(entries.size());
        // The gap is added to the width because the last column needs none after it. With width
        // 1000, gap 50 and widest entry 200, 1050 / 250 gives 4 columns. An entry wider than the
        // slip gives 0, raised to 1, and there are never more columns than entries.
        const int columns = std::clamp((width_ + gap) / std::max(widest + gap, 1), 1, count);
        // Rounded up: 5 entries in 4 columns need 2 rows. Filled downwards, the columns hold 2, 2,
        // 1 and 0 entries, so the last one can stay empty.
        const int rows = (count + columns - 1) / columns;
        const int step = (width_ + gap) / columns;
        int space = canvas_->TextHeight(QStringLiteral("0")) / 2;
        for (int row = 0; row < rows; ++row) {
            std::vector<QStringList> cells;
            qsizetype height = 0;
            // Entry numbers run down the columns, so the neighbour to the right is rows entries
            // further on; the loop ends at the first place past the last entry.
            for (int column = 0; column < columns && column * rows + row < count; ++column) {
                cells.push_back(Wrapped(*canvas_, Words(entries[column * rows + row]), QStringLiteral(" "),
                                        std::max(step - gap, 1)));
                height = std::max(height, cells.back().size());
            }
            // One row of entries becomes as many lines as its tallest cell has; a shorter cell
            // adds nothing to the lower ones.
            for (qsizetype part = 0; part < height; ++part) {
                std::vector<Piece> pieces;
                for (std::size_t column = 0; column < cells.size(); ++column) {
                    if (part < cells[column].size())
                        pieces.push_back({int(column) * step, cells[column][part]});
                }
                Add(false, points_, space, std::move(pieces));
                space = 0;
            }
        }
    }

    // The caption, then room for a line of handwriting above a stroke.
    void WritingLine(const QString &caption)
    {
        Paragraph(Words(caption), QStringLiteral(" "), false, 0);
        // Two text lines high in the font Paragraph has just set for the caption; the stroke is
        // drawn at the bottom of that height.
        lines_.push_back({false, points_, 0, 2 * canvas_->TextHeight(QStringLiteral("0")), {}, true});
    }

    // Adds up the same gaps and heights by which DrawResultSlip moves down, so a layout that
    // passes this check loses no line when drawn.
    int Height() const
    {
        int height = 0;
        for (const Line &line : lines_)
            height += line.spaceBefore + line.height;
        return height;
    }

    const std::vector<Line> &Lines() const { return lines_; }

private:
    // Takes the height from the canvas's current font, so the caller must have set the font for
    // these pieces before.
    void Add(bool bold, int points, int spaceBefore, std::vector<Piece> pieces)
    {
        lines_.push_back({bold, points, spaceBefore, canvas_->TextHeight(QStringLiteral("0")), std::move(pieces)});
    }

    PrintCanvas *canvas_;   // a pointer: layouts of several sizes are tried in turn
    int width_;
    int points_;
    std::vector<Line> lines_;
};

// Builds the whole slip at one text size. The title and the name are larger by a fixed number of
// points and shrink along with the rest. What is added last stands lowest and is the first to go
// when even the smallest size does not fit.
SlipLayout LayOutSlip(const ResultSlip &slip, const SlipSheet &sheet, const SlipOptions &options, int width,
                      int points, PrintCanvas &canvas)
{
    const QString sep = QStringLiteral(" ");
    SlipLayout layout(canvas, width, points);
    layout.Paragraph(Words(sheet.title), sep, true, TitleExtraPoints);
    layout.Paragraph(Words(slip.name), sep, true, NameExtraPoints);
    QStringList entries;
    // The three texts are put in by one call, which replaces all markers in a single pass; a task
    // name that contains a percent sign and a digit is therefore left as it is.
    for (const SlipTask &task : slip.tasks)
        entries << QStringLiteral("%1: %2 / %3").arg(task.name, task.points, task.maximum);
    layout.Columns(entries);
    QString total = QStringLiteral("Gesamt: %1 / %2").arg(slip.total, slip.maximum);
    // With 9 of 13 points the line reads "Gesamt: 9 / 13 (69,2 %)".
    if (options.showPercent && !slip.percent.isEmpty())
        total += QStringLiteral(" (%1 %)").arg(slip.percent);
    layout.Paragraph(Words(total), sep, false, 0);
    layout.Paragraph(Words(QStringLiteral("Note: %1").arg(slip.grade)), sep, true, 0);
    if (options.showClass) {
        const SlipClassInfo &classInfo = sheet.classInfo;
        if (!classInfo.meanPoints.isEmpty())
            layout.Paragraph(Words(QStringLiteral("Durchschnitt der Klasse: %1 Punkte").arg(classInfo.meanPoints)),
                             sep, false, 0);
        if (!classInfo.meanGrade.isEmpty())
            layout.Paragraph(Words(QStringLiteral("Notendurchschnitt der Klasse: %1").arg(classInfo.meanGrade)), sep,
                             false, 0);
        if (!classInfo.counts.isEmpty()) {
            // Grade and count stay together on a line.
            QStringList pieces{QStringLiteral("Notenspiegel der Klasse:")};
            for (const GradeCount &count : classInfo.counts)
                pieces << QStringLiteral("%1: %2").arg(count.label).arg(count.count);
            layout.Paragraph(pieces, QStringLiteral("   "), false, 0);
        }
    }
    if (options.commentLine)
        layout.WritingLine(QStringLiteral("Bemerkung:"));
    if (options.signatureLine)
        layout.WritingLine(QStringLiteral("Unterschrift eines Erziehungsberechtigten:"));
    return layout;
}

// The document must be open before the slips are drawn, and End is reached only when drawing
// raised no error.
void DrawSlipDocument(const SlipSheet &sheet, const SlipOptions &options, PrintCanvas &canvas)
{
    PrintDocument document(canvas);
    DrawResultSlips(sheet, options, canvas);
    document.End();
}

} // namespace

std::vector<DotRect> SlipRects(SlipsPerPage perPage, const DotRect &page)
{
    // Neighbouring places share this middle, so they meet without gap or overlap; a width of 101
    // is split into 50 and 51.
    const int middleX = page.left + (page.right - page.left) / 2;
    const int middleY = page.top + (page.bottom - page.top) / 2;
    switch (perPage) {
    case SlipsPerPage::One:
        return {page};
    case SlipsPerPage::Two:
        return {{page.left, page.top, page.right, middleY}, {page.left, middleY, page.right, page.bottom}};
    case SlipsPerPage::Four:
        return {{page.left, page.top, middleX, middleY},
                {middleX, page.top, page.right, middleY},
                {page.left, middleY, middleX, page.bottom},
                {middleX, middleY, page.right, page.bottom}};
    }
    // The list is never empty, which DrawResultSlips relies on when it divides by its size.
    return {page};
}

std::vector<DotRect> SlipCutMarks(SlipsPerPage perPage, const DotRect &page, const DeviceCaps &caps)
{
    if (perPage == SlipsPerPage::One)
        return {};
    const int lengthX = Dots(CutMarkPoints, caps.dpiX);
    const int lengthY = Dots(CutMarkPoints, caps.dpiY);
    // Centred on the cut.
    const int thickX = HalfPointDots(caps.dpiX);
    const int thickY = HalfPointDots(caps.dpiY);
    // The same middle as in SlipRects; the two must agree, or the marks would miss the edges of
    // the slips.
    const int middleX = page.left + (page.right - page.left) / 2;
    const int middleY = page.top + (page.bottom - page.top) / 2;
    // At 1200 dpi a mark is 1200 / 144 = 8 dots thick and reaches from 4 dots above the cut to 4
    // below it.
    const int cutTop = middleY - thickY / 2;
    std::vector<DotRect> marks{{page.left, cutTop, page.left + lengthX, cutTop + thickY},
                               {page.right - lengthX, cutTop, page.right, cutTop + thickY}};
    if (perPage == SlipsPerPage::Four) {
        const int cutLeft = middleX - thickX / 2;
        marks.push_back({cutLeft, page.top, cutLeft + thickX, page.top + lengthY});
        marks.push_back({cutLeft, page.bottom - lengthY, cutLeft + thickX, page.bottom});
        // The two strokes cross at the page's centre, and each runs a full mark length to both
        // sides, so it is twice as long as one at the edge.
        marks.push_back({middleX - lengthX, cutTop, middleX + lengthX, cutTop + thickY});
        marks.push_back({cutLeft, middleY - lengthY, cutLeft + thickX, middleY + lengthY});
    }
    return marks;
}

void DrawResultSlip(const ResultSlip &slip, const SlipSheet &sheet, const SlipOptions &options, const DotRect &rect,
                    PrintCanvas &canvas)
{
    const DeviceCaps caps = canvas.Caps();
    const int marginX = Dots(SlipMarginPoints, caps.dpiX);
    const int marginY = Dots(SlipMarginPoints, caps.dpiY);
    const DotRect bounds{rect.left + marginX, rect.top + marginY, rect.right - marginX, rect.bottom - marginY};
    const int width = bounds.right - bounds.left;
    // A place no larger than its margins stays empty; past this check the width for wrapping is
    // positive.
    if (width <= 0 || bounds.bottom <= bounds.top)
        return;

    // The largest size at which the whole slip fits; below the smallest,
    // lines that do not fit are left out rather than cut.
    int points = LargestTextPoints;
    SlipLayout layout = LayOutSlip(slip, sheet, options, width, points, canvas);
    // Goes down from 11 to 4 points one at a time and lays everything out anew, because a smaller
    // font also changes the line breaks and the number of columns.
    while (points > SmallestTextPoints && layout.Height() > bounds.bottom - bounds.top) {
        --points;
        layout = LayOutSlip(slip, sheet, options, width, points, canvas);
    }

    const int stroke = HalfPointDots(caps.dpiY);
    int y = bounds.top;
    for (const Line &line : layout.Lines()) {
        y += line.spaceBefore;
        // Stops at the first line that would cross the lower margin; the lines after it are
        // dropped too, even if one of them were lower in height.
        if (y + line.height > bounds.bottom)
            break;
        if (line.rule) {
            canvas.SetPenClear();
            canvas.SetBrushColor(InkColor);
            canvas.Rectangle({bounds.left, y + line.height - stroke, bounds.right, y + line.height});
        }
        // The cut marks and the strokes leave an ink brush behind, which must not stay set for the
        // text.
        canvas.SetBrushClear();
        UseFont(canvas, line.bold, line.points);
        // The rectangle runs to the slip's right margin, not to the column's end; the wrapping in
        // Columns is what keeps neighbouring cells apart.
        for (const Piece &piece : line.pieces)
            canvas.TextRect({bounds.left + piece.x, y, bounds.right, y + line.height}, bounds.left + piece.x, y,
                            piece.text);
        y += line.height;
    }
}

void DrawResultSlips(const SlipSheet &sheet, const SlipOptions &options, PrintCanvas &canvas)
{
    const DeviceCaps caps = canvas.Caps();
    // Starts at 0, 0 because the places are counted from the corner of the printable area, not of
    // the paper.
    const DotRect page{0, 0, caps.pageWidth, caps.pageHeight};
    const std::vector<DotRect> rects = SlipRects(options.perPage, page);
    const std::vector<DotRect> marks = SlipCutMarks(options.perPage, page, caps);
    for (std::size_t i = 0; i < sheet.slips.size(); ++i) {
        const std::size_t slot = i % rects.size();
        if (slot == 0) {
            // The begun document already has its first page. With 4 places the fifth slip, i = 4,
            // is the first to need a new one.
            if (i > 0)
                canvas.NewPage();
            canvas.SetPenClear();
            canvas.SetBrushColor(InkColor);
            for (const DotRect &mark : marks)
                canvas.Rectangle(mark);
        }
        DrawResultSlip(sheet.slips[i], sheet, options, rects[slot], canvas);
    }
}

void PrintResultSlips(const SlipSheet &sheet, const SlipOptions &options, PrintCanvas &printer,
                      const ShowMessageFn &showMessage)
{
    // Draws on the canvas that PrintPage passes in, not directly on the printer.
    PrintPage([&](PrintCanvas &canvas) { DrawSlipDocument(sheet, options, canvas); }, printer, showMessage);
}

void SaveResultSlipsPdf(const SlipSheet &sheet, const SlipOptions &options, const QString &fileName)
{
    SavePagePdf([&](PrintCanvas &canvas) { DrawSlipDocument(sheet, options, canvas); }, fileName);
}

} // namespace zensurex
