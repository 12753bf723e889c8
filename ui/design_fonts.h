// The one place where the forms' fonts become real fonts: the Windows faces
// they name map to free Debian faces, and their sizes, pixel heights at
// 96 pixels per inch, become Qt pixel sizes or whole points.
#pragma once

class QFont;
class QWidget;

namespace zensurex {

// Registers the substitute faces; once, after the application object exists.
void InstallFontSubstitutes();

// Gives every widget below root (root included) that carries the form
// property "pixelHeight" a font of that character height in pixels.
void ApplyDesignFontSizes(QWidget *root);

// A character height in pixels as whole points at 96 pixels per inch,
// rounded half away from zero: 13 px give 10 pt, 11 px give 8 pt.
int PixelsToPoints(int pixels);

// The size of a font in whole points, as printing reads it.
int FontPointSize(const QFont &font);

} // namespace zensurex
