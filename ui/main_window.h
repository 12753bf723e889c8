// MainWindow: it owns every control (from main_window.ui), the fields
// MiddleGradeText, IdleStatusText and PrintSize, and connects each
// control's signal to a short command named for what it does. The engine
// gets the settings as values and gives back what it computed; the
// control-state rules, the hint, the key preview and the message boxes
// live in their own files.
#pragma once

#include "calculated_key.h"
#include "favorites.h"
#include "key_definition.h"
#include "key_result.h"
#include "key_settings.h"
#include "percent_key.h"
#include "print_size.h"
#include "ui_main_window.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

namespace zensurex {

class ApplicationHint;
class HelpPage;
class NotenspiegelWindow;
class OuterSize;
class ResultPage;
class TermWindow;
class TestDocumentController;

class MainWindow : public QMainWindow, public Ui::MainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString MiddleGradeText;
    QString IdleStatusText;
    double PrintSize = 1;
    QString PdfFolder;   // where the last PDF file went; empty before the first

    // The settings of the last calculation that passed its checks.
    std::optional<KeySettings> LastCalculation;

    // Brings a page to the front by program: the tab widget stays silent,
    // so PageChanged does not run.
    void ShowPage(QTabWidget *pageControl, int index);

    // Enables and shows the option controls for the settings as they stand,
    // then offers the scale's grades for the grade at 50 %.
    void UpdateControlStates();
    void DisplayHint();

    // The commands of the buttons, menus and fields, each named for what it
    // does and connected through Wire, so that its body runs inside RunGuarded.
    // The key, the report and the result page, or the messages why not (main_window_key.cpp).
    void Calculate();
    void ShowMaxPointsHelp();
    void ShowAbout();
    void ShowDocumentation();
    // The help page and the result page, each made when first shown or
    // asked for.
    HelpPage &Help();
    ResultPage &Result();
    // The help with the page of the resource text page on top, for another window's F1.
    void ShowHelp(const QString &page);
    // Keeps the grade at 50 % the user typed or chose in edtMiddle.
    void TakeGradeAtHalf();
    // Another scheme or distribution: the scale a printed percentage key
    // fixes, the controls that apply, and the own key's table filled for it.
    void SchemeOrDistributionChanged();
    // Another percentage key template: as another scheme.
    void ChoosePercentTemplate();
    // The user brought a page to the front; the result page offers to
    // calculate while it holds no key.
    void PageChanged();

    // Printing, print size and copying (main_window_output.cpp).
    void SetPrintSize(double value);
    void Print();
    void CopyReport();
    void CopyPicture();

    // Print preview, PDF file and spreadsheet copy (main_window_export.cpp).
    void ShowPrintPreview();
    void SavePdf();
    void CopyTable();

    // Link commands, in main_window_links.cpp.
    void OpenWebsite();
    void OpenUpdatePage();
    void OpenBookShop();
    void WriteEmail();

    // The class's grades by the key just calculated (main_window_notenspiegel.cpp).
    void ShowNotenspiegel();
    // The result table as it stands now, with the last calculation's
    // maximum and scheme; nullopt before the first calculation.
    std::optional<CalculatedKey> CurrentKey() const;
    // "Berechnen": asks whether to calculate now, and does when the user agrees.
    void OfferToCalculate();
    // The Notenspiegel window, made when first asked for, not shown.
    NotenspiegelWindow &Notenspiegel();
    NotenspiegelWindow *ExistingNotenspiegel() const { return notenspiegel_; }

    // The term overview (main_window_term.cpp): its window, made when
    // first asked for, shown beside this one.
    void ShowTermOverview();
    TermWindow &TermOverviewWindow();
    TermWindow *ExistingTermOverviewWindow() const { return termOverview_; }
    // A file argument or a drop named *.uebersicht opens in the overview's
    // window; false for any other file, which is the test's.
    bool OpenIfTermOverview(const QString &fileName);

