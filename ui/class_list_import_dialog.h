// ClassListImportDialog: for another program's export, the teacher says
// which columns hold the name, a second name and the points, and sees the
// file's first records with those columns marked.
#pragma once

#include "class_list_columns.h"
#include "ui_class_list_import_dialog.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace zensurex {

class ColumnPreviewModel;

class ClassListImportDialog : public QDialog, public Ui::ClassListImportDialog {
    Q_OBJECT

public:
    // The choice must fit the records (ChoiceFits).
    ClassListImportDialog(const CsvRecords &records, const ColumnChoice &preselected,
                          QWidget *parent = nullptr);
    ~ClassListImportDialog() override;

    // As the boxes stand; OK is enabled only while it fits the file.
    ColumnChoice Choice() const;

private:
    // The columns' titles follow the header box: its text or "Spalte N".
    void ShowTitles();
    void ShowChoice();
    QString Title(int column) const;

    CsvRecords records_;   // the filled ones
    int columns_ = 0;
    std::unique_ptr<ColumnPreviewModel> preview_;
};

// Asks through ShowDialog; nullopt when the teacher cancelled.
std::optional<ColumnChoice> AskColumns(QWidget *parent, const CsvRecords &records,
                                       const ColumnChoice &preselected);

} // namespace zensurex
