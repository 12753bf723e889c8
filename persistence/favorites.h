// The ten favorite slots of the menu "&Favoriten": named keys in the
// sub-keys item1 to item10 of the store, apart from the settings. The
// window asks for names and positions and fills the menu; a slot here is
// always 1 to 10.
#pragma once

#include "key_definition.h"

#include <array>
#include <optional>
#include <string>

namespace zensurex {

inline constexpr int kFavoriteSlots = 10;

// The name of slot 1 to 10 in turn; empty for a slot without one, and for
// every slot when the store cannot be read.
std::array<std::string, kFavoriteSlots> FavoriteNames();

// Stores the key under the name in the slot. A store that cannot be written
// is left as it was and StoreError is raised; so does RemoveFavorite.
void SaveFavorite(int slot, const std::string &name, const KeyDefinition &key);

// Empties the slot's name; its other values stay.
void RemoveFavorite(int slot);

// The slot's key, a missing value as its default; nullopt when the store
// cannot be opened.
std::optional<KeyDefinition> LoadFavorite(int slot);

} // namespace zensurex
