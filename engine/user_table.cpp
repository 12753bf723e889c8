#include "user_table.h"

#include "calculation.h"
#include "checked_math.h"
#include "number_text.h"
#include "rounding.h"
#include "step_down.h"

namespace zensurex {
namespace {

// A table value scaled from the table maximum to the maximum points.
double Scaled(long double value, int tableMax, int maxPoints)
{
    return Store(CheckedMultiply(CheckedDivide(value, tableMax), maxPoints));
}

std::string InvalidValueText(const char *column, const GradeLabel &label)
{
    return std::string(column) + "-Wert für Note " + label.str() + " ist keine gültige Zahl";
}

} // namespace

void ResetUserTable(WindowServices &services)
{
    services.SetRowCount(Grid::UserDefined, 2);
    services.SetColCount(Grid::UserDefined, 3);
    for (int col = 0; col < 3; ++col)
        services.SetCell(Grid::UserDefined, col, 1, "");
}

void AddUserRow(WindowServices &services, const GradeLabel &label, double lower, double upper)
{
    const char separator = services.DecimalSeparator();
    WriteGradeRow(services, Grid::UserDefined, label, FormatBound(lower, separator), FormatBound(upper, separator));
}

void PrefillUserTable(WindowServices &services)
{
    ResetUserTable(services);
    const GradingSettings settings = services.ReadSettings();
    const GradeScale scale = BuildGradeScale(settings, services);
    if (scale.count() == 0)
        return; // no scheme selected: the table stays as reset
    const int maxPoints = settings.maxPoints;
    const double step = Store(CheckedDivide(maxPoints, scale.count()));
    StepDown(services, scale, AddUserRow, {maxPoints, step, 1, scale.count(), 0.0}, 0.0);
}

void DistributeUserTable(WindowServices &services, const GradeScale &scale, int maxPoints)
{
    const char separator = services.DecimalSeparator();
    const auto value = [&](int col, int row) {
        return ParseCellNumber(services.Cell(Grid::UserDefined, col, row), separator);
    };

    int tableMax = CheckedInt(Trunc(value(2, 1)));
    if (tableMax < 0) {
        services.ShowMessage(InvalidValueText("Bis", scale.at(1)));
        tableMax = maxPoints; // the values are then used unscaled
    }
    for (int i = 1; i <= scale.count(); ++i) {
        double low = RoundUpToHalf(Scaled(value(1, i), tableMax, maxPoints));
        if (!(low >= 0)) {
            services.ShowMessage(InvalidValueText("Von", scale.at(i)));
            low = 0;
        }
        double high = RoundDownToHalf(Scaled(value(2, i), tableMax, maxPoints));
        if (!(high >= 0)) {
            services.ShowMessage(InvalidValueText("Bis", scale.at(i)));
            high = 0;
        }
        AddResultRow(services, scale.at(i), low, high);
    }
}

} // namespace zensurex
