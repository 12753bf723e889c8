// NotenspiegelWindow grades a whole class by the key the main window
// announces: the teacher types or pastes names and points, and sees every
// grade, the Notenspiegel with its bar chart and the summary at once; a new
// calculation or an edited result cell regrades. With tasks, the points are
// typed per task and the tasks are analysed with every regrade. The list is
// a document: opened from and saved to CSV files only; every change of it
// can be undone and redone, from the keys or the list's context menu.
#pragma once

#include "calculated_key.h"
#include "class_list_model.h"
#include "notenspiegel_page.h"
#include "notenspiegel_store.h"
#include "ui_notenspiegel.h"

#include <QMenu>
#include <QWidget>

#include <optional>

namespace zensurex {

class TaskAnalysisView;

class NotenspiegelWindow : public QWidget, public Ui::NotenspiegelWindow {
    Q_OBJECT

public:
    // A window of its own that stays with the owner and opens beside it.
    explicit NotenspiegelWindow(QWidget &owner);
    ~NotenspiegelWindow() override;

    // Shows the window and brings it to the front: the first time at its
    // stored place, else beside the owner.
    void ShowBeside();

    ClassListModel &ClassList() { return classList_; }
    // Replaces the list, one step of its history; the window then holds
    // what the file holds, unmodified.
    void SetList(const zensurex::ClassList &list);
    // A test's class as opened: the list with no history, its title and
    // its notice rule.
    void ShowTest(const zensurex::ClassList &list, const QString &title, NoticeRule rule);
    QString Title() const;
    NoticeRule CurrentNoticeRule() const { return place_.noticeRule; }
    // Writes the pasted lines from the current row on, as many as there are;
    // with tasks, a block of points from the current task on. Asks first
    // when names in the list would be replaced.
    void PasteText(const QString &text);
    void ClearSelectedCells();
    // A step of the list's history back or forth; an open cell editor is taken first.
    void Undo();
    void Redo();

    // Sets the test's tasks with the task dialog.
    void EditTasks();
    // The tasks' analysis after the last regrade; none without tasks or key.
    const std::optional<TaskAnalysis> &Analysis() const { return analysis_; }
    // Every graded student's task points, total and grade, for a result slip.
    std::vector<StudentTaskResult> StudentResults() const;

    // The page as it prints: title, key, counts and summary, no names.
    NotenspiegelPage Page() const;
    // The summary block as copied: "Notenspiegel", a line per grade, the
    // summary; with tasks, an empty line and the tasks' analysis.
    QStringList SummaryLines() const;

    // The list as a document (notenspiegel_files.cpp). OpenList asks for
    // the columns of another program's export; SaveList asks for the file,
    // false when the user cancelled the dialog.
    void OpenList();
    bool SaveList();
    // Copying, printing and the PDF file (notenspiegel_output.cpp).
    void CopySummary();
    void CopyList();
    void Print();
    void SavePdf();
    // "Rückmeldungen…": a slip for every graded student, printed or as PDF.
    void ShowResultSlips();

    // F1 and "Hilfe": the page on what the window shows.
    void RequestHelp();

signals:
    // The help page of that resource text's name is wanted ("notenspiegel").
    void helpRequested(const QString &page);

public slots:
    // Grades the list by this key from now on.
    void SetKey(const CalculatedKey &key);
    void Regrade();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The notice changes, the grades do not.
    void SetNoticeRule(int index);
    void ScheduleRegrade();
    void ShowResults();
    // The notice on the tasks' maxima and the analysis tab.
    void ShowTaskState();
    // True when nothing is replaced or the user agrees.
    bool MayReplaceNames(const QList<ReplacedName> &replaced);
    void TakeOpenEditor();
    void ShowListMenu(const QContextMenuEvent &event);
    void ShowSummary(const std::vector<SummaryItem> &summary);
    // Asks before unsaved changes are dropped; false when the user cancels.
    bool MaySetAside();

    QWidget &owner_;
    ClassListModel classList_;
    NotenspiegelPlace place_;
    bool placed_ = false;
    QString fileName_;   // the file the list came from or went to
    bool regradeScheduled_ = false;
    std::optional<CalculatedKey> key_;
    ClassResults results_;
    std::optional<TaskAnalysis> analysis_;
    TaskAnalysisView *taskAnalysisView_;   // on the tab "Aufgabenanalyse"
    QMenu *listMenu_;   // the list's context menu; its actions' keys work in the list too
};

} // namespace zensurex
