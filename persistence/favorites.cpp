/*
 * Keeps the favorite keys in the store, one section per slot, item1 to item10, holding the name
 * beside the key's values. Each function opens the store anew, and those that write finish with
 * Commit.
 */
#include "favorites.h"

#include "registry_ini.h"
#include "stored_key.h"

namespace zensurex {

namespace {

const QString kName = QStringLiteral("Name");

QString SlotSection(int slot)
{
    return QStringLiteral("item%1").arg(slot);
}

} // namespace

std::array<std::string, kFavoriteSlots> FavoriteNames()
{
    const RegistryIni store;
    std::array<std::string, kFavoriteSlots> names;
    // Slots count from 1, the array from 0: item10 fills names[9].
    for (int slot = 1; slot <= kFavoriteSlots; ++slot)
        names[slot - 1] = store.ReadString(SlotSection(slot), kName, QString()).toStdString();
    return names;
}

void SaveFavorite(int slot, const std::string &name, const KeyDefinition &key)
{
    RegistryIni store;
    const QString section = SlotSection(slot);
    store.WriteString(section, kName, QString::fromStdString(name));
    WriteKey(store, section, key);
    store.Commit();
}

void RemoveFavorite(int slot)
{
    RegistryIni store;
    store.WriteString(SlotSection(slot), kName, QString());
    store.Commit();
}

std::optional<KeyDefinition> LoadFavorite(int slot)
{
    const RegistryIni store;
    if (!store.IsOpen())
        return std::nullopt;
    // The name is not looked at, so a slot emptied by RemoveFavorite still gives its key.
    return ReadKey(store, SlotSection(slot));
}

} // namespace zensurex
