#include "app_hint.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QWidget>

namespace zensurex {
namespace {

QString LongPart(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace

QString HintOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->toolTip().isEmpty())
            return w->toolTip();
    }
    return {};
}

ApplicationHint::ApplicationHint(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

ApplicationHint::~ApplicationHint()
{
    qApp->removeEventFilter(this);
}

bool ApplicationHint::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::StatusTip:
        // Menus announce their highlighted item this way; other status
        // tips would only reach a window's own status bar.
        if (qobject_cast<QMenu *>(watched) || qobject_cast<QMenuBar *>(watched))
            setHint(LongPart(static_cast<QStatusTipEvent *>(event)->tip()));
        return true;
    case QEvent::Enter:
        // Enter events run from the outermost widget entered to the
        // innermost, so the last one names the widget under the pointer.
        if (auto *widget = qobject_cast<QWidget *>(watched))
            pointTo(widget);
        break;
    case QEvent::Leave:
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget == pointer_)
            pointTo(widget->isWindow() ? nullptr : widget->parentWidget());
        break;
    case QEvent::Hide:
        if (qobject_cast<QMenu *>(watched))
            setHint({});
        break;
    default:
        break;
    }
    return false;
}

void ApplicationHint::pointTo(QWidget *widget)
{
    pointer_ = widget;
    setHint(widget ? LongPart(HintOf(widget)) : QString());
}

void ApplicationHint::setHint(const QString &hint)
{
    if (hint == hint_)
        return;
    hint_ = hint;
    emit hintChanged();
}

} // namespace zensurex
