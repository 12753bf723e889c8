// Turns a desktop entry's Exec key into a command line of the form a
// Windows http open command has, so the launcher's cutting rules apply.
#pragma once

#include <QString>

#include <optional>

namespace zensurex {

// The Exec value of the file's [Desktop Entry] group, as written there;
// empty when the file cannot be read or has none.
std::optional<QString> ReadDesktopEntryExec(const QString &path);

// The Exec value with its string escapes undone and its field codes
// (%u, %U, %f, ...) removed; quoting stays for the cutting rules.
QString CommandLineFromExec(const QString &exec);

// True when the command line starts with a program that only runs
// another one (env, flatpak, snap, a shell): cut at its first blank it
// would start the wrapper alone and open nothing.
bool StartsWithWrapper(const QString &commandLine);

} // namespace zensurex
