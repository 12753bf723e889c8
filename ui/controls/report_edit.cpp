/*
 * Joins the whole list into the control's text on each change while visible; when hidden, changes
 * only mark the text stale, and the next show rebuilds it once.
 */
#include "report_edit.h"

namespace zensurex {

ReportEdit::ReportEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void ReportEdit::clearLines()
{
    lines_.clear();
    refreshText();
}

void ReportEdit::appendLine(const QString &line)
{
    lines_ << line;
    refreshText();
}

void ReportEdit::refreshText()
{
    if (isVisible())
        setPlainText(lines_.join(u'\n'));
    else
        textStale_ = true;
}

void ReportEdit::showEvent(QShowEvent *event)
{
    if (textStale_) {
        textStale_ = false;
        setPlainText(lines_.join(u'\n'));
    }
    QPlainTextEdit::showEvent(event);
}

} // namespace zensurex
