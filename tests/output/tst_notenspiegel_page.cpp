// The Notenspiegel page: the bar chart's geometry, the page's texts inside
// the paper, the task analysis and its pages, the printout and the PDF file.
#include <climits>

#include <QtTest>

#include "engine_error.h"
#include "error_of.h"
#include "notenspiegel_page.h"
#include "pdf_export.h"
#include "print_command.h"
#include "print_document.h"
#include "recording_canvas.h"
#include "widget_canvas.h"

using namespace zensurex;

using Counts = QList<GradeCount>;

namespace {

// An A4 page's printable area at 1200 dpi, 10 pt in from each edge.
const DeviceCaps A4At1200{1200, 1200, 167, 167, 9587, 13699};

// Labels run "1-", "2-" and so on. The minus keeps a label from equalling a bare count such as
// "1", so TextsOf can tell the two apart by their text alone.
Counts GradeCounts(const QList<int> &numbers)
{
    Counts counts;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        counts.append({QStringLiteral("%1-").arg(i + 1), numbers[i]});
    return counts;
}

const QString Notice = QStringLiteral("Mehr als ein Drittel der Arbeiten ist schlechter als ausreichend.");

// Bounds of four points a grade, the best grade at the top: "20,5" to "24,0" ...
QList<GradeBounds> Bounds(qsizetype grades)
{
    // With six grades, i = 0 gives 4 * 5 = 20 and 4 * 6 = 24, so "20,5" to "24,0"; the last grade
    // gets "0,5" to "4,0".
    QList<GradeBounds> bounds;
    for (qsizetype i = 0; i < grades; ++i)
        bounds.append({QStringLiteral("%1,5").arg(4 * (grades - 1 - i)), QStringLiteral("%1,0").arg(4 * (grades - i))});
    return bounds;
}

// Bounds are made from the number of counts, so both lists have one entry per grade and can be
// read with the same index. The page starts without a task analysis and without a test title;
// tests that need them set them on the returned copy.
NotenspiegelPage SamplePage(const Counts &counts)
{
    return {QStringLiteral("Punkteverteilung für 60 Punkte, Noten 1 bis 6 mit Tendenzen"),
            counts,
            Bounds(counts.size()),
            {{"Bewertet", "12"},
             {"Durchschnitt (Punkte)", "41,5"},
             {"Durchschnitt (Note)", "2,75"},
             {"Unter „ausreichend“", "5 von 12 (41,7 %)"}},
            std::nullopt,
            QString(),
            Notice,
            QDate(2026, 12, 17)};
}

// Tasks A1, A2, ... out of 10 with rates spread over 0 to 100 %, the
// second without a graded student's rate; then the whole test.
TaskAnalysis SampleAnalysis(int tasks)
{
    // A task's tenths are i * 347 modulo 1001, so they stay within 0 to 1000: 0, 347, 694, 40 and
    // so on. Row i = 2 with 694 tenths reads a mean of "6,94" and a rate of "69,4". The loop runs
    // one step past the tasks to add the total, fixed at 512 tenths or "51,2".
    TaskAnalysis analysis;
    for (int i = 0; i <= tasks; ++i) {
        const bool total = i == tasks;
        const int tenths = total ? 512 : i * 347 % 1001;
        TaskRow row{total ? "Gesamt" : "A" + std::to_string(i + 1), total ? "300,0" : "10,0",
                    QString::number(tenths / 100.0, 'f', 2).replace(u'.', u',').toStdString(),
                    QString::number(tenths / 10.0, 'f', 1).replace(u'.', u',').toStdString(), tenths, i % 4, i % 3};
        // Mean, rate and bar length go together: a row lacks all three or has all three. The
        // choice is by index, so with a single task it is the total's row that has none.
        if (i == 1) {
            row.mean = std::nullopt;
            row.rate = std::nullopt;
            row.rateTenths = std::nullopt;
        }
        analysis.rows.push_back(row);
    }
    analysis.notice = "Die Aufgaben ergeben 300,0 von 60 Punkten.";
    return analysis;
}

// Edges may touch: a rectangle that fills the outer one completely still counts as inside.
bool Inside(const DotRect &inner, const DotRect &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
           && inner.bottom <= outer.bottom;
}

// Matches the whole text, so "A1" does not find "A10", and keeps the drawing order. Callers that
// take value(0) get a record of zeros and an empty text when nothing was drawn.
QList<RecordedText> TextsOf(const RecordingCanvas &canvas, const QString &text)
{
    QList<RecordedText> found;
    for (const RecordedText &recorded : canvas.texts) {
        if (recorded.text == text)
            found << recorded;
    }
    return found;
}

// Draws the chart over its whole area, as the window's chart does.
class ChartWidget final : public QWidget {
public:
    Counts counts;
    // Set by paintEvent, so it means something only after the widget has been painted, for example
    // by grab().
    DeviceCaps caps;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Qt allows painting on a widget only during its paint event, so the canvas is made here
        // and does not outlive the call.
        WidgetCanvas canvas(*this);
        caps = canvas.Caps();
        PrintDocument document(canvas);
        DrawCountsChart(counts, {0, 0, width(), height()}, canvas);
        document.End();
    }
};

} // namespace

