// The QPainter drawing behind the printer canvas, checked dot by dot on an
// image: exclusive right and bottom edges, fills, clipped text.
#include <QtTest>

#include "engine_error.h"
#include "painter_canvas.h"

using namespace zensurex;

namespace {

// Magenta is neither the pen nor the brush colour, so a dot that was never drawn on cannot pass
// for a drawn one.
const QColor Background(Qt::magenta);
const QColor Pen(0x33, 0x33, 0x33);
const QColor Brush(Qt::yellow);

// Lets PainterCanvas paint into an image in memory. The document calls only start, end or stop the
// painting on that image, and At() reads single dots back afterwards.
class ImageCanvas final : public PainterCanvas {
public:
    explicit ImageCanvas(QSize size = {60, 60}) : image(size, QImage::Format_RGB32)
    {
        // A new QImage holds undefined dots, so it is filled before the tests compare with
        // Background. On the null image of an empty size this does nothing.
        image.fill(Background);
    }

    DeviceCaps Caps() override { return {96, 96, 0, 0}; }
    void BeginDoc() override { BeginPainting(image); }
    void EndDoc() override { EndPainting(); }
    void AbortDoc() noexcept override { StopPainting(); }

    QColor At(int x, int y) const { return image.pixelColor(x, y); }

    QImage image;
};

} // namespace

class tst_PainterCanvas : public QObject {
    Q_OBJECT

private slots:
    void rectangleCoversExclusiveEdges_data();
    void rectangleCoversExclusiveEdges();
    void textIsClippedAndTransparent();
    void deviceThatCannotBeginRaisesTheError();
    void deviceWithoutPagesRaisesTheNewPageError();
};

void tst_PainterCanvas::rectangleCoversExclusiveEdges_data()
{
    QTest::addColumn<bool>("pen");
    QTest::addColumn<bool>("brush");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::newRow("outlined cell") << true << true << 30 << 35;
    QTest::newRow("cell without lines") << false << true << 30 << 35;
    QTest::newRow("outline only") << true << false << 30 << 35;
    // From 10 to 12 and from 20 to 22 leaves the dots 10 and 11 by 20 and 21. All four lie on the
    // edge, so the pen covers everything although a brush is set.
    QTest::newRow("two dots, no interior") << true << true << 12 << 22;
    QTest::newRow("one dot wide") << true << true << 11 << 35;
    QTest::newRow("one dot wide, no lines") << false << true << 11 << 35;
}

// Draws one rectangle and works out the expected colour of each dot in a window that reaches at
// least five dots beyond it, so a line drawn one dot too far out is noticed too.
void tst_PainterCanvas::rectangleCoversExclusiveEdges()
{
    QFETCH(bool, pen);
    QFETCH(bool, brush);
    QFETCH(int, right);
    QFETCH(int, bottom);
    const DotRect rect{10, 20, right, bottom};

    ImageCanvas canvas;
    canvas.BeginDoc();
    canvas.SetPenColor(Pen);
    pen ? canvas.SetPenSolid() : canvas.SetPenClear();
    canvas.SetBrushColor(Brush);
    if (!brush)
        canvas.SetBrushClear();
    canvas.Rectangle(rect);
    canvas.EndDoc();

    for (int y = 15; y < 45; ++y) {
        for (int x = 5; x < 40; ++x) {
            const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            // The right and bottom edges are exclusive: with right at 30 the last column is 29.
            // With right at 11 the only column, 10, is both first and last, so each of its dots is
            // an edge.
            const bool edge = inside && (x == rect.left || x == rect.right - 1 || y == rect.top
                                         || y == rect.bottom - 1);
            QColor expected = Background;
            // Without a pen an edge dot falls through to the brush, because the fill must then
            // reach the outermost dots.
            if (edge && pen)
                expected = Pen;
            else if (inside && brush)
                expected = Brush;
            QVERIFY2(canvas.At(x, y) == expected, qPrintable(QStringLiteral("dot %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_PainterCanvas::textIsClippedAndTransparent()
{
    const DotRect clip{10, 10, 30, 25};
    ImageCanvas canvas;
    canvas.BeginDoc();
    QFont font;
    font.setBold(true);
    canvas.SetFont(font, Qt::black, 30);
    canvas.SetBrushClear();
    // The text starts at 5,5, above and to the left of the clip, and is wider than the clip, so
    // unclipped drawing would leave ink outside.
    canvas.TextRect(clip, 5, 5, QStringLiteral("WWWWWW"));
    canvas.EndDoc();

    bool inked = false;
    for (int y = 0; y < canvas.image.height(); ++y) {
        for (int x = 0; x < canvas.image.width(); ++x) {
            const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            if (!inside)
                QVERIFY2(canvas.At(x, y) == Background, qPrintable(QStringLiteral("dot %1,%2").arg(x).arg(y)));
            else if (canvas.At(x, y) != Background)
                inked = true;
        }
    }
    // Without this the test would also pass if no text were drawn at all.
    QVERIFY(inked);
}

void tst_PainterCanvas::deviceThatCannotBeginRaisesTheError()
{
    // A failed start must not end in the confirmation of a printout.
    ImageCanvas canvas{QSize()};
    QString error;
    try {
        canvas.BeginDoc();
    } catch (const EngineError &e) {
        error = QString::fromUtf8(e.what());
    }
    QCOMPARE(error, QString::fromUtf8(BeginDocFailedText));
}

void tst_PainterCanvas::deviceWithoutPagesRaisesTheNewPageError()
{
    // An image has one page: a second must not be drawn over the first.
    ImageCanvas canvas;
    canvas.BeginDoc();
    QString error;
    try {
        canvas.NewPage();
    } catch (const EngineError &e) {
        error = QString::fromUtf8(e.what());
    }
    // The painting is still active after the failed NewPage and is ended before the image goes out
    // of scope.
    canvas.EndDoc();
    QCOMPARE(error, QString::fromUtf8(NewPageFailedText));
}

// Fonts and text drawing need a GUI application object, which this main creates before the tests
// run.
QTEST_MAIN(tst_PainterCanvas)
#include "tst_painter_canvas.moc"
