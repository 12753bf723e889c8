#include "settings_store.h"

#include "registry_ini.h"
#include "settings_window.h"
#include "stored_values.h"

namespace zensurex {

namespace {

// The settings are the values of the key itself, beside the favorite slots.
const QString kSettingsSection;

} // namespace

void LoadSettings()
{
    if (!settingsWindow)
        return;
    SettingsWindow &window = *settingsWindow;
    const RegistryIni store;
    if (!store.IsOpen()) {
        window.SetMiddleGradeText(kDefaultMiddleGrade);
        window.SetPrintSize(kDefaultPrintSize);
        return;
    }
    window.SetMiddleGradeText(LoadValues(window, store, kSettingsSection, Holder::Settings));
}

void SaveSettings()
{
    if (!settingsWindow)
        return;
    SettingsWindow &window = *settingsWindow;
    window.SetMiddleGradeText(window.MiddleComboText());
    RegistryIni store;
    SaveValues(window, store, kSettingsSection, Holder::Settings);
    store.Commit();
}

} // namespace zensurex
