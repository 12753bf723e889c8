// TermWindow: the term overview ("Übersicht") as a document of its own:
// the table of students and assessments (TermModel), its file, the tests
// it links followed as they are saved again, and its menus. The commands
// live in term_window_files.cpp (the file and the linked tests),
// term_window_columns.cpp (columns, categories, names) and
// term_window_output.cpp (print, PDF, copy).
#pragma once

#include "term_model.h"
#include "term_page.h"
#include "ui_term_window.h"

#include <QMainWindow>

#include <string>

namespace zensurex {

class LinkedTests;

class TermWindow : public QMainWindow, public Ui::TermWindow {
    Q_OBJECT

public:
    explicit TermWindow(QWidget *parent = nullptr);
    ~TermWindow() override;

    TermModel &Model() { return model_; }
    const QString &FileName() const { return fileName_; }
    bool IsModified() const { return modified_; }

    // "&Datei" (term_window_files.cpp).
    void NewOverview();
    void OpenOverview();                    // asks for the file
    void OpenFile(const QString &fileName); // a file argument or a drop; asks first when changes are unsaved
    bool Save();                            // false when cancelled or failed
    bool SaveAs();
    // Asks before unsaved changes go: save, discard or cancel. False when
    // the user cancels, or the save did not happen.
    bool MaySetAside();
    // Reads every linked test again and follows those that changed; says
    // which are gone. Runs when a test changes on disk and when the window
    // becomes active.
    void RecheckLinkedTests();

    // "&Bearbeiten" (term_window_columns.cpp).
    void AddTests();
    void AddTyped();
    void AddStudent();
    void EditColumn();
    void RemoveColumn();
    void EditSettings();
    void JoinNames();

    // Output (term_window_output.cpp).
    void Copy();
    void Print();
    void SavePdf();
    // Sheets "Übersicht" (means as numbers, names and marks as text) and "Gewichte".
    void SaveWorkbook();

signals:
    // F1: the help page of that resource text's name is wanted ("uebersicht").
    void helpRequested(const QString &page);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void WireCommands();
    void Refresh();
    void ContentMayHaveChanged();
    // The title, else the file's name; empty for a new overview without one.
    QString ShownName() const;
    void UpdateTitle();
    // Opens without asking; the overview open before stays when it fails.
    void Load(const QString &fileName);
    void TakeAsSaved(const QString &fileName);
    // The linked test's path on disk: relative to the overview's folder.
    QString TestPath(const TermAssessment &assessment) const;
    // The test as the overview keeps it: relative to its folder once it has one.
    std::string LinkOf(const QString &testPath) const;
    void WatchLinkedTests();
    // The assessment of the current cell, or nullopt with a word why not.
    std::optional<int> CurrentAssessment();
    // What the printout and the PDF file show.
    TermPage Page() const;

    TermModel model_;
    LinkedTests *linked_;
    QString fileName_;
    TermOverview saved_;   // as last saved or opened
    bool modified_ = false;
    bool refreshScheduled_ = false;
    bool recheckScheduled_ = false;
    QString pdfFolder_;
};

// A new overview: the written and the other marks, weighed alike.
TermOverview NewTermOverview();

} // namespace zensurex
