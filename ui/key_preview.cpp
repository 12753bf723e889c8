#include "key_preview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace zensurex {

KeyPreview::KeyPreview(QWidget *window, QList<QAbstractButton *> acceleratorButtons, QAbstractButton *closeButton)
    : QObject(window), window_(window), acceleratorButtons_(std::move(acceleratorButtons)), closeButton_(closeButton)
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::windowIsActive() const
{
    return QApplication::activeWindow() == window_ && !QApplication::activeModalWidget();
}

QAbstractButton *KeyPreview::acceleratorButton(const QKeyEvent *event) const
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(event->key() | Qt::AltModifier);
    for (QAbstractButton *button : acceleratorButtons_) {
        if (button->isEnabled() && button->isVisible() && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    }
    return nullptr;
}

bool KeyPreview::isMenuShortcut(const QKeyEvent *event) const
{
    const QKeySequence pressed(event->keyCombination());
    const QList<QAction *> actions = window_->findChildren<QAction *>();
    return std::any_of(actions.cbegin(), actions.cend(),
                       [&](const QAction *action) { return !action->shortcut().isEmpty() && action->shortcut() == pressed; });
}

bool KeyPreview::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyPress && swallowKey_ != 0 && key->key() == swallowKey_) {
        swallowKey_ = 0;
        return true;
    }
    if (!windowIsActive())
        return false;

    if (event->type() == QEvent::ShortcutOverride) {
        QAbstractButton *button = QApplication::activePopupWidget() ? nullptr : acceleratorButton(key);
        if (button) {
            key->accept();   // no short-cut of the menu bar runs for this key
            swallowKey_ = key->key();
            button->click();
            return true;
        }
        if (isMenuShortcut(key)) {
            key->ignore();   // the focused control does not claim it: the menu item runs
            return true;
        }
        return false;
    }

    // An open menu, or the menu bar in keyboard mode, takes Escape as usual.
    // The bar can keep the focus after its keyboard mode ended, when the
    // control it came from is gone (a cell editor closes as the bar takes
    // the focus); it has no highlighted title then.
    const auto *menuBar = qobject_cast<QMenuBar *>(QApplication::focusWidget());
    if (key->key() != Qt::Key_Escape || qobject_cast<QMenu *>(QApplication::activePopupWidget())
        || (menuBar && menuBar->activeAction()))
        return false;
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    closeButton_->click();
    return true;
}

} // namespace zensurex