// Geometry is checked on a RecordingCanvas, which keeps each text and rectangle with its page. One
// test paints a real widget and looks at pixels, and the PDF tests work in a temporary folder. Two
// of those read the file back with the pdftotext program, so it has to be installed where the
// tests run. Qt runs a slot once for each row of the slot with the same name and "_data".
class tst_NotenspiegelPage : public QObject {
    Q_OBJECT

private slots:
    void chart_data();
    void chart();
    void chartOnAWidget();
    void pageTextsInsideThePaper_data();
    void pageTextsInsideThePaper();
    void noticeStandsApart_data();
    void noticeStandsApart();
    void keyAndDate_data();
    void keyAndDate();
    void taskAnalysisSection_data();
    void taskAnalysisSection();
    void printConfirmsAfterTheDocument_data();
    void printConfirmsAfterTheDocument();
    void pdfHoldsThePage();
    void pdfHoldsTheTaskAnalysis();
    void pdfNotWritable();
    void pdfRemovedWhenDrawingFails_data();
    void pdfRemovedWhenDrawingFails();
};

void tst_NotenspiegelPage::chart_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<DeviceCaps>("caps");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<DotRect>("area");

    const DeviceCaps screen{96, 96, 0, 0, 800, 600};
    // Both line heights are a sixth of an inch, 200 dots of 1200 and 16 of 96. These two areas
    // start away from the origin, so a chart that forgot to add the area's left or top would leave
    // it.
    QTest::newRow("1 3 0 2 on paper") << QList<int>{1, 3, 0, 2} << A4At1200 << 200
                                      << DotRect{4000, 3000, 9000, 7000};
    QTest::newRow("1 3 0 2 on the screen") << QList<int>{1, 3, 0, 2} << screen << 16
                                           << DotRect{10, 20, 410, 320};
    // Six slots in 333 dots would be 55.5 dots each, and most heights are fractions of the tallest
    // bar, so rounding shows here.
    QTest::newRow("counts that do not divide evenly") << QList<int>{7, 1, 2, 5, 3, 0} << screen
                                                      << 16 << DotRect{0, 0, 333, 211};
    QTest::newRow("one grade") << QList<int>{4} << A4At1200 << 200 << DotRect{0, 0, 3000, 3000};
    // This row and the next have no count above zero and take the early return in chart().
    QTest::newRow("all zero") << QList<int>{0, 0, 0} << screen << 16 << DotRect{0, 0, 300, 200};
    QTest::newRow("no grades") << QList<int>{} << screen << 16 << DotRect{0, 0, 300, 200};
}

