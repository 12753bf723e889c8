// The two copy commands of the window: the report as text, the result
// table as a picture.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "clipboard.h"

class QWidget;

namespace zensurex {

// Every line followed by CR LF, the last one included; no lines, no text.
QString JoinReportLines(const QStringList &lines);
void CopyReportText(const QStringList &lines, Clipboard &clipboard);

// The widget as it is drawn now, at its outer size, frame included.
QImage WidgetPicture(QWidget &widget);
void CopyWidgetPicture(QWidget &widget, Clipboard &clipboard);

} // namespace zensurex
