// The one place where the forms' fonts become real fonts: the Windows faces
// they name map to free Debian faces, and their sizes, pixel heights at
// 96 pixels per inch, become Qt pixel sizes or whole points.
#pragma once

#include <QObject>

class QFont;
class QWidget;

namespace zensurex {

// Registers the substitute faces; once, after the application object exists.
void InstallFontSubstitutes();

// While it lives, gives every widget that the form gives the property
// "pixelHeight" a font of that character height in pixels, at once: the form
// sets a widget's properties before it makes the widget's children, so the
// font is not sent again through a whole tree of widgets made before it.
class DesignFontSizes final : public QObject {
public:
    DesignFontSizes();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// A character height in pixels as whole points at 96 pixels per inch,
// rounded half away from zero: 13 px give 10 pt, 11 px give 8 pt.
int PixelsToPoints(int pixels);

// The size of a font in whole points, as printing reads it.
int FontPointSize(const QFont &font);

} // namespace zensurex
