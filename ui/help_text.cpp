/*
 * Fills a help memo on its first show event, through an event filter that is the memo's child and
 * removes itself afterwards.
 */
#include "help_text.h"

#include "appinfo.h"

#include <QEvent>
#include <QFile>
#include <QPlainTextEdit>

namespace zensurex {

namespace {

QString HelpText(const QString &name)
{
    QFile file(QStringLiteral(":/help/%1.txt").arg(name));
    // A missing resource gives an empty page, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("%1"), QString::fromUtf8(appinfo::Website));
}

class HelpTextFiller final : public QObject {
public:
    HelpTextFiller(QPlainTextEdit *memo, const QString &name) : QObject(memo), name_(name)
    {
        memo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Detached first, so that a later show cannot overwrite the user's edits.
            watched->removeEventFilter(this);
            static_cast<QPlainTextEdit *>(watched)->setPlainText(HelpText(name_));
            // Deferred, as this object's own method is still running.
            deleteLater();
        }
        return false;
    }

private:
    QString name_;
};

} // namespace

void FillHelpTextWhenShown(QPlainTextEdit *memo, const QString &name)
{
    new HelpTextFiller(memo, name);
}

} // namespace zensurex
