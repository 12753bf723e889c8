/*
 * Turns report lines into one text, or a widget into an image, and passes the result to the
 * Clipboard given by the caller, so either command works with any implementation.
 */
#include "copy_commands.h"

#include <QPixmap>
#include <QWidget>

namespace zensurex {

QString JoinReportLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void CopyReportText(const QStringList &lines, Clipboard &clipboard)
{
    clipboard.SetText(JoinReportLines(lines));
}

QImage WidgetPicture(QWidget &widget) { return widget.grab(widget.rect()).toImage(); }

void CopyWidgetPicture(QWidget &widget, Clipboard &clipboard)
{
    clipboard.SetImage(WidgetPicture(widget));
}

} // namespace zensurex
