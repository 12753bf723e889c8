// The decimal separator of the user's locale, as every number the window
// shows or reads is written with.
#pragma once

namespace zensurex {

char LocaleDecimalSeparator();   // ',' or '.'

} // namespace zensurex
