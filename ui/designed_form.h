// A form made from its design (.ui file) with the design values that Qt's
// form builder does not carry: fonts of a pixel height, pictures, and text
// colours that follow the desktop's palette.
#pragma once

#include <functional>

class QWidget;

namespace zensurex {

// Runs setupUi, which makes the form's widgets, giving each its design font
// as it is made; then shows the pictures the form names and makes its
// coloured texts follow the palette.
void BuildDesignedForm(QWidget &form, const std::function<void()> &setupUi);

} // namespace zensurex
