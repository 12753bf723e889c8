// A key in one section of the store, each value under its stored name
// (key_fields.h): the settings' section and the favorite slots share it.
#pragma once

#include "key_definition.h"

#include <QString>

namespace zensurex {

class RegistryIni;

// A missing or unreadable value, or every one when the store is not open,
// is its default.
KeyDefinition ReadKey(const RegistryIni &store, const QString &section);
void WriteKey(RegistryIni &store, const QString &section, const KeyDefinition &key);

} // namespace zensurex