// Bars stand on the axis, proportional to their counts, the tallest
// reaching up to its count at the area's top; labels below, in order.
void tst_NotenspiegelPage::chart()
{
    QFETCH(QList<int>, numbers);
    QFETCH(DeviceCaps, caps);
    QFETCH(int, lineHeight);
    QFETCH(DotRect, area);
    const Counts counts = GradeCounts(numbers);
    RecordingCanvas canvas(caps, lineHeight);
    DrawCountsChart(counts, area, canvas);

    QList<RecordedRect> bars;
    QList<RecordedRect> axes;
    // Bars are outlined and the axis is not, so the pen alone sorts the rectangles. Any other
    // rectangle without an outline would break the count of one axis below.
    for (const RecordedRect &rect : canvas.rects) {
        QVERIFY(Inside(rect.rect, area));
        (rect.pen ? bars : axes) << rect;
    }
    QCOMPARE(axes.size(), 1);
    const DotRect axis = axes.first().rect;
    QCOMPARE(axis.left, area.left);
    QCOMPARE(axis.right, area.right);
    for (const RecordedText &text : canvas.texts)
        QVERIFY2(Inside(text.clip, area), qPrintable(text.text));

    // The lowest int lets the first label stand at any position; after that each label must be
    // further right than the one before.
    int previousLabelX = INT_MIN;
    for (const GradeCount &count : counts) {
        const QList<RecordedText> labels = TextsOf(canvas, count.label);
        QVERIFY2(!labels.isEmpty(), qPrintable(count.label));
        const RecordedText &label = labels.last();
        QVERIFY(label.y >= axis.bottom);
        QVERIFY(label.x > previousLabelX);
        previousLabelX = label.x;
    }

    // With no grades max_element returns the end iterator, which must not be dereferenced, so the
    // largest count is set to 0.
    const int most = numbers.isEmpty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
    if (most == 0) {
        QVERIFY(bars.isEmpty());
        // Every label was found above, so an equal number of texts means that nothing else was
        // drawn: a chart without bars shows no zeros either.
        QCOMPARE(canvas.texts.size(), counts.size());
        return;
    }
    // The tallest bar is measured from the drawing, not calculated, so the test need not know how
    // much height the chart keeps for its texts.
    const int tallest = [&] {
        int height = 0;
        for (const RecordedRect &bar : bars)
            height = std::max(height, bar.rect.bottom - bar.rect.top);
        return height;
    }();
    // Moves on only for counts above zero, since a zero gets no bar. It relies on the bars being
    // drawn in the order of the grades.
    qsizetype barIndex = 0;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const RecordedText label = TextsOf(canvas, counts[i].label).last();
        // The count above its bar, or on the axis when it has none.
        int barTop = axis.top;
        if (numbers[i] > 0) {
            const RecordedRect &bar = bars.at(barIndex++);
            QCOMPARE(bar.rect.bottom, axis.top);
            QCOMPARE(bar.penColor, QColor(Qt::black));
            QVERIFY(bar.rect.left >= label.clip.left && bar.rect.right <= label.clip.right);
            const int height = bar.rect.bottom - bar.rect.top;
            // Cross-multiplied to stay in whole numbers; divided by most, the limit is one dot.
            // For 1 of 3 with a tallest bar of 170 dots the ideal is 56.7: a height of 57 gives
            // |171 - 170| = 1 and passes, while 55 gives 5, over the limit of 3.
            QVERIFY2(qAbs(height * most - numbers[i] * tallest) <= most,
                     qPrintable(QStringLiteral("%1 dots for %2").arg(height).arg(numbers[i])));
            barTop = bar.rect.top;
        }
        // A number belongs to this grade if its clip starts where the label's clip starts, that is
        // in the same slot, and ends no lower than the top of the bar.
        const QList<RecordedText> numbersDrawn = TextsOf(canvas, QString::number(numbers[i]));
        const auto above = std::find_if(numbersDrawn.begin(), numbersDrawn.end(), [&](const RecordedText &t) {
            return t.clip.bottom <= barTop && t.clip.left == label.clip.left;
        });
        QVERIFY2(above != numbersDrawn.end(), qPrintable(counts[i].label));
        // The largest count's number touches the top of the area, so the chart uses the full
        // height it was given.
        if (numbers[i] == most)
            QCOMPARE(above->y, area.top);
    }
    // Every bar has been matched with a grade, so none was drawn for a zero or drawn twice.
    QCOMPARE(barIndex, bars.size());
}

void tst_NotenspiegelPage::chartOnAWidget()
{
    ChartWidget widget;
    widget.counts = GradeCounts({1, 3, 0, 2});
    widget.resize(400, 300);
    // grab() paints the widget without showing it, and this runs paintEvent and fills caps. The
    // pixel positions below are the widget's own coordinates as long as the device pixel ratio is
    // 1.
    const QImage image = widget.grab().toImage();
    QCOMPARE(widget.caps.dpiY, widget.logicalDpiY());
    QCOMPARE(widget.caps.pageWidth, 400);
    QCOMPARE(widget.caps.pageHeight, 300);
    // Slots of 100 dots: the tallest bar reaches the middle, the empty
    // slot shows the background there, the shortest bar only lower down.
    const QColor bar = image.pixelColor(150, 150);
    QVERIFY(bar != image.pixelColor(250, 150));
    QVERIFY(bar != image.pixelColor(50, 150));
    // The bar for 1 is a third as high as the bar for 3, so at most 100 of the 300 dots. It cannot
    // reach row 150 but covers row 225, closer to its foot.
    QCOMPARE(image.pixelColor(50, 225), bar);
}

