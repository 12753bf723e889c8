#include "main_window.h"

#include "about_dialog.h"
#include "app_hint.h"
#include "appinfo.h"
#include "control_states.h"
#include "design_colors.h"
#include "design_fonts.h"
#include "favorites.h"
#include "grade_scale.h"
#include "guarded.h"
#include "help_text.h"
#include "key_preview.h"
#include "label_click.h"
#include "link_commands.h"
#include "message_box.h"
#include "settings_store.h"

#include <QSignalBlocker>

namespace zensurex {

MainWindow *mainWindow = nullptr;

namespace {

const QStringList ResultHeader{"Note", "Von", "Bis", "Anmerkungen"};
const QList<int> ResultColWidths{55, 55, 55, 300};
const QStringList UserDefinedHeader{"Note", "Von", "Bis"};
const QList<int> UserDefinedColWidths{55, 55, 55};

void SetHeader(GradeTableView *grid, const QStringList &texts, const QList<int> &widths)
{
    for (int col = 0; col < texts.size(); ++col) {
        grid->setCell(col, 0, texts[col]);
        grid->setGridColWidth(col, widths[col]);
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    ApplyDesignFontSizes(this);
    FollowSystemPalette(this);
    // Only the tabs show the hand; the pages keep their own cursors.
    pcMain->tabBar()->setCursor(Qt::PointingHandCursor);
    pcHelp->tabBar()->setCursor(Qt::PointingHandCursor);
    labUpdateLink->adjustSize();
    FillHelpTextWhenShown(memoEinleitung, QStringLiteral("einleitung"));
    FillHelpTextWhenShown(memoEigeneEingabe, QStringLiteral("eigene_eingabe"));
    FillHelpTextWhenShown(memoGleichverteilt, QStringLiteral("gleichverteilt"));

    hint_ = new ApplicationHint(this);
    new KeyPreview(this, {btnCalculate, btnPrint, btnClose, btnOrderBooks}, btnClose);
    wireHandlers();
    RunGuarded([this] { FormCreate(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::wireHandlers()
{
    Wire(btnCalculate, &QPushButton::clicked, this, &MainWindow::btnCalculateClick);
    Wire(mniCalculate, &QAction::triggered, this, &MainWindow::btnCalculateClick);
    Wire(btnClose, &QPushButton::clicked, this, &MainWindow::btnCloseClick);
    Wire(mniExit, &QAction::triggered, this, &MainWindow::btnCloseClick);
    Wire(btnHelpInput, &QPushButton::clicked, this, &MainWindow::btnHelpInputClick);
    Wire(mniInformationen, &QAction::triggered, this, &MainWindow::btnAboutClick);
    Wire(mniDocumentation, &QAction::triggered, this, &MainWindow::mniDocumentationClick);
    Wire(edtMaxPoints, &SpinEdit::enterPressed, this, &MainWindow::edtMaxPointsKeyPress);
    Wire(edtMaxPoints, &SpinEdit::changed, this, &MainWindow::edtMaxPointsChange);
    Wire(edtMiddle, &GradeCombo::edited, this, &MainWindow::edtMiddleChange);
    Wire(rdbCalcType, &RadioGroup::indexChanged, this, &MainWindow::rdbCalcTypeClick);
    Wire(rdbMarkType, &RadioGroup::indexChanged, this, &MainWindow::rdbMarkTypeClick);
    Wire(cbxMiddleSteps, &QCheckBox::toggled, this, &MainWindow::cbxMiddleStepsClick);
    Wire(cbxMaxValue, &QCheckBox::toggled, this, &MainWindow::cbxMiddleStepsClick);
    Wire(cbxMinValue, &QCheckBox::toggled, this, &MainWindow::cbxMiddleStepsClick);
    Wire(cbxAdditionalSteps, &QCheckBox::toggled, this, &MainWindow::cbxAdditionalStepsClick);
    Wire(cbxAdditionalSteps_1plus, &QCheckBox::toggled, this, &MainWindow::cbxAdditionalSteps_1plusClick);
    Wire(cbxAdditionalSteps_6plus, &QCheckBox::toggled, this, &MainWindow::cbxAdditionalSteps_6plusClick);
    Wire(pcMain, &QTabWidget::currentChanged, this, &MainWindow::pcMainChange);
    Wire(btnPrint, &QPushButton::clicked, this, &MainWindow::btnPrintClick);
    Wire(mniPrint, &QAction::triggered, this, &MainWindow::btnPrintClick);
    Wire(mniPrintFullPage, &QAction::triggered, this, &MainWindow::mniPrintFullPageClick);
    Wire(mniPrintBig, &QAction::triggered, this, &MainWindow::mniPrintBigClick);
    Wire(mniPrintMiddle, &QAction::triggered, this, &MainWindow::mniPrintMiddleClick);
    Wire(mniPrintSmall, &QAction::triggered, this, &MainWindow::mniPrintSmallClick);
    Wire(mniCopy, &QAction::triggered, this, &MainWindow::mniCopyClick);
    Wire(mniCopyPicture, &QAction::triggered, this, &MainWindow::mniCopyPictureClick);
    Wire(mniPrintPreview, &QAction::triggered, this, &MainWindow::mniPrintPreviewClick);
    Wire(mniSavePdf, &QAction::triggered, this, &MainWindow::mniSavePdfClick);
    Wire(mniCopyTable, &QAction::triggered, this, &MainWindow::mniCopyTableClick);
    Wire(mniWebsite, &QAction::triggered, this, &MainWindow::mniWebsiteClick);
    Wire(btnWebsite, &QToolButton::clicked, this, &MainWindow::mniWebsiteClick);
    Wire(mniDownloadUpdate, &QAction::triggered, this, &MainWindow::mniDownloadUpdateClick);
    Wire(new LabelClick(labUpdateLink), &LabelClick::clicked, this, &MainWindow::labUpdateLinkClick);
    Wire(btnOrderBooks, &QPushButton::clicked, this, &MainWindow::btnOrderBooksClick);
    Wire(mniOrderBooks, &QAction::triggered, this, &MainWindow::btnOrderBooksClick);
    Wire(mniEmail, &QAction::triggered, this, &MainWindow::mniEmailClick);
    Wire(btnEmail, &QToolButton::clicked, this, &MainWindow::mniEmailClick);
    Wire(mniAddToFavorites, &QAction::triggered, this, &MainWindow::mniAddToFavoritesClick);
    Wire(mniRemoveFavorite, &QAction::triggered, this, &MainWindow::mniRemoveFavoriteClick);
    Wire(mniFavoriteItem1, &QAction::triggered, this, &MainWindow::mniFavoriteItem1Click);
    Wire(mniFavoriteItem2, &QAction::triggered, this, &MainWindow::mniFavoriteItem2Click);
    Wire(mniFavoriteItem3, &QAction::triggered, this, &MainWindow::mniFavoriteItem3Click);
    Wire(mniFavoriteItem4, &QAction::triggered, this, &MainWindow::mniFavoriteItem4Click);
    Wire(mniFavoriteItem5, &QAction::triggered, this, &MainWindow::mniFavoriteItem5Click);
    Wire(mniFavoriteItem6, &QAction::triggered, this, &MainWindow::mniFavoriteItem6Click);
    Wire(mniFavoriteItem7, &QAction::triggered, this, &MainWindow::mniFavoriteItem7Click);
    Wire(mniFavoriteItem8, &QAction::triggered, this, &MainWindow::mniFavoriteItem8Click);
    Wire(mniFavoriteItem9, &QAction::triggered, this, &MainWindow::mniFavoriteItem9Click);
    Wire(mniFavoriteItem10, &QAction::triggered, this, &MainWindow::mniFavoriteItem10Click);
    Wire(mniNotenspiegel, &QAction::triggered, this, &MainWindow::mniNotenspiegelClick);
    const QAbstractItemModel *result = tblResult->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(result, signal, this, &MainWindow::ScheduleKeyAnnouncement);
    connect(result, &QAbstractItemModel::dataChanged, this, &MainWindow::ScheduleKeyAnnouncement);
    connect(result, &QAbstractItemModel::headerDataChanged, this, &MainWindow::ScheduleKeyAnnouncement);   // labels
    connect(result, &QAbstractItemModel::modelReset, this, &MainWindow::ScheduleKeyAnnouncement);
}

void MainWindow::FormCreate()
{
    IdleStatusText = QString::fromUtf8(appinfo::TitleLine);
    settingsWindow = &settings_;
    LoadSettings();

    edtMiddle->setEditText(MiddleGradeText);
    ShowPage(pcMain, 0);
    ShowPage(pcHelp, 0);
    SetHeader(tblResult, ResultHeader, ResultColWidths);
    SetHeader(tblUserDefined, UserDefinedHeader, UserDefinedColWidths);
    labName->setText(QString::fromUtf8(appinfo::TitleLine));
    labName->adjustSize();
    pnlStatusBar->showMessage(IdleStatusText);
    ResetResultTable();
    SetPrintSize(PrintSize);
    UpdateControlStates();
    RefreshFavoritesMenu();

    connect(hint_, &ApplicationHint::hintChanged, this, [this] { RunGuarded([this] { DisplayHint(); }); });
}

void MainWindow::ShowPage(QTabWidget *pageControl, int index)
{
    const QSignalBlocker blocker(pageControl);
    pageControl->setCurrentIndex(index);
}

void MainWindow::UpdateControlStates()
{
    ControlStateInput input;
    input.markType = rdbMarkType->itemIndex();
    input.calcType = rdbCalcType->itemIndex();
    input.additionalStepsChecked = cbxAdditionalSteps->isChecked();
    input.maxValueChecked = cbxMaxValue->isChecked();
    input.minValueChecked = cbxMinValue->isChecked();
    const ControlStates states = ComputeControlStates(input);
    cbxMiddleSteps->setEnabled(states.middleStepsEnabled);
    cbxAdditionalSteps->setEnabled(states.additionalStepsEnabled);
    cbxAdditionalSteps_1plus->setEnabled(states.onePlusEnabled);
    cbxAdditionalSteps_6plus->setEnabled(states.sixPlusEnabled);
    edtMaxValue->setEnabled(states.maxValueEnabled);
    edtMinValue->setEnabled(states.minValueEnabled);
    edtMiddle->setEnabled(states.middleComboEnabled);
    gbxOptions->setVisible(states.optionsVisible);
    gbxUserDefined->setVisible(states.userDefinedVisible);
    RefillMiddleGrades();
}

void MainWindow::RefillMiddleGrades()
{
    const std::optional<GradeScale> scale = BuildGradeScale(ReadKeySettings());
    if (!scale)
        ShowInformation(QString::fromUtf8(NoSchemeText));
    QStringList labels;
    for (int position = 1; scale && position <= scale->count(); ++position)
        labels << QString::fromStdString(scale->at(position).str());
    edtMiddle->replaceItems(labels);
    MiddleGradeText = edtMiddle->currentText();
}

void MainWindow::DisplayHint()
{
    QString text = hint_->hint();
    if (text.isEmpty())
        text = IdleStatusText;
    const qsizetype bar = text.indexOf(u'|');
    pnlStatusBar->showMessage(bar < 0 ? text : text.mid(bar + 1));
}

void MainWindow::btnCalculateClick()
{
    Calculate();
}

void MainWindow::btnCloseClick()
{
    close();
}

void MainWindow::btnHelpInputClick()
{
    ShowInformation(QStringLiteral("Geben Sie hier die maximale Punktzahl ein. \r\nDezimalzahlen sind nicht möglich!"));
}

void MainWindow::btnAboutClick()
{
    AboutDialog &about = SharedAboutDialog();
    about.SetAboutTexts(QString::fromUtf8(appinfo::Name), QString::fromUtf8(appinfo::Version), WebsiteAddress(),
                        EmailAddress());
    about.exec();
}

void MainWindow::edtMaxPointsKeyPress()
{
    btnCalculateClick();
}

void MainWindow::edtMaxPointsChange()
{
    UpdateControlStates();
}

void MainWindow::edtMiddleChange()
{
    MiddleGradeText = edtMiddle->currentText();
}

void MainWindow::rdbCalcTypeClick()
{
    UpdateControlStates();
    PrefillUserTable();
}

void MainWindow::rdbMarkTypeClick()
{
    UpdateControlStates();
    PrefillUserTable();
}

void MainWindow::cbxMiddleStepsClick()
{
    UpdateControlStates();
}

void MainWindow::cbxAdditionalStepsClick()
{
    UpdateControlStates();
}

void MainWindow::cbxAdditionalSteps_1plusClick()
{
    UpdateControlStates();
}

void MainWindow::cbxAdditionalSteps_6plusClick()
{
    UpdateControlStates();
}

void MainWindow::pcMainChange()
{
    if (pcMain->currentIndex() != 1 || tblResult->rowCount() >= 3)
        return;
    OfferToCalculate();
}

void MainWindow::mniDocumentationClick()
{
    ShowPage(pcMain, 2);
}

} // namespace zensurex
