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

TfrmZensurex *frmZensurex = nullptr;

namespace {

const QStringList ResultHeader{"Note", "Von", "Bis", "Anmerkungen"};
const QList<int> ResultColWidths{55, 55, 55, 300};
const QStringList UserDefinedHeader{"Note", "Von", "Bis"};
const QList<int> UserDefinedColWidths{55, 55, 55};

void SetHeader(TStringGrid *grid, const QStringList &texts, const QList<int> &widths)
{
    for (int col = 0; col < texts.size(); ++col) {
        grid->setCell(col, 0, texts[col]);
        grid->setGridColWidth(col, widths[col]);
    }
}

} // namespace

TfrmZensurex::TfrmZensurex(QWidget *parent) : QMainWindow(parent)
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

TfrmZensurex::~TfrmZensurex() = default;

void TfrmZensurex::wireHandlers()
{
    Wire(btnCalculate, &QPushButton::clicked, this, &TfrmZensurex::btnCalculateClick);
    Wire(mniCalculate, &QAction::triggered, this, &TfrmZensurex::btnCalculateClick);
    Wire(btnClose, &QPushButton::clicked, this, &TfrmZensurex::btnCloseClick);
    Wire(mniExit, &QAction::triggered, this, &TfrmZensurex::btnCloseClick);
    Wire(btnHelpInput, &QPushButton::clicked, this, &TfrmZensurex::btnHelpInputClick);
    Wire(mniInformationen, &QAction::triggered, this, &TfrmZensurex::btnAboutClick);
    Wire(mniDocumentation, &QAction::triggered, this, &TfrmZensurex::mniDocumentationClick);
    Wire(edtMaxPoints, &TSpinEdit::enterPressed, this, &TfrmZensurex::edtMaxPointsKeyPress);
    Wire(edtMaxPoints, &TSpinEdit::changed, this, &TfrmZensurex::edtMaxPointsChange);
    Wire(edtMiddle, &TMiddleCombo::edited, this, &TfrmZensurex::edtMiddleChange);
    Wire(rdbCalcType, &TRadioGroup::indexChanged, this, &TfrmZensurex::rdbCalcTypeClick);
    Wire(rdbMarkType, &TRadioGroup::indexChanged, this, &TfrmZensurex::rdbMarkTypeClick);
    Wire(cbxMiddleSteps, &QCheckBox::toggled, this, &TfrmZensurex::cbxMiddleStepsClick);
    Wire(cbxMaxValue, &QCheckBox::toggled, this, &TfrmZensurex::cbxMiddleStepsClick);
    Wire(cbxMinValue, &QCheckBox::toggled, this, &TfrmZensurex::cbxMiddleStepsClick);
    Wire(cbxAdditionalSteps, &QCheckBox::toggled, this, &TfrmZensurex::cbxAdditionalStepsClick);
    Wire(cbxAdditionalSteps_1plus, &QCheckBox::toggled, this, &TfrmZensurex::cbxAdditionalSteps_1plusClick);
    Wire(cbxAdditionalSteps_6plus, &QCheckBox::toggled, this, &TfrmZensurex::cbxAdditionalSteps_6plusClick);
    Wire(pcMain, &QTabWidget::currentChanged, this, &TfrmZensurex::pcMainChange);
    Wire(btnPrint, &QPushButton::clicked, this, &TfrmZensurex::btnPrintClick);
    Wire(mniPrint, &QAction::triggered, this, &TfrmZensurex::btnPrintClick);
    Wire(mniPrintFullPage, &QAction::triggered, this, &TfrmZensurex::mniPrintFullPageClick);
    Wire(mniPrintBig, &QAction::triggered, this, &TfrmZensurex::mniPrintBigClick);
    Wire(mniPrintMiddle, &QAction::triggered, this, &TfrmZensurex::mniPrintMiddleClick);
    Wire(mniPrintSmall, &QAction::triggered, this, &TfrmZensurex::mniPrintSmallClick);
    Wire(mniCopy, &QAction::triggered, this, &TfrmZensurex::mniCopyClick);
    Wire(mniCopyPicture, &QAction::triggered, this, &TfrmZensurex::mniCopyPictureClick);
    Wire(mniPrintPreview, &QAction::triggered, this, &TfrmZensurex::mniPrintPreviewClick);
    Wire(mniSavePdf, &QAction::triggered, this, &TfrmZensurex::mniSavePdfClick);
    Wire(mniCopyTable, &QAction::triggered, this, &TfrmZensurex::mniCopyTableClick);
    Wire(mniWebsite, &QAction::triggered, this, &TfrmZensurex::mniWebsiteClick);
    Wire(btnWebsite, &QToolButton::clicked, this, &TfrmZensurex::mniWebsiteClick);
    Wire(mniDownloadUpdate, &QAction::triggered, this, &TfrmZensurex::mniDownloadUpdateClick);
    Wire(new LabelClick(labUpdateLink), &LabelClick::clicked, this, &TfrmZensurex::labUpdateLinkClick);
    Wire(btnOrderBooks, &QPushButton::clicked, this, &TfrmZensurex::btnOrderBooksClick);
    Wire(mniOrderBooks, &QAction::triggered, this, &TfrmZensurex::btnOrderBooksClick);
    Wire(mniEmail, &QAction::triggered, this, &TfrmZensurex::mniEmailClick);
    Wire(btnEmail, &QToolButton::clicked, this, &TfrmZensurex::mniEmailClick);
    Wire(mniAddToFavorites, &QAction::triggered, this, &TfrmZensurex::mniAddToFavoritesClick);
    Wire(mniRemoveFavorite, &QAction::triggered, this, &TfrmZensurex::mniRemoveFavoriteClick);
    Wire(mniFavoriteItem1, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem1Click);
    Wire(mniFavoriteItem2, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem2Click);
    Wire(mniFavoriteItem3, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem3Click);
    Wire(mniFavoriteItem4, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem4Click);
    Wire(mniFavoriteItem5, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem5Click);
    Wire(mniFavoriteItem6, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem6Click);
    Wire(mniFavoriteItem7, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem7Click);
    Wire(mniFavoriteItem8, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem8Click);
    Wire(mniFavoriteItem9, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem9Click);
    Wire(mniFavoriteItem10, &QAction::triggered, this, &TfrmZensurex::mniFavoriteItem10Click);
    Wire(mniNotenspiegel, &QAction::triggered, this, &TfrmZensurex::mniNotenspiegelClick);
    const QAbstractItemModel *result = tblResult->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(result, signal, this, &TfrmZensurex::ScheduleKeyAnnouncement);
    connect(result, &QAbstractItemModel::dataChanged, this, &TfrmZensurex::ScheduleKeyAnnouncement);
    connect(result, &QAbstractItemModel::headerDataChanged, this, &TfrmZensurex::ScheduleKeyAnnouncement);   // labels
    connect(result, &QAbstractItemModel::modelReset, this, &TfrmZensurex::ScheduleKeyAnnouncement);
}

