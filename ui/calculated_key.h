// The key the class is graded by: the result table as it stands after the
// last calculation that passed its checks, edits included.
#pragma once

#include "class_results.h"
#include "key_settings.h"

#include <QMetaType>

namespace zensurex {

struct CalculatedKey {
    GradeKey key;
    KeySettings settings;   // what it was calculated from: the scheme and its options
};

} // namespace zensurex
