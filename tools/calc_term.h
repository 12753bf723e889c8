// zensurex-calc --term: a term overview's lines, each assessment following
// its saved test as the window does.
#pragma once

#include "calc_options.h"

namespace zensurex {

// The header and a line per student, tab-separated, on stdout; a test that
// cannot be read said on stderr. Nonzero when the overview cannot be read.
int PrintTerm(const CalcOptions &options);

} // namespace zensurex
