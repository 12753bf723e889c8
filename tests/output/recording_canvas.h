// A print canvas that records what would be drawn, for checking lengths
// and positions without a printer.
#pragma once

#include <QList>
#include <QStringList>

#include "print_canvas.h"

namespace zensurex {

struct RecordedRect {
    DotRect rect;
    bool pen;           // solid one-dot outline
    QColor penColor;
    bool brush;         // solid fill
    QColor brushColor;
    int page;
};

struct RecordedText {
    DotRect clip;
    int x;
    int y;
    QString text;
    bool brush;
    int page;           // 0 for the first
    int points;         // the font's size when drawn
    bool bold;          // the font's weight when drawn
};

class RecordingCanvas final : public PrintCanvas {
public:
    // With linePoints, a line is lineHeight high at that font size and
    // grows and shrinks with the font, as on paper; without, every font
    // measures alike.
    explicit RecordingCanvas(DeviceCaps caps, int lineHeight = 100, int linePoints = 0)
        : caps_(caps), lineHeight_(lineHeight), linePoints_(linePoints) {}

    DeviceCaps Caps() override { calls << "Caps"; return caps_; }
    void BeginDoc() override { calls << "BeginDoc"; }
    void EndDoc() override { calls << "EndDoc"; }
    void AbortDoc() noexcept override { calls << "AbortDoc"; }
    void NewPage() override
    {
        calls << "NewPage";
        ++page_;
    }

    void SetFont(const QFont &face, const QColor &color, int points) override
    {
        fontFace = face;
        fontColor = color;
        fontPoints = points;
    }
    int TextHeight(const QString &text) override
    {
        measured << text;
        return LineHeight(fontPoints);
    }
    // Half a line height per character, like a narrow proportional font.
    int TextWidth(const QString &text) override { return WidthAt(text, fontPoints); }
    int LineHeight(int points) const { return linePoints_ > 0 ? lineHeight_ * points / linePoints_ : lineHeight_; }
    int WidthAt(const QString &text, int points) const { return int(text.size()) * LineHeight(points) / 2; }
    void SetPenColor(const QColor &color) override { penColor_ = color; }
    void SetPenSolid() override { pen_ = true; }
    void SetPenClear() override { pen_ = false; }
    void SetBrushColor(const QColor &color) override
    {
        brushColor_ = color;
        brush_ = true;
    }
    void SetBrushClear() override { brush_ = false; }
    void Rectangle(const DotRect &rect) override
    {
        rects.append({rect, pen_, penColor_, brush_, brushColor_, page_});
    }
    void TextRect(const DotRect &clip, int x, int y, const QString &text) override
    {
        texts.append({clip, x, y, text, brush_, page_, fontPoints, fontFace.bold()});
    }

    QStringList calls;        // Caps, BeginDoc, NewPage, EndDoc, AbortDoc in order
    QStringList measured;     // texts whose height was asked for
    QFont fontFace;
    QColor fontColor;
    int fontPoints = 0;
    QList<RecordedRect> rects;  // cells column by column, each column's band last
    QList<RecordedText> texts;

private:
    DeviceCaps caps_;
    int lineHeight_;
    int linePoints_;
    bool pen_ = true;
    QColor penColor_ = Qt::black;
    bool brush_ = true;
    QColor brushColor_ = Qt::white;
    int page_ = 0;
};

} // namespace zensurex
