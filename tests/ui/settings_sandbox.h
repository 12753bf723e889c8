// Gives each window test the store of a first run: on Linux a settings
// folder of its own for the store's file, on Windows HKEY_CURRENT_USER
// mapped to an empty key of its own. The build picks the file.
#pragma once

#include <QString>

namespace zensurex {

// FOLDER is new for each test; on Windows only its name counts.
void UseEmptySettingsStore(const QString &folder);

// What the store holds, for checks of what was and was not stored: the
// store's file on Linux; on Windows the key's values as "Name=text" lines
// below a "[key]" line for the key itself ("General") and each sub-key.
// Empty when nothing is stored.
QString StoreText(const QString &folder);

// A value as the next start reads it ("item1/Name" for a favorite's),
// read by other code than the program's: "(missing)" when the store has no
// such text, "(no store)" when there is no store at all.
QString StoredValue(const QString &folder, const QString &name);

} // namespace zensurex