void tst_NotenspiegelPage::pageTextsInsideThePaper_data()
{
    QTest::addColumn<DeviceCaps>("caps");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<QString>("testTitle");

    QTest::newRow("grades 1 to 6, A4 at 1200 dpi")
        << A4At1200 << 200 << GradeCounts({2, 3, 4, 2, 1, 0}) << QString();
    QList<int> points;
    for (int i = 0; i < 16; ++i)
        points << i % 4;
    // Letter paper is 2550 by 3300 dots at 300 dpi; less 50 dots at each edge, 2450 by 3200
    // remain. The counts repeat 0, 1, 2, 3, so four of the sixteen grades have no bar.
    QTest::newRow("16 point grades, letter at 300 dpi")
        << DeviceCaps{300, 300, 50, 50, 2450, 3200} << 50 << GradeCounts(points) << QString();
    QTest::newRow("A5 at 300 dpi: the notice wraps")
        << DeviceCaps{300, 300, 50, 50, 1650, 2380} << 50 << GradeCounts({2, 3, 4, 2, 1, 0}) << QString();
    QTest::newRow("the test's title under the heading")
        << A4At1200 << 200 << GradeCounts({2, 3, 4, 2, 1, 0})
        << QStringLiteral("2. Klassenarbeit Mathematik 7b, 12.03.");
}

void tst_NotenspiegelPage::pageTextsInsideThePaper()
{
    QFETCH(DeviceCaps, caps);
    QFETCH(int, lineHeight);
    QFETCH(Counts, counts);
    QFETCH(QString, testTitle);
    NotenspiegelPage page = SamplePage(counts);
    page.title = testTitle;
    RecordingCanvas canvas(caps, lineHeight);
    DrawNotenspiegelPage(page, canvas);

    // Drawing coordinates start at the corner of the printable area, so the caps' offsets play no
    // part in this rectangle.
    const DotRect paper{0, 0, caps.pageWidth, caps.pageHeight};
    for (const RecordedText &text : canvas.texts) {
        // The clip alone would hide a text that is too long, since a clip can lie inside the paper
        // while its text runs on. The check after this one therefore measures the text itself.
        QVERIFY2(Inside(text.clip, paper) && text.x >= 0, qPrintable(text.text));
        // Whole, not cut off at the paper's edge: a long value wraps.
        QVERIFY2(text.x + canvas.TextWidth(text.text) <= paper.right, qPrintable(text.text));
    }
    for (const RecordedRect &rect : canvas.rects)
        QVERIFY(Inside(rect.rect, paper));

    const RecordedText title = TextsOf(canvas, QStringLiteral("Notenspiegel")).value(0);
    const RecordedText key = TextsOf(canvas, page.keyLine).value(0);
    QVERIFY(title.y < key.y);
    if (!page.title.isEmpty()) {
        // The title is drawn once, between the heading and the key line; rows with an empty title
        // skip this.
        const QList<RecordedText> drawn = TextsOf(canvas, page.title);
        QCOMPARE(drawn.size(), 1);
        QVERIFY(title.y < drawn[0].y && drawn[0].y < key.y);
    }
    for (const QString &header : {QStringLiteral("Note"), QStringLiteral("Anzahl")})
        QCOMPARE(TextsOf(canvas, header).size(), 1);
    for (const GradeCount &count : counts) {
        // In the table and under the chart.
        QVERIFY2(TextsOf(canvas, count.label).size() >= 2, qPrintable(count.label));
        // The number is expected in the table and once more in the chart, above its bar or, for a
        // zero, on the axis.
        QVERIFY(TextsOf(canvas, QString::number(count.count)).size() >= 2);
    }

    int drawingBottom = 0;
    for (const RecordedRect &rect : canvas.rects)
        drawingBottom = std::max(drawingBottom, rect.rect.bottom);
    for (const SummaryItem &item : page.summary) {
        const QString value = QString::fromStdString(item.value);
        const RecordedText name = TextsOf(canvas, QString::fromStdString(item.label)).value(0);
        // The value, or its first line, beside the name.
        bool beside = false;
        // A wrapped value is drawn as several texts, of which the first is a prefix of the whole.
        // Empty texts are left out because every string starts with the empty string.
        for (const RecordedText &text : canvas.texts)
            beside = beside || (text.y == name.y && text.x >= name.clip.right && !text.text.isEmpty()
                                && value.startsWith(text.text));
        QVERIFY2(beside, item.label.c_str());
    }
}

void tst_NotenspiegelPage::noticeStandsApart_data()
{
    QTest::addColumn<DeviceCaps>("caps");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<QString>("notice");
    QTest::newRow("A4 at 1200 dpi") << A4At1200 << 200 << Notice;
    QTest::newRow("A5 at 300 dpi: the notice wraps") << DeviceCaps{300, 300, 50, 50, 1650, 2380} << 50 << Notice;
    QTest::newRow("no notice") << A4At1200 << 200 << QString();
}

