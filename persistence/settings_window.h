// What the settings store and the favorites need from the main window, and
// nothing more. The main window implements it with its controls; the tests
// implement it in memory. All texts are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zensurex {

// Whole-number settings of the window.
enum class IntegerField {
    MaxPoints,   // value of edtMaxPoints
    CalcType,    // item index of rdbCalcType
    MarkType,    // item index of rdbMarkType
    WindowHeight,
    WindowWidth,
    MaxValue,    // value of edtMaxValue
    MinValue,    // value of edtMinValue
    PercentTemplate, // item index of cmbPercentTemplate
};

enum class CheckBox {
    MiddleSteps,          // cbxMiddleSteps
    AdditionalSteps,      // cbxAdditionalSteps
    AdditionalSteps1Plus, // cbxAdditionalSteps_1plus
    AdditionalSteps6Plus, // cbxAdditionalSteps_6plus
    MaxValue,             // cbxMaxValue
    MinValue,             // cbxMinValue
    RoundNearest,         // cbxRoundNearest
};

class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;

    // Spin edits: the integer in the field's text, 0 when the text is not an
    // integer. Radio groups: the selected index, -1 when none is selected.
    // The percentage key's template: the index of the chosen item.
    // Window height and width: the outer size in device-independent pixels,
    // the frame included where the window manager reports one; reading and
    // then setting the same numbers must leave the window's size unchanged.
    virtual int IntegerValue(IntegerField field) const = 0;
    // Sets the value as the user would, so that the window answers the
    // change as it answers the user: a spin edit when its text changes; a
    // radio group takes an index below -1 as -1 and one past its last item
    // as the last item, and answers when the selection moves to an item
    // (setting -1 runs nothing); the template's choice takes an index
    // outside its items as the first. The window takes a size it can
    // show: at least what its layout needs, at most the screen.
    virtual void SetIntegerValue(IntegerField field, int value) = 0;

    virtual bool IsChecked(CheckBox box) const = 0;
    // The window answers when the check state changes, as for the user.
    virtual void SetChecked(CheckBox box, bool checked) = 0;

    virtual std::string MiddleGradeText() const = 0;
    virtual void SetMiddleGradeText(const std::string &text) = 0;
    virtual std::string MiddleComboText() const = 0;           // edtMiddle
    virtual void SetMiddleComboText(const std::string &text) = 0;

    // The teacher's own percentages, one per grade of the scale, as typed;
    // a list for another scale leaves the window's own.
    virtual std::vector<std::string> OwnPercents() const = 0;
    virtual void SetOwnPercents(const std::vector<std::string> &percents) = 0;

    // The print scale factor, the field PrintSize; the window set-up marks
    // the matching print-size menu item.
    virtual double PrintSize() const = 0;
    virtual void SetPrintSize(double value) = 0;

    // The folder a PDF file was last saved in, the field PdfFolder; empty
    // before the first.
    virtual std::string PdfFolder() const = 0;
    virtual void SetPdfFolder(const std::string &folder) = 0;

    virtual void UpdateControlStates() = 0;

    // mniFavoriteItem1 to mniFavoriteItem10 (slot 1 to 10) and mniNoItems.
    virtual void SetFavoriteItem(int slot, const std::string &caption, const std::string &hint,
                                 bool visible) = 0;
    virtual void SetNoItemsVisible(bool visible) = 0;

    // Modal input box with an edit field prefilled with the default text;
    // the text after OK, nullopt when the user cancelled.
    virtual std::optional<std::string> AskText(const std::string &caption, const std::string &prompt,
                                               const std::string &defaultText) = 0;
    // Modal information box; returns when the user has closed it.
    virtual void ShowMessage(const std::string &text) = 0;
};

// The main window while it exists, set by the window when it is created and
// cleared when it goes; the functions of the settings store and the favorites
// reach the controls through it and do nothing while it is unset.
extern SettingsWindow *settingsWindow;

} // namespace zensurex
