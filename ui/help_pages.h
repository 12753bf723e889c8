// The help pages of the features that came after the first three: each a
// text from the resources in a page like theirs, before "Update".
#pragma once

class QPlainTextEdit;
class QString;
class QTabWidget;

namespace zensurex {

// Adds the pages at index before, their texts in the font of like and
// filled when first shown.
void AddFeatureHelpPages(QTabWidget &pages, const QPlainTextEdit &like, int before);

// Brings the page of the resource text name ("notenspiegel") to the front;
// false when there is none.
bool ShowHelpPage(QTabWidget &pages, const QString &name);

} // namespace zensurex
