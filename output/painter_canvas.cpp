/*
 * Keeps pen, brush and text colour as its own state and hands them to the QPainter only when
 * something is drawn. The font goes to the painter at once, because the text measurements read it
 * from there. A subclass calls BeginPainting before measuring or drawing, then EndPainting, or
 * StopPainting to drop out without an error.
 */
#include "painter_canvas.h"

#include <algorithm>

#include <QPagedPaintDevice>

#include "engine_error.h"

#include <QPagedPaintDevice>

namespace zensurex {

namespace {

// QRect takes a width, so left 10 and right 15 cover the dots 10 to 14.
QRect ToQRect(const DotRect &r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

bool IsEmpty(const DotRect &r) { return r.right <= r.left || r.bottom <= r.top; }

} // namespace

void PainterCanvas::BeginPainting(QPaintDevice &device)
{
    if (!painter_.begin(&device))
        throw EngineError(BeginDocFailedText);
}

void PainterCanvas::EndPainting()
{
    if (!painter_.end())
        throw EngineError(EndDocFailedText);
}

void PainterCanvas::StopPainting() noexcept
{
    // Does nothing when no painting was begun or it has already ended.
    if (painter_.isActive())
        painter_.end();
}

void PainterCanvas::NewPage()
{
    auto *paged = dynamic_cast<QPagedPaintDevice *>(painter_.device());
    if (paged == nullptr || !paged->newPage())
        throw EngineError(NewPageFailedText);
}

void PainterCanvas::SetFont(const QFont &face, const QColor &color, int points)
{
    QFont font = face;
    // Qt refuses sizes below one point; a tiny print size ends here.
    font.setPointSize(std::max(points, 1));
    painter_.setFont(font);
    textColor_ = color;
}

int PainterCanvas::TextHeight(const QString &text)
{
    return painter_.fontMetrics().size(Qt::TextSingleLine, text).height();
}

int PainterCanvas::TextWidth(const QString &text)
{
    return painter_.fontMetrics().horizontalAdvance(text);
}

void PainterCanvas::SetPenColor(const QColor &color) { penColor_ = color; }

void PainterCanvas::SetPenSolid() { penSolid_ = true; }

void PainterCanvas::SetPenClear() { penSolid_ = false; }

void PainterCanvas::SetBrushColor(const QColor &color)
{
    brushColor_ = color;
    brushSolid_ = true;
}

void PainterCanvas::SetBrushClear() { brushSolid_ = false; }

void PainterCanvas::Rectangle(const DotRect &rect)
{
    if (IsEmpty(rect))
        return;
    // Without an outline the fill covers the whole rectangle, with no dot taken off.
    if (!penSolid_) {
        if (brushSolid_)
            painter_.fillRect(ToQRect(rect), brushColor_);
        return;
    }
    // A one-dot pen outlines a QRect one dot beyond its right and bottom
    // edges, so the QRect is one dot smaller than the exclusive rectangle.
    painter_.setPen(QPen(penColor_, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(brushSolid_ ? QBrush(brushColor_) : QBrush(Qt::NoBrush));
    // Left 10 and right 20 give a width of 9, whose outline runs from dot 10 to dot 19.
    painter_.drawRect(QRect(rect.left, rect.top, rect.right - rect.left - 1,
                            rect.bottom - rect.top - 1));
}

void PainterCanvas::TextRect(const DotRect &clip, int x, int y, const QString &text)
{
    if (IsEmpty(clip))
        return;
    if (brushSolid_)
        painter_.fillRect(ToQRect(clip), brushColor_);
    // Keeps the clip from cutting off later drawing.
    painter_.save();
    painter_.setClipRect(ToQRect(clip));
    painter_.setPen(textColor_);
    // drawText expects the baseline, so the ascent is added to the top y.
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), text);
    painter_.restore();
}

} // namespace zensurex