// The notice is a block of its own between the figures and the summary:
// bold, on a shaded and outlined rectangle; without one, nothing says "Hinweis".
void tst_NotenspiegelPage::noticeStandsApart()
{
    QFETCH(DeviceCaps, caps);
    QFETCH(int, lineHeight);
    QFETCH(QString, notice);
    NotenspiegelPage page = SamplePage(GradeCounts({2, 3, 4, 2, 1, 0}));
    page.notice = notice;
    RecordingCanvas canvas(caps, lineHeight);
    DrawNotenspiegelPage(page, canvas);

    QList<RecordedRect> blocks;
    QList<RecordedRect> others;
    // The fill colour marks the notice's block. The brush flag has to be asked too, as the canvas
    // keeps the last brush colour after the brush is cleared.
    for (const RecordedRect &rect : canvas.rects)
        (rect.brush && rect.brushColor == NoticeColor ? blocks : others) << rect;
    QStringList lines;
    for (const RecordedText &text : canvas.texts) {
        // With no block the list of lines stays empty, and the check of blocks.isEmpty() keeps
        // first() from being called on an empty list.
        if (!blocks.isEmpty() && Inside(text.clip, blocks.first().rect)) {
            QVERIFY2(text.bold, qPrintable(text.text));
            lines << text.text;
        }
    }
    if (notice.isEmpty()) {
        QVERIFY(blocks.isEmpty());
        for (const RecordedText &text : canvas.texts)
            QVERIFY2(!text.text.contains(QStringLiteral("Hinweis")), qPrintable(text.text));
        return;
    }
    QCOMPARE(blocks.size(), 1);
    const RecordedRect &block = blocks.first();
    QVERIFY(block.pen);
    QCOMPARE(block.penColor, QColor(Qt::black));
    // A line break takes the place of a space, so joining the lines with spaces gives the whole
    // notice back and shows that no word was lost.
    QCOMPARE(lines.join(u' '), QStringLiteral("Hinweis: ") + notice);
    // Works in both directions: the notice must wrap at 300 dpi and must not at 1200. With its
    // prefix it has 74 characters of half a line height each: 1850 dots on A5, wider than the 1650
    // there, but 7400 of 9587 on A4.
    QCOMPARE(lines.size() > 1, caps.dpiX == 300);
    // Below the table and the chart, above the summary.
    for (const RecordedRect &rect : others)
        QVERIFY(rect.rect.bottom <= block.rect.top);
    for (const SummaryItem &item : page.summary)
        QVERIFY2(TextsOf(canvas, QString::fromStdString(item.label)).value(0).y >= block.rect.bottom, item.label.c_str());
}

void tst_NotenspiegelPage::keyAndDate_data()
{
    QTest::addColumn<DeviceCaps>("caps");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("grades");
    QTest::newRow("A4 at 1200 dpi") << A4At1200 << 200 << 6;
    QTest::newRow("A5 at 300 dpi") << DeviceCaps{300, 300, 50, 50, 1650, 2380} << 50 << 6;
    QTest::newRow("16 point grades on A5") << DeviceCaps{300, 300, 50, 50, 1650, 2380} << 40 << 16;
}

