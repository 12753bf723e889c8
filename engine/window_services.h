// The window services the grading engine needs, and nothing more.
// The main window implements them with its controls; the tests and
// zensurex-calc implement them in memory. All texts are UTF-8.
#pragma once

#include <string>

namespace zensurex {

// The inputs of one calculation, read from the settings controls at the
// moment an operation needs them; no copy survives between calculations.
struct GradingSettings {
    int maxPoints = 0;          // integer value of edtMaxPoints
    int calcType = 0;           // rdbCalcType index, -1 when none selected
    int markType = 0;           // rdbMarkType index, -1 when none selected
    bool middleSteps = false;   // cbxMiddleSteps
    bool additionalSteps = false; // cbxAdditionalSteps
    bool onePlus = false;       // cbxAdditionalSteps_1plus
    bool sixPlus = false;       // cbxAdditionalSteps_6plus
    bool bonusOn = false;       // cbxMaxValue
    int bonusValue = 0;         // edtMaxValue
    bool minimumOn = false;     // cbxMinValue
    int minimumValue = 0;       // edtMinValue
};

enum class Grid { Result, UserDefined };  // tblResult, tblUserDefined

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Modal information box; returns when the user has closed it.
    virtual void ShowMessage(const std::string &text) = 0;
    // Brings the page "Punkteverteilung" to the front (no page-change event).
    virtual void ShowResultPage() = 0;

    virtual GradingSettings ReadSettings() const = 0;
    virtual std::string MiddleGradeText() const = 0;
    virtual void SetMiddleGradeText(const std::string &text) = 0;
    virtual std::string MiddleComboText() const = 0;           // edtMiddle
    virtual void SetMiddleComboText(const std::string &text) = 0;

    virtual int RowCount(Grid grid) const = 0;
    virtual void SetRowCount(Grid grid, int rows) = 0;
    virtual int ColCount(Grid grid) const = 0;
    virtual void SetColCount(Grid grid, int cols) = 0;
    // Cells beyond the grid's rows or columns read as empty.
    virtual std::string Cell(Grid grid, int col, int row) const = 0;
    virtual void SetCell(Grid grid, int col, int row, const std::string &text) = 0;

    virtual void ClearReport() = 0;                             // ReportLines
    virtual void AppendReportLine(const std::string &line) = 0;

    // The decimal separator of the user's locale, ',' or '.'.
    virtual char DecimalSeparator() const = 0;
};

} // namespace zensurex
