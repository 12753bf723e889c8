// A key as the teacher defines it in the main window: every choice as it
// stands, also those an option hides (a bonus typed but switched off), so
// that a key kept in the store, a favorite or a test file comes back
// exactly. The window's own preferences are kept apart from it.
#pragma once

#include "key_result.h"
#include "key_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace zensurex {

struct KeyDefinition {
    int maxPoints = 60;
    int distribution = 0;             // Distribution's number; -1 when none is chosen
    int scheme = 0;                   // Scheme's number; -1 when none is chosen
    bool intermediateGrades = false;
    bool plusMinusGrades = true;
    bool onePlus = false;
    bool sixPlus = false;
    bool bonusOn = false;
    int bonusPoints = 10;
    bool minimumOn = false;
    int minimumPoints = 10;
    std::string gradeAtHalf = "4+ ";  // as the choice box holds it
    int percentTemplate = 0;          // PercentTemplate's number
    bool roundNearest = false;
    // One per grade of the scale, as typed; empty: the window keeps its own.
    std::vector<std::string> ownPercents;
    UserTable userTable;              // the user-defined kind's rows, as typed
    friend bool operator==(const KeyDefinition &, const KeyDefinition &) = default;
};

// What the window keeps for itself between runs.
struct WindowPreferences {
    double printSize = 1.0;
    std::string pdfFolder;            // empty before the first PDF
    std::optional<int> width;         // outer size; none: as the window comes up
    std::optional<int> height;
    friend bool operator==(const WindowPreferences &, const WindowPreferences &) = default;
};

// What a calculation takes of the key: the options that are on, the
// numbers as the engine reads them.
KeySettings SettingsOf(const KeyDefinition &key, char decimalSeparator);
// The key of the settings, without the user-defined table and the own
// percentages; a bonus or minimum that is off keeps its default value.
KeyDefinition DefinitionOf(const KeySettings &settings);

} // namespace zensurex
