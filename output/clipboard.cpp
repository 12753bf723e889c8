/*
 * Hands text, images and tables to Qt's application clipboard, which is looked up on each call, so
 * a QGuiApplication must exist.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zensurex {

void SystemClipboard::SetText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

void SystemClipboard::SetImage(const QImage &image) { QGuiApplication::clipboard()->setImage(image); }

void SystemClipboard::SetTable(const QString &text, const QString &html)
{
    // One object carries both formats, since a second set call would replace the first.
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);   // takes ownership
}

} // namespace zensurex
