// The drawing half of a print canvas, done with a QPainter on any paint
// device. Subclasses say which device and how a document begins and ends.
#pragma once

#include <QPainter>

#include "print_canvas.h"

namespace zensurex {

class PainterCanvas : public PrintCanvas {
public:
    // A printer or a PDF goes on to its next page; a device without pages,
    // such as a widget or an image, raises its error.
    void NewPage() final;
    void SetFont(const QFont &face, const QColor &color, int points) final;
    int TextHeight(const QString &text) final;
    int TextWidth(const QString &text) final;
    void SetPenColor(const QColor &color) final;
    void SetPenSolid() final;
    void SetPenClear() final;
    void SetBrushColor(const QColor &color) final;
    void SetBrushClear() final;
    void Rectangle(const DotRect &rect) final;
    void TextRect(const DotRect &clip, int x, int y, const QString &text) final;

protected:
    // Raises the begin-document error when the painter cannot start.
    void BeginPainting(QPaintDevice &device);
    // Raises the end-document error when the device reports a failure.
    void EndPainting();
    void StopPainting() noexcept;

private:
    QPainter painter_;
    QColor textColor_;
    QColor penColor_;
    bool penSolid_ = true;
    QColor brushColor_ = Qt::white;
    bool brushSolid_ = true;
};

} // namespace zensurex
