/*
 * Keeps the window of a term overview in step with its model. A change in the model queues one
 * Refresh, which compares the overview with saved_ to set the modified mark, then renews the title
 * and the list of watched tests. New, loaded and saved overviews pass through TakeAsSaved, which
 * moves the point of comparison. A changed linked test and a return to the window both queue a
 * recheck through one shared flag.
 */
#include "term_window.h"

#include "design_colors.h"
#include "decimal_separator.h"
#include "guarded.h"
#include "linked_tests.h"
#include "pictures.h"
#include "utf8_text.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>

#include <algorithm>

namespace zensurex {

TermOverview NewTermOverview()
{
    TermOverview overview;
    overview.categories.resize(2);
    overview.categories[0].name = "Schriftlich";
    overview.categories[1].name = "Sonstige Leistungen";
    return overview;
}

TermWindow::TermWindow(QWidget *parent)
    : QMainWindow(parent), model_(LocaleDecimalSeparator()), linked_(new LinkedTests(this))
{
    setupUi(this);
    model_.SetLooks({ProblemBackground(palette()), Picture(QStringLiteral("iml/28")),
                     palette().brush(QPalette::ToolTipBase), palette().brush(QPalette::ToolTipText)});
    tblTerm->setModel(&model_);
    // Sized to the contents once a new table is laid, not on every mark:
    // that would measure every cell of a year group at each keystroke.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        tblTerm->resizeColumnsToContents();
        // The name column is at least 160 wide, even with no names in it: a width of 90 becomes
        // 160, one of 210 stays.
        tblTerm->setColumnWidth(TermModel::NameColumn, std::max(tblTerm->columnWidth(TermModel::NameColumn), 160));
    });
    WireCommands();
    model_.SetOverview(NewTermOverview());
    // Must follow SetOverview, as it copies what the model holds. The fresh overview thus equals
    // saved_ and the window starts unmodified.
    TakeAsSaved({});
}

TermWindow::~TermWindow() = default;

void TermWindow::WireCommands()
{
    Wire(actNew, &QAction::triggered, this, &TermWindow::NewOverview);
    Wire(actOpen, &QAction::triggered, this, &TermWindow::OpenOverview);
    Wire(actSave, &QAction::triggered, this, &TermWindow::Save);
    Wire(actSaveAs, &QAction::triggered, this, &TermWindow::SaveAs);
    Wire(actPrint, &QAction::triggered, this, &TermWindow::Print);
    Wire(actSavePdf, &QAction::triggered, this, &TermWindow::SavePdf);
    Wire(actSaveWorkbook, &QAction::triggered, this, &TermWindow::SaveWorkbook);
    Wire(actClose, &QAction::triggered, this, &QWidget::close);
    Wire(actCopy, &QAction::triggered, this, &TermWindow::Copy);
    Wire(actAddTests, &QAction::triggered, this, &TermWindow::AddTests);
    Wire(actAddTyped, &QAction::triggered, this, &TermWindow::AddTyped);
    Wire(actAddStudent, &QAction::triggered, this, &TermWindow::AddStudent);
    Wire(actEditColumn, &QAction::triggered, this, &TermWindow::EditColumn);
    Wire(actRemoveColumn, &QAction::triggered, this, &TermWindow::RemoveColumn);
    Wire(actSettings, &QAction::triggered, this, &TermWindow::EditSettings);
    Wire(actJoinNames, &QAction::triggered, this, &TermWindow::JoinNames);
    connect(actHelp, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("uebersicht")); });
    // textEdited comes from typing only, not from setText, so the title Refresh puts into the
    // field does not run back into the model.
    connect(edtTitle, &QLineEdit::textEdited, this,
            [this](const QString &title) { model_.SetTitle(title.trimmed().toStdString()); });
    connect(&model_, &TermModel::overviewChanged, this, &TermWindow::ContentMayHaveChanged);
    connect(linked_, &LinkedTests::changed, this,
            [this] { RunOnceQueued(this, recheckScheduled_, [this] { RecheckLinkedTests(); }); });
}

void TermWindow::ContentMayHaveChanged()
{
    // Several changes before the event loop turns again need one Refresh, which then sees the
    // overview as the last of them left it.
    RunOnceQueued(this, refreshScheduled_, [this] { Refresh(); });
}

void TermWindow::Refresh()
{
    const TermOverview &overview = model_.Overview();
    // A new overview asks to be saved only once it holds something.
    const bool worthSaving = !fileName_.isEmpty() || !overview.students.empty() || !overview.assessments.empty();
    // Typing just a title into a new overview changes it against saved_, yet without a file,
    // student or column it does not count as modified.
    modified_ = worthSaving && overview != saved_;
    // The model holds the trimmed title. Comparing the field untrimmed would take away the space
    // just typed after a word and move the cursor.
    if (edtTitle->text().trimmed() != QStringOfUtf8(overview.title))
        edtTitle->setText(QStringOfUtf8(overview.title));
    UpdateTitle();
    // Both the columns and fileName_ decide the paths, and either may have changed since the last
    // call.
    WatchLinkedTests();
}

QString TermWindow::ShownName() const
{
    const QString title = QStringOfUtf8(model_.Overview().title).trimmed();
    return title.isEmpty() && !fileName_.isEmpty() ? QFileInfo(fileName_).completeBaseName() : title;
}

void TermWindow::UpdateTitle()
{
    const QString name = ShownName();
    // Qt shows its modified mark in place of [*], as setWindowModified tells it.
    setWindowTitle(name.isEmpty() ? QStringLiteral("Übersicht[*]") : QStringLiteral("Übersicht – %1[*]").arg(name));
    setWindowModified(modified_);
}

void TermWindow::TakeAsSaved(const QString &fileName)
{
    fileName_ = fileName;
    saved_ = model_.Overview();
    // Called directly, not queued, so modified_ and the title are right on return. fileName_ must
    // be set by then, as both depend on it.
    Refresh();
}

void TermWindow::closeEvent(QCloseEvent *event)
{
    if (!MaySetAside()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TermWindow::changeEvent(QEvent *event)
{
    // A test saved while the window was not looked at, perhaps where no
    // watch reaches (a network folder), is followed when the teacher comes back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RunOnceQueued(this, recheckScheduled_, [this] { RecheckLinkedTests(); });
    QMainWindow::changeEvent(event);
}

} // namespace zensurex