// Each grade's row reads grade, "Von", "Bis" and count from left to right,
// the rows in the key's order; the date stands on the heading's line at
// the right, inside the paper.
void tst_NotenspiegelPage::keyAndDate()
{
    QFETCH(DeviceCaps, caps);
    QFETCH(int, lineHeight);
    QFETCH(int, grades);
    QList<int> numbers;
    // The counts repeat from the sixth grade on, so a count's text alone does not identify its
    // row; the search below also goes by position.
    for (int i = 0; i < grades; ++i)
        numbers << i % 5;
    const NotenspiegelPage page = SamplePage(GradeCounts(numbers));
    RecordingCanvas canvas(caps, lineHeight);
    DrawNotenspiegelPage(page, canvas);

    const DotRect paper{0, 0, caps.pageWidth, caps.pageHeight};
    for (const RecordedText &text : canvas.texts)
        QVERIFY2(Inside(text.clip, paper) && text.x + canvas.TextWidth(text.text) <= paper.right, qPrintable(text.text));
    QList<QStringList> rows{{QStringLiteral("Note"), QStringLiteral("Von"), QStringLiteral("Bis"), QStringLiteral("Anzahl")}};
    for (qsizetype i = 0; i < page.counts.size(); ++i)
        rows << QStringList{page.counts[i].label, page.bounds[i].from, page.bounds[i].to,
                            QString::number(page.counts[i].count)};
    // The header's "Note" fixes the table's left edge. Grade labels appear again under the chart,
    // and comparing x with this edge picks out the ones in the table.
    const int left = TextsOf(canvas, rows[0][0]).value(0).x;
    int y = -1;
    for (const QStringList &row : rows) {
        // The row's first cell at the table's left edge, below the row before.
        const QList<RecordedText> firsts = TextsOf(canvas, row[0]);
        // Looking only below the previous row makes the rows' order part of the check.
        const auto first = std::find_if(firsts.begin(), firsts.end(),
                                        [&](const RecordedText &t) { return t.x == left && t.y > y; });
        QVERIFY2(first != firsts.end(), qPrintable(row.join(u' ')));
        y = first->y;
        int x = first->x;
        for (qsizetype col = 1; col < row.size(); ++col) {
            const QList<RecordedText> cells = TextsOf(canvas, row[col]);
            // A cell must be on the row's line and to the right of the cell before it, so the
            // columns' order is checked along with their texts.
            const auto cell = std::find_if(cells.begin(), cells.end(),
                                           [&](const RecordedText &t) { return t.y == y && t.x > x; });
            QVERIFY2(cell != cells.end(), qPrintable(row.join(u' ')));
            x = cell->x;
        }
    }

    const QList<RecordedText> dates = TextsOf(canvas, QStringLiteral("17.12.2026"));
    QCOMPARE(dates.size(), 1);
    const RecordedText title = TextsOf(canvas, QStringLiteral("Notenspiegel")).value(0);
    QCOMPARE(dates[0].y, title.y);
    // TextWidth measures with the font set last, which need not be the heading's. This canvas was
    // made without linePoints, so all fonts measure alike and the sum holds.
    QVERIFY(dates[0].x > title.x + canvas.TextWidth(title.text));
}

void tst_NotenspiegelPage::taskAnalysisSection_data()
{
    QTest::addColumn<DeviceCaps>("caps");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("newPages");
    const DeviceCaps letterAt300{300, 300, 50, 50, 2450, 3200};
    QTest::newRow("4 tasks below the summary") << A4At1200 << 200 << 4 << 0;
    QTest::newRow("30 tasks go on on a second page") << A4At1200 << 200 << 30 << 1;
    QTest::newRow("30 tasks on letter at 300 dpi") << letterAt300 << 60 << 30 << 1;
    // The summary leaves no room for the heading and a first task.
    QTest::newRow("a short page: the section starts on the next")
        << DeviceCaps{300, 300, 50, 50, 2450, 1800} << 50 << 1 << 1;
}

