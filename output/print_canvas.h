// The surface a printout is drawn on: the default printer in the program,
// a recording in the tests. Coordinates are device dots from the top-left
// corner of the printable area.
#pragma once

#include "engine_error.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace zensurex {

inline const char *const NoDefaultPrinterText = "Zur Zeit ist kein Standard-Drucker gewählt";
inline const char *const BeginDocFailedText = "Der Druckauftrag konnte nicht begonnen werden";
inline const char *const EndDocFailedText = "Der Druckauftrag konnte nicht abgeschlossen werden";
inline const char *const NewPageFailedText = "Die nächste Seite konnte nicht begonnen werden";

// Raised by the first use of the printer when there is no default one: the
// one printing error that the Notenspiegel answers with another way out.
class NoDefaultPrinterError : public EngineError {
public:
    NoDefaultPrinterError() : EngineError(NoDefaultPrinterText) {}
};

struct DeviceCaps {
    int dpiX = 0;
    int dpiY = 0;
    // Distance of the printable area from the paper's left and top edges.
    int offsetX = 0;
    int offsetY = 0;
    // Size of the printable area.
    int pageWidth = 0;
    int pageHeight = 0;
};

// Right and bottom are exclusive: the rectangle covers the dots
// left .. right - 1 and top .. bottom - 1.
struct DotRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const DotRect &) const = default;
};

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // The first use of the printer; raises the error when there is none.
    virtual DeviceCaps Caps() = 0;
    virtual void BeginDoc() = 0;
    virtual void EndDoc() = 0;
    // Drops a begun document after an error, so that no half page goes out.
    virtual void AbortDoc() noexcept = 0;
    // Ends the page and goes on on a fresh one; raises the error when the device has no further page.
    virtual void NewPage() = 0;

    virtual void SetFont(const QFont &face, const QColor &color, int points) = 0;
    // Height of one line of text in the current font.
    virtual int TextHeight(const QString &text) = 0;
    // Advance of one line of text in the current font.
    virtual int TextWidth(const QString &text) = 0;

    virtual void SetPenColor(const QColor &color) = 0;
    // A solid pen one dot wide.
    virtual void SetPenSolid() = 0;
    virtual void SetPenClear() = 0;
    // Setting a brush colour also makes the brush solid.
    virtual void SetBrushColor(const QColor &color) = 0;
    virtual void SetBrushClear() = 0;

    // Outline with the pen, interior filled with the brush.
    virtual void Rectangle(const DotRect &rect) = 0;
    // Text with its top-left corner at (x, y), clipped to clip, on the
    // brush's background when the brush is solid.
    virtual void TextRect(const DotRect &clip, int x, int y, const QString &text) = 0;
};

} // namespace zensurex
