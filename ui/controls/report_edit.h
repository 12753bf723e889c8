// txtPrint: the hidden text control holding the report of the last
// calculation, line by line. An empty report has no lines at all, unlike
// a report of one empty line.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace zensurex {

class TReportEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TReportEdit(QWidget *parent = nullptr);

    QStringList lines() const { return lines_; }
    void clearLines();
    void appendLine(const QString &line);

private:
    QStringList lines_;
};

} // namespace zensurex
