// Reads a text value of the Windows registry, for the settings store and
// the default browser's lookup alike. Windows only.
#pragma once

#include <QString>

#include <windows.h>

#include <optional>
#include <string>

namespace zensurex {

// The text of the value NAME (empty: the key's default value) of the key
// SUBKEY below PARENT, opened for querying values only; REG_SZ, or
// REG_EXPAND_SZ taken as it stands. Nullopt when the key or the value is
// missing, the value has another type, or its UTF-16 is cut in a character.
std::optional<QString> ReadRegistryText(HKEY parent, const std::wstring &subKey, const std::wstring &name);

} // namespace zensurex
