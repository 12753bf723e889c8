/*
 * Defines the shared window pointer, null until a window is set.
 */
#include "settings_window.h"

namespace zensurex {

SettingsWindow *settingsWindow = nullptr;

} // namespace zensurex
