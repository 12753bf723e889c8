// The settings kept between runs: the key as the main window last showed
// it and the window's own preferences, read when the window is created and
// written when it closes, each value under the name the store has always
// given it. A save that fails raises StoreError for the error box.
#pragma once

#include "key_definition.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace zensurex {

struct StoredSettings {
    KeyDefinition key;
    WindowPreferences window;
    friend bool operator==(const StoredSettings &, const StoredSettings &) = default;
};

// Every value as stored, a missing or unreadable one as its default; the
// user-defined table is empty. Nullopt when the store cannot be opened.
std::optional<StoredSettings> LoadSettings();

// Stores every value. A store that cannot be written is left as it was and
// StoreError is raised; a preference without a size writes none.
void SaveSettings(const KeyDefinition &key, const WindowPreferences &window);

// The print size in general form (up to 15 significant digits) with the
// locale's decimal separator and no group separators.
QString FormatPrintSize(double value, const QLocale &locale);
// The same form read back; anything else, including a text written with
// the other decimal separator, gives the default print size.
double ParsePrintSize(const QString &text, const QLocale &locale);

} // namespace zensurex
