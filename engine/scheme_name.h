// The grade scheme of a calculation in a teacher's words: "Noten 1 bis 6
// mit Tendenzen", "Notenpunkte 15 bis 0", a printed percentage key by its
// name. The Notenspiegel's headings name the key they grade by this way.
#pragma once

#include "key_settings.h"

#include <string>

namespace zensurex {

// Decimals with the settings' separator; empty when no scheme is chosen.
std::string SchemeName(const KeySettings &settings);

} // namespace zensurex
