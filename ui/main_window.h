// MainWindow, the main window: it owns every control (from main_window.ui), the
// fields MiddleGradeText, IdleStatusText and PrintSize, and wires each
// control's event to a short handler. The engine reaches the controls
// through services(); the control-state rules, the hint, the key preview
// and the message boxes live in their own files.
#pragma once

#include "calculated_key.h"
#include "form_settings.h"
#include "key_result.h"
#include "key_settings.h"
#include "ui_main_window.h"

#include <QMainWindow>

#include <optional>

namespace zensurex {

class ApplicationHint;
class NotenspiegelWindow;

// What the last calculation that passed its checks was made for.
struct KeyCalculation {
    int maxPoints = 0;
    Scheme scheme = Scheme::None;
    QString schemeCaption;   // the rdbMarkType item chosen then
};

class MainWindow : public QMainWindow, public Ui::MainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString MiddleGradeText;
    QString IdleStatusText;
    double PrintSize = 1;
    QString PdfFolder;   // where the last PDF file went; empty before the first

    std::optional<KeyCalculation> LastCalculation;

    // Brings a page to the front by program: no page-change event runs.
    void ShowPage(QTabWidget *pageControl, int index);

    void UpdateControlStates();
    void RefillMiddleGrades();
    void DisplayHint();

    // Handlers, named after the control and the event that run them.
    void btnCalculateClick();
    void btnCloseClick();
    void btnHelpInputClick();
    void btnAboutClick();
    void edtMaxPointsKeyPress();
    void edtMaxPointsChange();
    void edtMiddleChange();
    void rdbCalcTypeClick();
    void rdbMarkTypeClick();
    void cbxMiddleStepsClick();
    void cbxAdditionalStepsClick();
    void cbxAdditionalSteps_1plusClick();
    void cbxAdditionalSteps_6plusClick();
    void pcMainChange();
    void mniDocumentationClick();

    // Printing, print size and copying (main_window_output.cpp).
    void SetPrintSize(double value);
    void btnPrintClick();
    void mniPrintFullPageClick();
    void mniPrintBigClick();
    void mniPrintMiddleClick();
    void mniPrintSmallClick();
    void mniCopyClick();
    void mniCopyPictureClick();

    // Print preview, PDF file and spreadsheet copy (main_window_export.cpp).
    void mniPrintPreviewClick();
    void mniSavePdfClick();
    void mniCopyTableClick();

    // Link commands, in main_window_links.cpp.
    void mniWebsiteClick();
    void mniDownloadUpdateClick();
    void labUpdateLinkClick();
    void btnOrderBooksClick();
    void mniEmailClick();

    // The class's grades by the key just calculated (main_window_notenspiegel.cpp).
    void mniNotenspiegelClick();
    // The result table as it stands now, with the last calculation's
    // maximum and scheme; nullopt before the first calculation.
    std::optional<CalculatedKey> CurrentKey() const;
    // "Berechnen": asks whether to calculate now, and does when the user agrees.
    void OfferToCalculate();
    // False when the user chose to keep the Notenspiegel open.
    bool CloseNotenspiegel();

    // Settings and favorites (main_window_settings.cpp).
    void FormClose();
    void mniAddToFavoritesClick();
    void mniRemoveFavoriteClick();
    void mniFavoriteItem1Click();
    void mniFavoriteItem2Click();
    void mniFavoriteItem3Click();
    void mniFavoriteItem4Click();
    void mniFavoriteItem5Click();
    void mniFavoriteItem6Click();
    void mniFavoriteItem7Click();
    void mniFavoriteItem8Click();
    void mniFavoriteItem9Click();
    void mniFavoriteItem10Click();

signals:
    // The key after any change of the result table (a calculation, an
    // edited cell), once per burst of changes; never before the first
    // calculation.
    void keyChanged(const CalculatedKey &key);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void wireHandlers();

    // The engine's side of the window (main_window_key.cpp): the settings read
    // once per command, and what the engine computed shown as it is.
    KeySettings ReadKeySettings() const;
    void Calculate();
    void PrefillUserTable();
    void ResetResultTable();
    void ScheduleKeyAnnouncement();

    bool keyAnnouncementScheduled_ = false;

    ApplicationHint *hint_;
    FormSettings settings_{*this};   // settingsWindow while the window exists
    NotenspiegelWindow *notenspiegel_ = nullptr;   // made at its first use
};

// The main window, from program start to program end.
extern MainWindow *mainWindow;

} // namespace zensurex