    // The key as a test file keeps it (main_window_test.cpp): the result
    // table and the report as shown, and shown again as saved, without a
    // calculation; the table's rows empty before the first calculation.
    std::vector<GradeRowText> ResultRows() const;
    std::vector<std::string> ReportLines() const;
    void ShowStoredKey(const std::vector<GradeRowText> &rows, const std::vector<std::string> &report);
    // The key shown differs from what the settings calculate today.
    bool StoredKeyDiffersFromCalculation() const;
    // A line above the result table, until the next calculation.
    void ShowKeyNotice(const QString &text);
    TestDocumentController &TestDocument() { return *testDocument_; }

    // The teacher's own percentages, one per grade of the scale, as typed,
    // also while a printed key is shown; a list for another scale is left
    // out (main_window_percent.cpp).
    PercentTable OwnPercents() const;
    void SetOwnPercents(const PercentTable &percents);

    // The key as a value (main_window_settings.cpp). ShowKey sets every
    // control with their signals held, then updates the control states
    // once for the whole key. An empty list of own percentages leaves the
    // window's own; so does an empty user table, which is refilled only
    // when another kind, scheme or template is shown, as when the user
    // chooses one.
    void ShowKey(const KeyDefinition &key);
    KeyDefinition ShownKey() const;
    // The print size, the PDF folder and the outer size, frame included;
    // a preference without a size leaves the window's as it is.
    void ShowPreferences(const WindowPreferences &preferences);
    WindowPreferences Preferences() const;

    // The menu "&Favoriten" (main_window_favorites.cpp).
    void AddFavorite();
    void RemoveFavorite();
    void OpenFavorite(int slot);   // slot 1 to 10, the items mniFavoriteItem1 to mniFavoriteItem10

signals:
    // The key after any change of the result table (a calculation, an
    // edited cell), once per burst of changes; never before the first
    // calculation.
    void keyChanged(const CalculatedKey &key);
    // The Notenspiegel window was made.
    void notenspiegelCreated(NotenspiegelWindow &window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The controls' start values and the stored settings; runs once, from the constructor.
    void SetUp();
    // Without a store the controls keep their design values (main_window_settings.cpp).
    void ShowStoredSettings();
    void wireHandlers();
    // In the order of PrintSizeItems.
    std::array<QAction *, PrintSizeItems.size()> PrintSizeActions() const;
    // mniFavoriteItem1 to mniFavoriteItem10 (main_window_favorites.cpp).
    std::array<QAction *, kFavoriteSlots> FavoriteItems() const;

    // The engine's side of the window (main_window_key.cpp): the settings read
    // once per command, and what the engine computed shown as it is.
    KeySettings ReadKeySettings() const;
    void RefillMiddleGrades(const KeySettings &settings);
    void PrefillUserTable();
    void ResetResultTable();
    void ScheduleKeyAnnouncement();
    // The percentage key's table for the settings: the own percentages,
    // from equal steps when the scale is new, or a printed key's, read-only.
    void ShowPercentTable(const KeySettings &settings);
    // A printed percentage key's scale into the scheme controls, silently.
    void ShowTemplateScale();

    // The favorites' questions and menu (main_window_favorites.cpp).
    // The position asked for, 1 to 10; nullopt when the user cancelled or
    // was told the position is outside.
    std::optional<int> AskFavoritePosition(const QString &caption);
    // Runs a write to the favorites, then shows in the menu what the store
    // holds, also when the write failed; the failure is raised after that.
    void WriteFavorites(const std::function<void()> &write);
    void RefreshFavoritesMenu();

    bool keyAnnouncementScheduled_ = false;
    // The own percentages and the labels they were typed for; the table
    // holds the current ones while it shows them.
    std::vector<std::string> ownLabels_;
    PercentTable ownPercents_;
    PercentTemplate shownTemplate_ = PercentTemplate::Own;

    ApplicationHint *hint_;
    OuterSize *outerSize_;
    NotenspiegelWindow *notenspiegel_ = nullptr;   // made at its first use
    TermWindow *termOverview_ = nullptr;           // likewise
    HelpPage *help_ = nullptr;                     // likewise
    ResultPage *result_ = nullptr;                 // likewise
    TestDocumentController *testDocument_ = nullptr;
};

} // namespace zensurex
