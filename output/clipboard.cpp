#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zensurex {

void SystemClipboard::SetText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

void SystemClipboard::SetImage(const QImage &image) { QGuiApplication::clipboard()->setImage(image); }

} // namespace zensurex