void tst_NotenspiegelPage::taskAnalysisSection()
{
    QFETCH(DeviceCaps, caps);
    QFETCH(int, lineHeight);
    QFETCH(int, tasks);
    QFETCH(int, newPages);
    NotenspiegelPage page = SamplePage(GradeCounts({2, 3, 4, 2, 1, 0}));
    page.taskAnalysis = SampleAnalysis(tasks);
    RecordingCanvas canvas(caps, lineHeight);
    DrawNotenspiegelPage(page, canvas);

    // The first page is begun with the document and needs no NewPage, so one call means two pages.
    QCOMPARE(canvas.calls.count(QStringLiteral("NewPage")), newPages);
    const DotRect paper{0, 0, caps.pageWidth, caps.pageHeight};
    for (const RecordedText &text : canvas.texts)
        QVERIFY2(Inside(text.clip, paper) && text.x + canvas.TextWidth(text.text) <= paper.right, qPrintable(text.text));
    for (const RecordedRect &rect : canvas.rects)
        QVERIFY(Inside(rect.rect, paper));

    const QList<RecordedText> heading = TextsOf(canvas, QStringLiteral("Aufgabenanalyse"));
    QCOMPARE(heading.size(), 1);
    // Each page of the table starts with its header row.
    const QList<RecordedText> headers = TextsOf(canvas, QStringLiteral("Lösungsquote"));
    // If the heading is on page 0 and there is one page break, two headers are expected. If the
    // section starts on page 1 after that break, 1 + 1 - 1 = 1 is.
    QCOMPARE(headers.size(), newPages + 1 - heading.front().page);
    for (qsizetype i = 0; i < headers.size(); ++i)
        QCOMPARE(headers[i].page, heading.front().page + i);

    // Every row once, in order, its rate on a bar of the rate's length in its cell.
    std::pair<int, int> last{heading.front().page, heading.front().y};
    for (const TaskRow &row : page.taskAnalysis->rows) {
        const QList<RecordedText> names = TextsOf(canvas, QString::fromStdString(row.name));
        QCOMPARE(names.size(), 1);
        // Pairs compare the page first and y second, so a row at the top of page 1 still comes
        // after one at the foot of page 0.
        const std::pair<int, int> at{names.front().page, names.front().y};
        QVERIFY2(at > last, row.name.c_str());
        last = at;
        const QString rate = row.rate ? QString::fromStdString(*row.rate) + QStringLiteral(" %") : QStringLiteral("-");
        const QList<RecordedText> rates = TextsOf(canvas, rate);
        // Two texts on the page may read the same, so the rate is taken from the line that carries
        // the row's name.
        const auto drawn = std::find_if(rates.begin(), rates.end(), [&](const RecordedText &t) {
            return t.page == names.front().page && t.y == names.front().y;
        });
        QVERIFY2(drawn != rates.end(), qPrintable(rate));
        QList<RecordedRect> bars;
        // There is no direct link between a bar and its row. A bar is taken to be a rectangle
        // without outline that spans the text's line and starts less than 100 dots left of the
        // rate's clip.
        for (const RecordedRect &rect : canvas.rects) {
            // The bar starts a dot inside the cell, left of the text's clip.
            if (!rect.pen && rect.page == drawn->page && rect.rect.top < drawn->y && rect.rect.bottom > drawn->y
                && rect.rect.left < drawn->clip.left && rect.rect.left > drawn->clip.left - 100)
                bars << rect;
        }
        // A row without a rate must have no bar at all, and there is no length to check.
        if (!row.rateTenths) {
            QVERIFY(bars.isEmpty());
            continue;
        }
        // A rate of 0 still counts as a bar: the first task has 0 tenths, and its rectangle is
        // expected with a width of 0.
        QCOMPARE(bars.size(), 1);
        // The clip is the cell less its margins; the full bar would fill the cell but for a dot each side.
        const int full = drawn->clip.right - drawn->clip.left + 2 * (drawn->clip.left - bars.front().rect.left);
        // Adding 500 before dividing rounds to the nearest dot. For a full width of 900 dots, 694
        // tenths give 625100 / 1000 = 625, where the exact length is 624.6.
        QCOMPARE(bars.front().rect.right - bars.front().rect.left, (full * *row.rateTenths + 500) / 1000);
    }
    const RecordedText notice = TextsOf(canvas, QStringLiteral("Hinweis: ") + QString::fromStdString(*page.taskAnalysis->notice)).value(0);
    // A notice that was not found would be a record at page 0, y 0, which cannot come after the
    // last row, so this also proves that it was drawn in one piece.
    QVERIFY(std::pair(notice.page, notice.y) > last);
}

void tst_NotenspiegelPage::printConfirmsAfterTheDocument_data()
{
    QTest::addColumn<DeviceCaps>("caps");
    QTest::addColumn<QString>("error");
    QTest::newRow("printed") << A4At1200 << QString();
    // A horizontal resolution of INT_MAX overflows the page's arithmetic, which has to end in the
    // error's text and an aborted document.
    QTest::newRow("resolution overflows") << DeviceCaps{INT_MAX, 1200, 0, 0, 9587, 13699}
                                          << QString::fromUtf8(IntegerOverflowText);
}

void tst_NotenspiegelPage::printConfirmsAfterTheDocument()
{
    QFETCH(DeviceCaps, caps);
    QFETCH(QString, error);
    RecordingCanvas canvas(caps);
    // The confirmation is added to the canvas's own list of calls, so one list shows whether it
    // came before or after EndDoc. ErrorOf gives an empty text when nothing was thrown.
    QCOMPARE(ErrorOf([&] {
                 PrintNotenspiegel(SamplePage(GradeCounts({1, 2})), canvas, [&](const std::string &text) {
                     canvas.calls << QString::fromStdString(text);
                 });
             }),
             error);
    // Caps is recorded too, so this also means that the printer's measures are not asked for
    // before the document has begun.
    QCOMPARE(canvas.calls.first(), QStringLiteral("BeginDoc"));
    if (error.isEmpty())
        QCOMPARE(canvas.calls.mid(canvas.calls.size() - 2), (QStringList{"EndDoc", PrintedText}));
    else
        QCOMPARE(canvas.calls.last(), QStringLiteral("AbortDoc"));
}

