#include "favorites.h"

#include "number_text.h"
#include "registry_ini.h"
#include "settings_window.h"
#include "stored_values.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace zensurex {

namespace {

constexpr int kSlotCount = 10;
const QString kName = QStringLiteral("Name");

QString SlotSection(int slot)
{
    return QStringLiteral("item%1").arg(slot);
}

// nullopt when the user cancels or gives a whole number outside 1 to 10.
std::optional<int> AskPosition(SettingsWindow &window, const std::string &caption)
{
    const std::optional<std::string> answer = window.AskText(caption, "Position (1-10): ", "1");
    if (!answer)
        return std::nullopt;
    const int slot = ParseWholeNumber(*answer).value_or(1);
    if (slot < 1 || slot > kSlotCount) {
        window.ShowMessage("Bitte geben Sie eine Position von 1 bis 10 ein.");
        return std::nullopt;
    }
    return slot;
}

// The menu shows the name as typed: an ampersand of its own is doubled, so
// that it neither vanishes nor makes an accelerator.
std::string MenuCaption(int slot, const std::string &name)
{
    std::string caption = "&" + std::to_string(slot) + "  ";
    for (const char c : name) {
        caption += c;
        if (c == '&')
            caption += '&';
    }
    return caption;
}

// Writes into the store, then shows in the menu what the store holds,
// also when the write failed; the failure is raised after that.
void WriteAndRefresh(const std::function<void(RegistryIni &)> &write)
{
    std::exception_ptr failure;
    try {
        RegistryIni store;
        write(store);
        store.Commit();
    } catch (const StoreError &) {
        failure = std::current_exception();
    }
    RefreshFavoritesMenu();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void AddFavorite()
{
    if (!settingsWindow)
        return;
    SettingsWindow &window = *settingsWindow;
    const std::string caption = "Neuer Eintrag...";
    const std::optional<std::string> name = window.AskText(caption, "Name: ", "So soll meine Einstellung heißen");
    if (!name)
        return;
    const std::optional<int> slot = AskPosition(window, caption);
    if (!slot)
        return;
    WriteAndRefresh([&](RegistryIni &store) {
        const QString section = SlotSection(*slot);
        store.WriteString(section, kName, QString::fromStdString(*name));
        SaveValues(window, store, section, Holder::Favorite);
    });
}

void RemoveFavorite()
{
    if (!settingsWindow)
        return;
    const std::optional<int> slot = AskPosition(*settingsWindow, "Eintrag löschen...");
    if (!slot)
        return;
    WriteAndRefresh([&](RegistryIni &store) { store.WriteString(SlotSection(*slot), kName, QString()); });
}

void RefreshFavoritesMenu()
{
    if (!settingsWindow)
        return;
    SettingsWindow &window = *settingsWindow;
    const RegistryIni store;
    int named = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::string name = store.ReadString(SlotSection(slot), kName, QString()).toStdString();
        if (!name.empty())
            ++named;
        window.SetFavoriteItem(slot, MenuCaption(slot, name), "Einstellung \"" + name + "\" laden", !name.empty());
    }
    window.SetNoItemsVisible(named == 0);
}

void LoadFavorite(int slot)
{
    if (!settingsWindow)
        return;
    SettingsWindow &window = *settingsWindow;
    const RegistryIni store;
    if (store.IsOpen()) {
        const std::string grade = LoadValues(window, store, SlotSection(slot), Holder::Favorite);
        window.SetMiddleGradeText(grade);
        window.SetMiddleComboText(grade);
    }
    window.UpdateControlStates();
}

} // namespace zensurex
