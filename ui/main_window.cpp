/*
 * Connects the main window's controls to their handlers and keeps the controls in step with the
 * chosen settings. Nearly all handlers run through Wire, so an error ends only the event that
 * raised it. A change of scheme, distribution or option leads to UpdateControlStates, which reads
 * the settings once and derives from them what is enabled and visible, the percent table and the
 * list of middle grades. The help and result pages are made on first use by Help() and Result(),
 * so code that needs one goes through these and not through the fields.
 */
#include "main_window.h"


#include "about_dialog.h"
#include "app_hint.h"
#include "appinfo.h"
#include "control_states.h"
#include "designed_form.h"
#include "grade_scale.h"
#include "guarded.h"
#include "help_page.h"
#include "key_preview.h"
#include "link_commands.h"
#include "message_box.h"
#include "outer_size.h"
#include "result_page.h"
#include "test_document_controller.h"

#include <QSignalBlocker>

namespace zensurex {

namespace {

const QStringList ResultHeader{"Note", "Von", "Bis", "Anmerkungen"};
const QList<int> ResultColWidths{55, 55, 55, 300};
const QStringList UserDefinedHeader{"Note", "Von", "Bis"};
const QList<int> UserDefinedColWidths{55, 55, 55};
const QStringList PercentKeyHeader{"Note", "ab %"};
const QList<int> PercentKeyColWidths{55, 70};

// Writes the titles into row 0. The widths are indexed by the titles' count, so both lists need
// the same length.
void SetHeader(GradeTableView *grid, const QStringList &texts, const QList<int> &widths)
{
    for (int col = 0; col < texts.size(); ++col) {
        grid->setCell(col, 0, texts[col]);
        grid->setGridColWidth(col, widths[col]);
    }
}

// A page made into the place its tab holds for it, shown at once, not when
// the loop next runs, if its tab is up.
template <class Page>
Page *AddPage(QWidget *tab)
{
    auto *page = new Page(tab);
    // The tab has to bring a layout from the designed form; it is used here without a test.
    tab->layout()->addWidget(page);
    page->show();
    return page;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    BuildDesignedForm(*this, [this] { setupUi(this); });
    // Only the tabs show the hand; the pages keep their own cursors.
    pcMain->tabBar()->setCursor(Qt::PointingHandCursor);

    hint_ = new ApplicationHint(this);
    outerSize_ = new OuterSize(this);
    // Owned by the window as its parent. The four buttons get their Alt accelerators ahead of the
    // menu bar, and the last argument is the button that Escape clicks.
    new KeyPreview(this, {btnCalculate, btnPrint, btnClose, btnOrderBooks}, btnClose);
    // Wired before SetUp, so signals raised while the controls get their first values already
    // reach the handlers. Those handlers must not rely on testDocument_, which is made only
    // afterwards.
    wireHandlers();
    // An error in here is shown and skips the rest of SetUp, but the window still comes up.
    RunGuarded([this] { SetUp(); });
    // After the key and the settings: a new test begins with them.
    testDocument_ = new TestDocumentController(*this);
    // Puts the recent files directly below "save as", by inserting before the action that follows
    // it. If mniSaveAs is the last action, value() gives null and insertMenu appends at the end.
    mnuFile->insertMenu(mnuFile->actions().value(mnuFile->actions().indexOf(mniSaveAs) + 1),
                        testDocument_->RecentMenu());
    Wire(mniNew, &QAction::triggered, testDocument_, &TestDocumentController::NewTest);
    Wire(mniOpen, &QAction::triggered, testDocument_, &TestDocumentController::OpenTest);
    Wire(mniSave, &QAction::triggered, testDocument_, &TestDocumentController::SaveTest);
    Wire(mniSaveAs, &QAction::triggered, testDocument_, &TestDocumentController::SaveTestAs);
}

MainWindow::~MainWindow() = default;

void MainWindow::wireHandlers()
{
    Wire(btnCalculate, &QPushButton::clicked, this, &MainWindow::Calculate);
    Wire(mniCalculate, &QAction::triggered, this, &MainWindow::Calculate);
    Wire(edtMaxPoints, &SpinEdit::enterPressed, this, &MainWindow::Calculate);
    Wire(btnClose, &QPushButton::clicked, this, &MainWindow::close);
    Wire(mniExit, &QAction::triggered, this, &MainWindow::close);
    Wire(btnHelpInput, &QPushButton::clicked, this, &MainWindow::ShowMaxPointsHelp);
    Wire(mniInformationen, &QAction::triggered, this, &MainWindow::ShowAbout);
    Wire(mniDocumentation, &QAction::triggered, this, &MainWindow::ShowDocumentation);
    Wire(edtMiddle, &GradeCombo::edited, this, &MainWindow::TakeGradeAtHalf);
    Wire(rdbCalcType, &RadioGroup::indexChanged, this, &MainWindow::SchemeOrDistributionChanged);
    Wire(rdbMarkType, &RadioGroup::indexChanged, this, &MainWindow::SchemeOrDistributionChanged);
    Wire(cmbPercentTemplate, &QComboBox::currentIndexChanged, this, &MainWindow::ChoosePercentTemplate);
    Wire(edtMaxPoints, &SpinEdit::changed, this, &MainWindow::UpdateControlStates);
    for (QCheckBox *box : {cbxMiddleSteps, cbxMaxValue, cbxMinValue, cbxAdditionalSteps, cbxAdditionalSteps_1plus,
                           cbxAdditionalSteps_6plus})
        Wire(box, &QCheckBox::toggled, this, &MainWindow::UpdateControlStates);
    Wire(pcMain, &QTabWidget::currentChanged, this, &MainWindow::PageChanged);
    Wire(btnPrint, &QPushButton::clicked, this, &MainWindow::Print);
    Wire(mniPrint, &QAction::triggered, this, &MainWindow::Print);
    const auto printSizes = PrintSizeActions();
    // Pairs action and value by position, so PrintSizeActions and PrintSizeItems must keep the
    // same order. Wire stores a copy of the value with the connection.
    for (std::size_t i = 0; i < printSizes.size(); ++i)
        Wire(printSizes[i], &QAction::triggered, this, &MainWindow::SetPrintSize, PrintSizeItems[i].value);
    Wire(mniCopy, &QAction::triggered, this, &MainWindow::CopyReport);
    Wire(mniCopyPicture, &QAction::triggered, this, &MainWindow::CopyPicture);
    Wire(mniPrintPreview, &QAction::triggered, this, &MainWindow::ShowPrintPreview);
    Wire(mniSavePdf, &QAction::triggered, this, &MainWindow::SavePdf);
    Wire(mniCopyTable, &QAction::triggered, this, &MainWindow::CopyTable);
    Wire(mniWebsite, &QAction::triggered, this, &MainWindow::OpenWebsite);
    Wire(mniDownloadUpdate, &QAction::triggered, this, &MainWindow::OpenUpdatePage);
    Wire(btnOrderBooks, &QPushButton::clicked, this, &MainWindow::OpenBookShop);
    Wire(mniOrderBooks, &QAction::triggered, this, &MainWindow::OpenBookShop);
    Wire(mniEmail, &QAction::triggered, this, &MainWindow::WriteEmail);
    Wire(mniAddToFavorites, &QAction::triggered, this, &MainWindow::AddFavorite);
    Wire(mniRemoveFavorite, &QAction::triggered, this, &MainWindow::RemoveFavorite);
    const auto favorites = FavoriteItems();
    // Slots count from 1, the array from 0: slot 1 belongs to favorites[0].
    for (int slot = 1; slot <= static_cast<int>(favorites.size()); ++slot)
        Wire(favorites[slot - 1], &QAction::triggered, this, &MainWindow::OpenFavorite, slot);
    Wire(mniNotenspiegel, &QAction::triggered, this, &MainWindow::ShowNotenspiegel);
    Wire(mniTermOverview, &QAction::triggered, this, &MainWindow::ShowTermOverview);
}

void MainWindow::SetUp()
{
    // Set first, because the status bar below and DisplayHint fall back on it.
    IdleStatusText = QString::fromUtf8(appinfo::TitleLine);
    SetHeader(tblUserDefined, UserDefinedHeader, UserDefinedColWidths);
    SetHeader(tblPercentKey, PercentKeyHeader, PercentKeyColWidths);
    ShowStoredSettings();

    // Goes through ShowPage so that choosing the first tab does not run PageChanged.
    ShowPage(pcMain, 0);
    pnlStatusBar->showMessage(IdleStatusText);
    RefreshFavoritesMenu();

    connect(hint_, &ApplicationHint::hintChanged, this, [this] { RunGuarded([this] { DisplayHint(); }); });
}

void MainWindow::ShowPage(QTabWidget *pageControl, int index)
{
    // Keeps currentChanged from being emitted, so PageChanged does not run: no offer to calculate
    // appears, but no page is made either. A caller that needs the page's content has to ask for
    // it, as ShowDocumentation does with Help().
    const QSignalBlocker blocker(pageControl);
    pageControl->setCurrentIndex(index);
}

void MainWindow::UpdateControlStates()
{
    // Read once and passed on, so that the control states, the percent table and the grade list
    // all rest on the same values.
    const KeySettings settings = ReadKeySettings();
    const ControlStates states = ComputeControlStates(settings);
    cbxMiddleSteps->setEnabled(states.middleStepsEnabled);
    cbxAdditionalSteps->setEnabled(states.additionalStepsEnabled);
    cbxAdditionalSteps_1plus->setEnabled(states.onePlusEnabled);
    cbxAdditionalSteps_6plus->setEnabled(states.sixPlusEnabled);
    edtMaxValue->setEnabled(states.maxValueEnabled);
    edtMinValue->setEnabled(states.minValueEnabled);
    edtMiddle->setEnabled(states.middleComboEnabled);
    gbxOptions->setVisible(states.optionsVisible);
    gbxUserDefined->setVisible(states.userDefinedVisible);
    gbxPercentKey->setVisible(states.percentKeyVisible);
    rdbMarkType->setEnabled(states.schemeEnabled);
    // value() gives an empty text when nothing is selected (index -1) or the entry has no hint,
    // which also clears the previous tool tip.
    cmbPercentTemplate->setToolTip(cmbPercentTemplate->property("itemHints").toStringList().value(
        cmbPercentTemplate->currentIndex()));
    ShowPercentTable(settings);
    // Comes last, as it can show a message; the other controls are up to date by then.
    RefillMiddleGrades(settings);
}

void MainWindow::RefillMiddleGrades(const KeySettings &settings)
{
    // Without a scale the user gets the message, and the loop below is skipped, so the list is
    // emptied.
    const std::optional<GradeScale> scale = BuildGradeScale(settings);
    if (!scale)
        ShowInformation(QString::fromUtf8(NoSchemeText));
    QStringList labels;
    // Positions count from 1 up to and including count(). The scale is tested in the condition
    // because it may be empty here.
    for (int position = 1; scale && position <= scale->count(); ++position)
        labels << QString::fromStdString(scale->at(position).str());
    edtMiddle->replaceItems(labels);
    // Read back from the control, since the new list need not contain the grade chosen before.
    MiddleGradeText = edtMiddle->currentText();
}

void MainWindow::DisplayHint()
{
    QString text = hint_->hint();
    if (text.isEmpty())
        text = IdleStatusText;
    // A hint may have the form "short|long", of which the status bar shows the part after the
    // first bar: "Print|Prints the result" gives "Prints the result". Without a bar the whole text
    // is shown.
    const qsizetype bar = text.indexOf(u'|');
    pnlStatusBar->showMessage(bar < 0 ? text : text.mid(bar + 1));
}

void MainWindow::ShowMaxPointsHelp()
{
    ShowInformation(QStringLiteral("Geben Sie hier die maximale Punktzahl ein. \r\nDezimalzahlen sind nicht möglich!"));
}

void MainWindow::ShowAbout()
{
    AboutDialog &about = SharedAboutDialog();
    about.SetAboutTexts(QString::fromUtf8(appinfo::Name), QString::fromUtf8(appinfo::Version), WebsiteAddress(),
                        EmailAddress());
    about.exec();
}

void MainWindow::ShowDocumentation()
{
    ShowPage(pcMain, pcMain->indexOf(tabHelp));
    // ShowPage does not raise the tab's change signal, so the page has to be made here.
    Help();
}

HelpPage &MainWindow::Help()
{
    // Made once; later calls return the same page. help_ must not be used before this has run.
    if (!help_) {
        help_ = AddPage<HelpPage>(tabHelp);
        Wire(help_, &HelpPage::websiteClicked, this, &MainWindow::OpenWebsite);
        Wire(help_, &HelpPage::updateLinkClicked, this, &MainWindow::OpenUpdatePage);
        Wire(help_, &HelpPage::emailClicked, this, &MainWindow::WriteEmail);
    }
    return *help_;
}

ResultPage &MainWindow::Result()
{
    if (!result_) {
        // The field is set before the steps below, so a call of Result() from within them finds
        // this page and does not make a second one.
        result_ = AddPage<ResultPage>(tabResult);
        SetHeader(result_->tblResult, ResultHeader, ResultColWidths);
        ResetResultTable();
        Wire(result_->labNotenspiegelLink, &QLabel::linkActivated, this, &MainWindow::ShowNotenspiegel);
        // Connected after the header and the reset, so these first changes to the table do not
        // schedule an announcement through these connections.
        const QAbstractItemModel *rows = result_->tblResult->model();
        // The two signals have the same signature and fit in one list; the others differ and need
        // a call each.
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(rows, signal, this, &MainWindow::ScheduleKeyAnnouncement);
        connect(rows, &QAbstractItemModel::dataChanged, this, &MainWindow::ScheduleKeyAnnouncement);
        connect(rows, &QAbstractItemModel::headerDataChanged, this, &MainWindow::ScheduleKeyAnnouncement);   // labels
        connect(rows, &QAbstractItemModel::modelReset, this, &MainWindow::ScheduleKeyAnnouncement);
    }
    return *result_;
}

void MainWindow::ShowHelp(const QString &page)
{
    // Also makes sure help_ exists, which the next line uses directly. A name without a page
    // leaves the help on its current tab.
    ShowDocumentation();
    help_->ShowPage(page);
    raise();
    activateWindow();
}

void MainWindow::TakeGradeAtHalf()
{
    MiddleGradeText = edtMiddle->currentText();
}

void MainWindow::SchemeOrDistributionChanged()
{
    // UpdateControlStates reads the settings anew, so it has to follow anything this call changes
    // in the controls.
    ShowTemplateScale();
    UpdateControlStates();
    PrefillUserTable();
}

void MainWindow::ChoosePercentTemplate()
{
    SchemeOrDistributionChanged();
}

void MainWindow::PageChanged()
{
    if (pcMain->currentWidget() == tabHelp)
        Help();
    // The order of the tests matters: Result() makes the page, so it may be called only when the
    // result tab is the current one. Fewer than three rows count as no result yet: with 2 the
    // offer follows, with 3 it does not.
    if (pcMain->currentWidget() != tabResult || Result().tblResult->rowCount() >= 3)
        return;
    OfferToCalculate();
}

} // namespace zensurex
