// One description of each value kept in the store, shared by the settings
// and the favorite slots, and the two walks that carry the values between
// the window and one section of the store.
#pragma once

#include "settings_window.h"

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

namespace zensurex {

class RegistryIni;

inline constexpr char kDefaultMiddleGrade[] = "4+ ";
inline constexpr double kDefaultPrintSize = 1.0;

// The settings hold every value; a favorite holds neither the window size,
// the print size nor the PDF folder.
enum class Holder { Settings, Favorite };

// Writes the holder's values from the window into the section, in the
// order in which the settings are saved.
void SaveValues(const SettingsWindow &window, RegistryIni &store, const QString &section, Holder holder);

// Sets the holder's values from the section into the window in the same
// order, a missing or unreadable value as its default, except the grade at
// 50 %: the window's answer to each control's change copies edtMiddle into
// MiddleGradeText, so the stored grade is returned for the caller to apply
// after them.
std::string LoadValues(SettingsWindow &window, const RegistryIni &store, const QString &section, Holder holder);

// The own percentages as one stored text: ";" between them, a backslash
// before a ";" or a backslash inside one, so that any cell's text comes
// back as it was.
QString JoinPercents(const std::vector<std::string> &percents);
std::vector<std::string> SplitPercents(const QString &text);

// The print size in general form (up to 15 significant digits) with the
// locale's decimal separator and no group separators.
QString FormatPrintSize(double value, const QLocale &locale);
// The same form read back; anything else, including a text written with
// the other decimal separator, gives the default print size.
double ParsePrintSize(const QString &text, const QLocale &locale);

} // namespace zensurex