void tst_NotenspiegelPage::pdfHoldsThePage()
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Notenspiegel.pdf"));
    const NotenspiegelPage page = SamplePage(GradeCounts({2, 13, 4, 2, 1, 0}));
    SaveNotenspiegelPdf(page, pdf);

    QProcess pdftotext;
    // "-layout" keeps the texts of one printed line on one line of output, which the row patterns
    // below depend on; "-" sends the result to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false if the program could not be started, so a missing pdftotext fails here and not
    // with an empty text later on.
    QVERIFY(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QStringList expected{QStringLiteral("Notenspiegel"), QStringLiteral("17.12.2026"), page.keyLine,
                         QStringLiteral("Hinweis: ") + page.notice};
    for (const SummaryItem &item : page.summary)
        expected << QString::fromStdString(item.label) << QString::fromStdString(item.value);
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in:\n") + text));
    // The key's table a row a line: grade, "Von", "Bis", count.
    QStringList rows{QStringLiteral("Note +Von +Bis +Anzahl")};
    for (qsizetype i = 0; i < page.counts.size(); ++i)
        rows << QStringList{QRegularExpression::escape(page.counts[i].label), page.bounds[i].from, page.bounds[i].to,
                            QString::number(page.counts[i].count)}
                    .join(QStringLiteral(" +"));
    for (const QString &row : rows) {
        // Other text may follow a row on the same line, so a space is accepted after the count as
        // well as a line end. Either one keeps a count of 1 from matching the start of 13.
        const QRegularExpression line(QStringLiteral("(^|\n) *") + row + QStringLiteral("( |\n)"));
        QVERIFY2(line.match(text).hasMatch(), qPrintable(line.pattern() + QStringLiteral(" in:\n") + text));
    }
}

void tst_NotenspiegelPage::pdfHoldsTheTaskAnalysis()
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Notenspiegel.pdf"));
    NotenspiegelPage page = SamplePage(GradeCounts({2, 13, 4, 2, 1, 0}));
    // Thirty tasks do not fit below the summary, so the file gets a second page.
    page.taskAnalysis = SampleAnalysis(30);
    SaveNotenspiegelPdf(page, pdf);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // pdftotext ends every page with a form feed.
    QCOMPARE(text.count(u'\f'), 2);
    QVERIFY(text.section(u'\f', 0, 0).contains(QStringLiteral("Notenspiegel")));
    QVERIFY(text.contains(QStringLiteral("Aufgabenanalyse")));
    for (const TaskRow &row : page.taskAnalysis->rows) {
        QStringList fields;
        for (const std::string &field : TaskRowFields(row))
            fields << QRegularExpression::escape(QString::fromStdString(field));
        // The expected cells come from TaskRowFields and are escaped, as they are data and not
        // patterns. Unlike in the key's table, only spaces may follow the last cell, so a row has
        // its line to itself.
        const QRegularExpression line(QStringLiteral("(^|\n) *") + fields.join(QStringLiteral(" +")) + QStringLiteral(" *\n"));
        QVERIFY2(line.match(text).hasMatch(), qPrintable(line.pattern() + QStringLiteral(" in:\n") + text));
    }
}

void tst_NotenspiegelPage::pdfNotWritable()
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fehlt/Notenspiegel.pdf"));
    QFile probe(pdf);
    // Opening a file for writing creates the file but not its missing folder, so this fails and
    // leaves the system's own wording in errorString() for the comparison below.
    QVERIFY(!probe.open(QIODevice::WriteOnly | QIODevice::Append));
    QCOMPARE(ErrorOf([&] { SaveNotenspiegelPdf(SamplePage(GradeCounts({1})), pdf); }),
             PdfNotWrittenText(pdf, probe.errorString()));
    QVERIFY(!QFile::exists(pdf));
}

void tst_NotenspiegelPage::pdfRemovedWhenDrawingFails_data()
{
    QTest::addColumn<bool>("existed");
    QTest::newRow("new file removed") << false;
    QTest::newRow("existing file kept") << true;
}

void tst_NotenspiegelPage::pdfRemovedWhenDrawingFails()
{
    QFETCH(bool, existed);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Notenspiegel.pdf"));
    // The file is left empty and is closed when the block ends, before the export runs. Only its
    // existence is compared afterwards, not its content.
    if (existed) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(ErrorOf([&] {
                 // The drawing throws at once. The error must come through unchanged, and the file
                 // may be deleted only if it was not there before the call.
                 SavePagePdf([](PrintCanvas &) { throw EngineError(IntegerOverflowText); }, pdf);
             }),
             QString::fromUtf8(IntegerOverflowText));
    QCOMPARE(QFile::exists(pdf), existed);
}

// Supplies main() with the application object that the widget and the fonts need. The .moc file is
// included because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_NotenspiegelPage)
#include "tst_notenspiegel_page.moc"
