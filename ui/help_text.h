// The help pages' texts live in the resources (ui/help) and fill their
// text control the first time it is shown, so that the start lays out
// no text that is not on screen.
#pragma once

class QPlainTextEdit;
class QString;

namespace zensurex {

// Fills the control with ":/help/<name>.txt" when it is first shown;
// "%1" in the text stands for the maker's website. Later edits by the
// user stay until the program ends.
void FillHelpTextWhenShown(QPlainTextEdit *memo, const QString &name);

} // namespace zensurex
