// The window services kept in memory: settings, the two grids, the report
// and the messages in plain containers. zensurex-calc, the engine tests and
// the benchmark run the engine against it.
#pragma once

#include "window_services.h"

#include <string>
#include <vector>

namespace zensurex {

class MemoryServices : public WindowServices {
public:
    GradingSettings settings;
    std::string middleGradeText = "4+ ";
    std::string middleComboText = "4+ ";
    char decimalSeparator = ',';
    std::vector<std::string> messages;     // every information box, in order
    std::vector<std::string> reportLines;
    int resultPageShows = 0;

    void ShowMessage(const std::string &text) override;
    void ShowResultPage() override { ++resultPageShows; }

    GradingSettings ReadSettings() const override { return settings; }
    std::string MiddleGradeText() const override { return middleGradeText; }
    void SetMiddleGradeText(const std::string &text) override { middleGradeText = text; }
    std::string MiddleComboText() const override { return middleComboText; }
    void SetMiddleComboText(const std::string &text) override { middleComboText = text; }

    int RowCount(Grid grid) const override { return table(grid).rows; }
    void SetRowCount(Grid grid, int rows) override;
    int ColCount(Grid grid) const override { return table(grid).cols; }
    void SetColCount(Grid grid, int cols) override;
    std::string Cell(Grid grid, int col, int row) const override;
    // Throws std::out_of_range outside the grid: the engine never writes there.
    void SetCell(Grid grid, int col, int row, const std::string &text) override;

    void ClearReport() override { reportLines.clear(); }
    void AppendReportLine(const std::string &line) override { reportLines.push_back(line); }

    char DecimalSeparator() const override { return decimalSeparator; }

private:
    struct Table {
        int rows = 0;
        int cols = 0;
        std::vector<std::string> cells;   // row by row
    };
    Table &table(Grid grid) { return grid == Grid::Result ? result_ : userDefined_; }
    const Table &table(Grid grid) const { return grid == Grid::Result ? result_ : userDefined_; }

    Table result_;
    Table userDefined_;
};

} // namespace zensurex
