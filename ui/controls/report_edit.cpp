#include "report_edit.h"

namespace zensurex {

TReportEdit::TReportEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TReportEdit::clearLines()
{
    lines_.clear();
    refreshText();
}

void TReportEdit::appendLine(const QString &line)
{
    lines_ << line;
    refreshText();
}

void TReportEdit::refreshText()
{
    if (isVisible())
        setPlainText(lines_.join(u'\n'));
    else
        textStale_ = true;
}

void TReportEdit::showEvent(QShowEvent *event)
{
    if (textStale_) {
        textStale_ = false;
        setPlainText(lines_.join(u'\n'));
    }
    QPlainTextEdit::showEvent(event);
}

} // namespace zensurex
