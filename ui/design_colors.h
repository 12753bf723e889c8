// The one place where the forms' fixed text colours meet the desktop's
// palette: navy and black texts keep their colour on a light palette and
// take the palette's link or text colour on a dark one, so that a dark
// desktop theme still gives a readable window.
#pragma once

class QPalette;
class QWidget;

namespace zensurex {

// Whether the palette draws light text on a dark window.
bool IsDarkPalette(const QPalette &palette);

// Colours the text of every widget below root that carries the form
// property "designTextColor", now and again whenever the application's
// palette changes.
void FollowSystemPalette(QWidget *root);

} // namespace zensurex
