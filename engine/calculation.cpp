#include "calculation.h"

#include "distribution.h"
#include "number_text.h"

#include <algorithm>

namespace zensurex {
namespace {

std::string KindHeading(const GradingSettings &settings, const WindowServices &services)
{
    switch (settings.calcType) {
    case 0:
        return "Gleichverteilte Notenkalkulation...";
    case 1:
        return "Notenkalkulation mit Note " + services.MiddleComboText() + " bei 50%...";
    case 2:
        return "Benutzerdefinierte Verteilung";
    default:
        return {};
    }
}

} // namespace

void Calculate(WindowServices &services, int maxPoints)
{
    if (maxPoints < 1) {
        services.ShowMessage("Sie haben eine ungültige maximale Punktzahl eingegeben!");
        return;
    }
    GradingSettings settings = services.ReadSettings();
    settings.maxPoints = maxPoints; // the count rule judges the points of this calculation
    if (IsMaxPointsTooSmall(settings)) {
        services.ShowMessage("Die maximale Punktzahl ist für Ihre Einstellungen zu klein gewählt!");
        return;
    }
    services.ShowResultPage();
    ResetResultTable(services);
    // Read before the distribution may replace the combo box's text.
    const std::string heading = KindHeading(settings, services);
    services.ClearReport();
    services.AppendReportLine("");
    services.AppendReportLine("  " + heading);
    services.AppendReportLine("");
    switch (settings.calcType) {
    case 0:
        DistributePoints(services, maxPoints, true);
        break;
    case 1:
    case 2:
        DistributePoints(services, maxPoints, false);
        break;
    default:
        break;
    }
}

void ResetResultTable(WindowServices &services)
{
    services.SetRowCount(Grid::Result, 2);
    services.SetColCount(Grid::Result, 4);
    for (int col = 0; col < 4; ++col)
        services.SetCell(Grid::Result, col, 1, "");
}

int WriteGradeRow(WindowServices &services, Grid grid, const GradeLabel &label, const std::string &lower,
                  const std::string &upper)
{
    if (!services.Cell(grid, 0, 1).empty())
        services.SetRowCount(grid, services.RowCount(grid) + 1);
    const int row = services.RowCount(grid) - 1;
    services.SetCell(grid, 0, row, label.str());
    services.SetCell(grid, 1, row, lower);
    services.SetCell(grid, 2, row, upper);
    return row;
}

void AddResultRow(WindowServices &services, const GradeLabel &label, double lower, double upper)
{
    const char separator = services.DecimalSeparator();
    const std::string lowerText = FormatBound(lower, separator);
    const std::string upperText = FormatBound(upper, separator);
    const int row = WriteGradeRow(services, Grid::Result, label, lowerText, upperText);
    services.SetCell(Grid::Result, 3, row, "");

    // "  " label "   " lower " - " upper, built in one piece.
    std::string line(2 + 3 + 3 + lowerText.size() + 3 + upperText.size(), ' ');
    char *out = line.data() + 2;
    out = std::copy(label.text().begin(), label.text().end(), out) + 3;
    out = std::copy(lowerText.begin(), lowerText.end(), out);
    out = std::copy_n(" - ", 3, out);
    std::copy(upperText.begin(), upperText.end(), out);
    services.AppendReportLine(line);
}

} // namespace zensurex
