// TfrmNotenspiegel, the window that grades a whole class by the key just
// calculated in the main window: the teacher types or pastes names and
// points, and sees every grade, the Notenspiegel with its bar chart and the
// summary at once; a new calculation or an edited result cell regrades.
// The list is a document: opened from and saved to CSV files only.
#pragma once

#include "class_list_csv.h"
#include "class_results.h"
#include "notenspiegel_page.h"
#include "notenspiegel_store.h"
#include "ui_notenspiegel.h"

#include <QWidget>

#include <optional>

namespace zensurex {

class TfrmZensurex;

class TfrmNotenspiegel : public QWidget, public Ui::TfrmNotenspiegel {
    Q_OBJECT

public:
    explicit TfrmNotenspiegel(TfrmZensurex &main);
    ~TfrmNotenspiegel() override;

    // Shows the window and brings it to the front: the first time at its
    // stored place, else beside the main window.
    void ShowBeside();

    // The rows that hold a name or points, as typed, with their grades.
    QList<ClassListRow> Rows() const;
    // Replaces the list; the window then holds what the file holds.
    void SetRows(const std::vector<ScoreLine> &rows);
    // Writes the pasted lines from the current row on, as many as there are.
    void PasteText(const QString &text);
    void ClearSelectedCells();

    // The page as it prints: key, counts and summary, no names.
    NotenspiegelPage Page() const;
    // The summary block as copied: "Notenspiegel", a line per grade, the summary.
    QStringList SummaryLines() const;

    // Commands (notenspiegel_files.cpp, notenspiegel_output.cpp).
    void btnOpenClick();
    void btnSaveClick();
    void btnCopyClick();
    void btnCopyTableClick();
    void btnPrintClick();
    void btnSavePdfClick();

public slots:
    // Grades the list again by the main window's key, once per burst of
    // changes; keeps one empty row at the end to type into.
    void ScheduleRegrade();
    void Regrade();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tblScoresChanged(QTableWidgetItem *item);
    void KeepOneEmptyRowAtEnd();
    void SetCellText(int row, int col, const QString &text);
    void ShowCounts();
    // Asks before unsaved changes are dropped; false when the user cancels.
    bool MaySetAside();
    // Writes the list to the file; false when the user cancelled the dialog.
    bool SaveAs();

    TfrmZensurex &main_;
    NotenspiegelPlace place_;
    bool placed_ = false;
    QString fileName_;   // the file the list came from or went to
    bool regradeScheduled_ = false;
    std::optional<GradeKey> key_;
    ClassResults results_;
};

} // namespace zensurex
