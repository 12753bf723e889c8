// What the settings store and the favorites need from the main window,
// provided by its controls: each value is set as the user would set it, so
// the window answers as it answers the user. Questions and messages go
// through the program's input and information boxes.
#pragma once

#include "settings_window.h"

namespace zensurex {

class OuterSize;
class MainWindow;

class FormSettings : public SettingsWindow {
public:
    explicit FormSettings(MainWindow &form);
    // The store never reaches a window that is gone.
    ~FormSettings() override;
    FormSettings(const FormSettings &) = delete;
    FormSettings &operator=(const FormSettings &) = delete;

    int IntegerValue(IntegerField field) const override;
    void SetIntegerValue(IntegerField field, int value) override;
    bool IsChecked(CheckBox box) const override;
    void SetChecked(CheckBox box, bool checked) override;

    std::vector<std::string> OwnPercents() const override;
    void SetOwnPercents(const std::vector<std::string> &percents) override;

    std::string MiddleGradeText() const override;
    void SetMiddleGradeText(const std::string &text) override;
    std::string MiddleComboText() const override;
    void SetMiddleComboText(const std::string &text) override;

    double PrintSize() const override;
    void SetPrintSize(double value) override;
    std::string PdfFolder() const override;
    void SetPdfFolder(const std::string &folder) override;

    void UpdateControlStates() override;

    void SetFavoriteItem(int slot, const std::string &caption, const std::string &hint, bool visible) override;
    void SetNoItemsVisible(bool visible) override;

    std::optional<std::string> AskText(const std::string &caption, const std::string &prompt,
                                       const std::string &defaultText) override;
    void ShowMessage(const std::string &text) override;

private:
    MainWindow &form_;
    OuterSize *outerSize_;   // owned by the window
};

} // namespace zensurex
