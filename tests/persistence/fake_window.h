// A main window in memory for the persistence tests: the controls with
// their design values, handlers that run as the window's do, scripted
// answers for the input box, and a log of what they ran.
#pragma once

#include "settings_window.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zensurex {

// What the settings page, the window size and the print size show.
struct Shown {
    int maxPoints = 0;
    int calcType = 0;
    int markType = 0;
    int height = 525;
    int width = 472;
    int maxValue = 10;
    int minValue = 10;
    int percentTemplate = 0;
    std::array<bool, 7> checks{};  // in the order of CheckBox
    std::vector<std::string> ownPercents{};
    std::string middleGradeText;
    double printSize = 0;
    friend bool operator==(const Shown &, const Shown &) = default;
};

struct FavoriteItem {
    std::string caption;
    std::string hint;
    bool visible = true;
};

struct Prompt {
    std::string caption;
    std::string prompt;
    std::string defaultText;
    friend bool operator==(const Prompt &, const Prompt &) = default;
};

class FakeWindow : public SettingsWindow {
public:
    // Becomes settingsWindow for its lifetime; the window before it comes
    // back when it goes.
    FakeWindow();
    ~FakeWindow() override;

    Shown shown() const;
    // Sets every value directly, running no handler.
    void show(const Shown &values);

    std::string maxPointsText = "0";  // edtMaxPoints
    std::string comboText = "4+ ";    // edtMiddle
    std::string pdfFolder;
    std::array<FavoriteItem, 10> favoriteItems;
    bool noItemsVisible = true;
    std::deque<std::optional<std::string>> answers;  // nullopt: the user cancels
    std::vector<Prompt> prompts;
    std::vector<std::string> messages;
    std::vector<std::string> log;  // "SchemeOrDistributionChanged" and "UpdateControlStates", as they ran

    int IntegerValue(IntegerField field) const override;
    void SetIntegerValue(IntegerField field, int value) override;
    bool IsChecked(CheckBox box) const override;
    void SetChecked(CheckBox box, bool checked) override;
    std::string MiddleGradeText() const override { return values_.middleGradeText; }
    void SetMiddleGradeText(const std::string &text) override { values_.middleGradeText = text; }
    std::string MiddleComboText() const override { return comboText; }
    void SetMiddleComboText(const std::string &text) override { comboText = text; }
    std::vector<std::string> OwnPercents() const override { return values_.ownPercents; }
    void SetOwnPercents(const std::vector<std::string> &percents) override;
    double PrintSize() const override { return values_.printSize; }
    void SetPrintSize(double value) override { values_.printSize = value; }
    std::string PdfFolder() const override { return pdfFolder; }
    void SetPdfFolder(const std::string &folder) override { pdfFolder = folder; }
    void UpdateControlStates() override;
    void SetFavoriteItem(int slot, const std::string &caption, const std::string &hint, bool visible) override;
    void SetNoItemsVisible(bool visible) override { noItemsVisible = visible; }
    std::optional<std::string> AskText(const std::string &caption, const std::string &prompt,
                                       const std::string &defaultText) override;
    void ShowMessage(const std::string &text) override { messages.push_back(text); }

private:
    void SelectRadio(int &selected, int value, int last);
    // The radio groups' handler: the window's also refills its own key's table.
    void SchemeOrDistributionChanged();

    Shown values_;
    SettingsWindow *previous_;
};

} // namespace zensurex
