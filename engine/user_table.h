// The user-defined table: its equal prefill, and reading it scaled to the
// maximum points of a calculation.
#pragma once

#include "grade_scale.h"
#include "key_result.h"
#include "key_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace zensurex {

// The equal prefill, without bands, for the settings' scheme and points.
struct UserTablePrefill {
    std::vector<GradeRange> ranges;      // those before an error stay
    std::vector<std::string> messages;
    std::optional<std::string> error;
};
UserTablePrefill PrefillUserTable(const KeySettings &settings);

// The table the window shows for ranges: their texts, or the empty row of
// a table without any.
UserTable TableRows(const std::vector<GradeRange> &ranges);

// The user-defined kind of DistributePoints: row i of the table gives the
// range of the scale's grade i, scaled from the table's first "Bis" to the
// maximum points. Throws EngineError, leaving what was appended before.
void DistributeUserTable(const KeySettings &settings, const UserTable &table, const GradeScale &scale,
                         KeyResult &result);

} // namespace zensurex
