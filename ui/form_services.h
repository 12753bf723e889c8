// The window services the engine needs, provided by the main window's
// controls: settings from the settings page, the two grids, the report
// lines of txtPrint, the result page and the information box.
#pragma once

#include "window_services.h"

namespace zensurex {

class TfrmZensurex;
class TStringGrid;

class FormServices : public WindowServices {
public:
    explicit FormServices(TfrmZensurex &form) : form_(form) {}

    void ShowMessage(const std::string &text) override;
    void ShowResultPage() override;

    GradingSettings ReadSettings() const override;
    std::string MiddleGradeText() const override;
    void SetMiddleGradeText(const std::string &text) override;
    std::string MiddleComboText() const override;
    void SetMiddleComboText(const std::string &text) override;

    int RowCount(Grid grid) const override;
    void SetRowCount(Grid grid, int rows) override;
    int ColCount(Grid grid) const override;
    void SetColCount(Grid grid, int cols) override;
    std::string Cell(Grid grid, int col, int row) const override;
    void SetCell(Grid grid, int col, int row, const std::string &text) override;

    void ClearReport() override;
    void AppendReportLine(const std::string &line) override;

    char DecimalSeparator() const override;

private:
    TStringGrid &grid(Grid grid) const;

    TfrmZensurex &form_;
};

} // namespace zensurex
