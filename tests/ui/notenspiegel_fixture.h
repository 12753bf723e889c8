// The fixture of the Notenspiegel's window tests: the window opened from
// the main window, its list read and typed into, files opened through its
// dialogs, and tasks set in the task dialog.
#pragma once

#include "ui_fixture.h"

#include "class_list_import_dialog.h"
#include "notenspiegel.h"
#include "task_dialog.h"

#include <functional>

namespace zensurex {

class NotenspiegelFixture : public UiFixture {
protected:
    // Call from cleanup: nothing of the list may hold up the next test's close.
    void finishWindowTest();

    void calculate(int maxPoints);
    NotenspiegelWindow &open();
    QStringList column(int col) const;
    int listRows() const;
    QModelIndex listCell(int row, int col) const;
    // "Bewertet: 4" ..., the summary's lines as the window shows them.
    QStringList shownSummary() const;
    void type(int row, int col, const QString &text);
    // A file of the test's folder holding the bytes.
    QString fileWith(const QString &name, const QByteArray &bytes);
    // Opens the file with "Öffnen…"; the column dialog, if one comes, gets
    // `act` and then OK, or Abbrechen. The number of column dialogs shown.
    int openFile(const QString &file, const std::function<void(ClassListImportDialog &)> &act = {}, bool ok = true);
    // "Aufgaben…": `act` does what the teacher does in the dialog, then OK.
    void editTasks(const std::function<void(TaskDialog &)> &act);
    // Tasks A1, A2 ... with these maxima, added to a list without tasks.
    void addTasks(const QStringList &maxima);
    QStringList headers() const;

    NotenspiegelWindow *window_ = nullptr;   // the window open() opened
};

} // namespace zensurex
