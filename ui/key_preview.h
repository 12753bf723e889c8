// The main window's key preview: one filter on the application object
// that, while the main window is active, lets the Alt accelerators of the
// given buttons win over the menu bar's, lets the window's menu short-cuts
// win over the focused control's own use of the key, and turns Escape,
// even inside a cell editor or an open drop-down list, into a click on the
// close button.
#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace zensurex {

class KeyPreview : public QObject {
    Q_OBJECT

public:
    KeyPreview(QWidget *window, QList<QAbstractButton *> acceleratorButtons, QAbstractButton *closeButton);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool windowIsActive() const;
    QAbstractButton *acceleratorButton(const QKeyEvent *event) const;
    bool isMenuShortcut(const QKeyEvent *event) const;

    QWidget *window_;
    QList<QAbstractButton *> acceleratorButtons_;
    QAbstractButton *closeButton_;
    int swallowKey_ = 0;   // the key press that follows an accelerator taken
};

} // namespace zensurex
