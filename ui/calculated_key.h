// The key the class is graded by: the result table as it stands after the
// last calculation that passed its checks, edits included.
#pragma once

#include "class_results.h"

#include <QMetaType>
#include <QString>

namespace zensurex {

struct CalculatedKey {
    GradeKey key;
    QString schemeCaption;   // the scheme as the settings page named it then
};

} // namespace zensurex
