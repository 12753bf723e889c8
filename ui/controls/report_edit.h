// txtPrint: the hidden text control holding the report of the last
// calculation, line by line. An empty report has no lines at all, unlike
// a report of one empty line. The lines are the report; the control's
// text follows them only while it is shown, since laying out text that
// nobody sees took most of a calculation's time.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace zensurex {

class ReportEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ReportEdit(QWidget *parent = nullptr);

    QStringList lines() const { return lines_; }
    void clearLines();
    void appendLine(const QString &line);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshText();

    QStringList lines_;
    bool textStale_ = false;
};

} // namespace zensurex
