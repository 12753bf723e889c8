// Gives each window test the store of a first run: on Linux a settings
// folder of its own for the store's file, on Windows HKEY_CURRENT_USER
// mapped to an empty key of its own. The build picks the file.
#pragma once

#include <QString>

namespace zensurex {

// FOLDER is new for each test; on Windows only its name counts.
void UseEmptySettingsStore(const QString &folder);

} // namespace zensurex