void TfrmZensurex::FormCreate()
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

void TfrmZensurex::ShowPage(QTabWidget *pageControl, int index)
{
    const QSignalBlocker blocker(pageControl);
    pageControl->setCurrentIndex(index);
}

void TfrmZensurex::UpdateControlStates()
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

void TfrmZensurex::RefillMiddleGrades()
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

void TfrmZensurex::DisplayHint()
{
    QString text = hint_->hint();
    if (text.isEmpty())
        text = IdleStatusText;
    const qsizetype bar = text.indexOf(u'|');
    pnlStatusBar->showMessage(bar < 0 ? text : text.mid(bar + 1));
}

void TfrmZensurex::btnCalculateClick()
{
    Calculate();
}

void TfrmZensurex::btnCloseClick()
{
    close();
}

void TfrmZensurex::btnHelpInputClick()
{
    ShowInformation(QStringLiteral("Geben Sie hier die maximale Punktzahl ein. \r\nDezimalzahlen sind nicht möglich!"));
}

void TfrmZensurex::btnAboutClick()
{
    TfrmAbout &about = AboutDialog();
    about.SetAboutTexts(QString::fromUtf8(appinfo::Name), QString::fromUtf8(appinfo::Version), WebsiteAddress(),
                        EmailAddress());
    about.exec();
}

void TfrmZensurex::edtMaxPointsKeyPress()
{
    btnCalculateClick();
}

void TfrmZensurex::edtMaxPointsChange()
{
    UpdateControlStates();
}

void TfrmZensurex::edtMiddleChange()
{
    MiddleGradeText = edtMiddle->currentText();
}

void TfrmZensurex::rdbCalcTypeClick()
{
    UpdateControlStates();
    PrefillUserTable();
}

void TfrmZensurex::rdbMarkTypeClick()
{
    UpdateControlStates();
    PrefillUserTable();
}

void TfrmZensurex::cbxMiddleStepsClick()
{
    UpdateControlStates();
}

void TfrmZensurex::cbxAdditionalStepsClick()
{
    UpdateControlStates();
}

void TfrmZensurex::cbxAdditionalSteps_1plusClick()
{
    UpdateControlStates();
}

void TfrmZensurex::cbxAdditionalSteps_6plusClick()
{
    UpdateControlStates();
}

void TfrmZensurex::pcMainChange()
{
    if (pcMain->currentIndex() != 1 || tblResult->rowCount() >= 3)
        return;
    OfferToCalculate();
}

void TfrmZensurex::mniDocumentationClick()
{
    ShowPage(pcMain, 2);
}

} // namespace zensurex
