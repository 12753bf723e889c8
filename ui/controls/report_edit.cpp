#include "report_edit.h"

#include <QTextCursor>

namespace zensurex {

TReportEdit::TReportEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TReportEdit::clearLines()
{
    lines_.clear();
    clear();
}

void TReportEdit::appendLine(const QString &line)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!lines_.isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    lines_ << line;
}

} // namespace zensurex
