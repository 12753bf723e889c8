// The application hint: the hint of the control under the mouse pointer
// (its tool tip, or the nearest enclosing control's within the same
// window), or of the highlighted menu item (its status tip); empty
// otherwise and right after a menu closes. One filter on the application
// object keeps it current for every window of the program, and swallows
// Qt's own status tips so that no window writes them anywhere itself.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace zensurex {

class ApplicationHint : public QObject {
    Q_OBJECT

public:
    explicit ApplicationHint(QObject *parent = nullptr);
    ~ApplicationHint() override;

    QString hint() const { return hint_; }

signals:
    void hintChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHint(const QString &hint);
    void pointTo(QWidget *widget);

    QPointer<QWidget> pointer_;
    QString hint_;
};

// The hint a widget shows: its own tool tip, or that of the nearest
// enclosing widget with one, up to its window.
QString HintOf(const QWidget *widget);

} // namespace zensurex
