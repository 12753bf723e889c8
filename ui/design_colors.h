// The one place where the forms' fixed text colours meet the desktop's
// palette: navy and black texts keep their colour on a light palette and
// take the palette's link or text colour on a dark one, so that a dark
// desktop theme still gives a readable window; the paper keeps the light
// colours.
#pragma once

class QColor;
class QPalette;
class QWidget;

namespace zensurex {

// Whether the palette draws light text on a dark window.
bool IsDarkPalette(const QPalette &palette);

// The palette a printout draws with. Paper is white: a dark palette gives
// way to the style's own light one, a light palette is kept.
QPalette PaperPalette(const QWidget &widget);

// The background of a cell the user has to mend: the palette's base tinted
// red, light on a light palette and dark on a dark one, so that the
// palette's text reads on it and it never looks like the selection.
QColor ProblemBackground(const QPalette &palette);

// Colours the text of every widget below root that carries the form
// property "designTextColor", now and again whenever the application's
// palette changes.
void FollowSystemPalette(QWidget *root);

} // namespace zensurex
