// What one calculation is made from: the scheme, the kind of distribution
// and the options as the user chose them.
#pragma once

#include <optional>
#include <string>

namespace zensurex {

// The grade scheme. The values are the stored numbers and the order of
// the choices on screen; None when nothing is chosen.
enum class Scheme { None = -1, SchoolGrades = 0, UpperSchoolPoints = 1, UniversityGrades = 2, Tenths = 3 };

// The kind of distribution, numbered like Scheme.
enum class Distribution { None = -1, Equal = 0, Anchored = 1, UserDefined = 2, PercentKey = 3 };

// Where a percentage key's percentages come from: the teacher's own table
// or a printed one, which also fixes the scale. The values are the stored
// numbers and the order of the choices on screen.
enum class PercentTemplate { Own = 0, Ihk = 1, UpperSchool = 2 };

// A stored or chosen number as a scheme or kind; any other number is None.
Scheme SchemeFromIndex(int index);
Distribution DistributionFromIndex(int index);
PercentTemplate PercentTemplateFromIndex(int index);   // any other number is Own

struct KeySettings {
    int maxPoints = 0;
    Distribution distribution = Distribution::Equal;
    Scheme scheme = Scheme::SchoolGrades;
    bool intermediateGrades = false;   // 1-2, 2-3 ...
    bool plusMinusGrades = false;      // 1-, 2+ ...
    bool onePlus = false;              // 1+ reachable with plus/minus grades
    bool sixPlus = false;              // 6+ reachable with plus/minus grades
    std::optional<int> bonusPoints{};   // a fixed band for the best grade
    std::optional<int> minimumPoints{}; // a fixed band for the worst grade
    // The grade reached at half the points, as the anchored kind looks it
    // up, and as the choice box shows it, which the report's heading quotes.
    std::string gradeAtHalf = "4+ ";
    std::string gradeAtHalfShown = "4+ ";
    char decimalSeparator = ',';       // of every number the key shows
    PercentTemplate percentTemplate = PercentTemplate::Own;
    bool roundNearest = false;         // a percentage key's lower bounds to the nearest half point
};

} // namespace zensurex
