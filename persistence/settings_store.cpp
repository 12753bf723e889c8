/*
 * Loads and saves the key definition and the window's preferences, each call through its own
 * RegistryIni. ReadKey and WriteKey handle the key's values; the window's are handled here in the
 * same section. The print size is stored as text in the system locale's form, by FormatPrintSize
 * and ParsePrintSize as a pair.
 */
#include "settings_store.h"

#include "registry_ini.h"
#include "stored_key.h"

#include <cmath>

namespace zensurex {

namespace {

// The settings are the values of the key itself, beside the favorite slots.
const QString kSettingsSection;
const QString kHeight = QStringLiteral("Height");
const QString kWidth = QStringLiteral("Width");
const QString kPrintSize = QStringLiteral("Druckgroesse");
const QString kPdfFolder = QStringLiteral("PDF_Ordner");

// Omit serves writing, Reject reading: under a German locale "1.500" is refused rather than read
// as 1500.
QLocale WithoutGroupSeparators(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

std::optional<StoredSettings> LoadSettings()
{
    const RegistryIni store;
    if (!store.IsOpen())
        return std::nullopt;
    StoredSettings settings{ReadKey(store, kSettingsSection), {}};
    WindowPreferences &window = settings.window;
    window.printSize = ParsePrintSize(store.ReadString(kSettingsSection, kPrintSize, {}), QLocale::system());
    window.pdfFolder = store.ReadString(kSettingsSection, kPdfFolder, {}).toStdString();
    window.width = store.FindInteger(kSettingsSection, kWidth);
    window.height = store.FindInteger(kSettingsSection, kHeight);
    return settings;
}

void SaveSettings(const KeyDefinition &key, const WindowPreferences &window)
{
    RegistryIni store;
    WriteKey(store, kSettingsSection, key);
    // An unset size is skipped, so one stored earlier stays and is loaded again.
    if (window.height)
        store.WriteInteger(kSettingsSection, kHeight, *window.height);
    if (window.width)
        store.WriteInteger(kSettingsSection, kWidth, *window.width);
    store.WriteString(kSettingsSection, kPrintSize, FormatPrintSize(window.printSize, QLocale::system()));
    store.WriteString(kSettingsSection, kPdfFolder, QString::fromStdString(window.pdfFolder));
    store.Commit();
}

QString FormatPrintSize(double value, const QLocale &locale)
{
    // 15 digits give 0.1 back as typed; 17 would show 0.10000000000000001.
    return WithoutGroupSeparators(locale).toString(value, 'g', 15);
}

double ParsePrintSize(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = WithoutGroupSeparators(locale).toDouble(text, &ok);
    // "inf" and "nan" convert with ok set, so they need the isfinite test.
    return ok && std::isfinite(value) ? value : WindowPreferences{}.printSize;
}

} // namespace zensurex
