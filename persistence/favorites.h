// The ten favorite slots of the menu "&Favoriten": named copies of the
// settings page in the sub-keys item1 to item10 of the store. They reach
// the window through settingsWindow and never touch the settings values.
#pragma once

namespace zensurex {

// Asks for a name and a position (1 to 10; a text that is not a whole
// number means 1) and stores the current settings in that slot, then
// refreshes the menu. Cancelling either prompt stores nothing; a position
// outside 1 to 10 is refused with a message. A store that cannot be
// written raises StoreError after the menu was refreshed, so it never
// shows a favorite that was not stored; so does RemoveFavorite.
void AddFavorite();

// Asks for a position as AddFavorite does and empties that slot (its name
// becomes empty, its other values stay), then refreshes the menu.
void RemoveFavorite();

// Shows the item of every named slot with caption and hint, and
// "Keine Einträge vorhanden" when no slot is named.
void RefreshFavoritesMenu();

// Puts the values of slot 1 to 10 into the controls, the grade at 50 %
// last, then runs UpdateControlStates (also when nothing could be read).
void LoadFavorite(int slot);

} // namespace zensurex
