// The program's registry key, HKEY_CURRENT_USER\Software\Veltrano\Zensurex,
// as an INI-style accessor over QSettings in its native format: on Linux the
// file Veltrano/Zensurex.conf in the user's configuration folder. The key's
// own values are the settings (section ""); its sub-keys item1 to item10
// are the favorite slots (section "item1" ...). Every value is a text.
#pragma once

#include <QSettings>
#include <QString>

#include <optional>

namespace zensurex {

// Created for one operation. Whatever was written reaches the store in one
// piece (a new file renamed over the old one) when the accessor is
// destroyed; a store that cannot be written is left as it was.
class RegistryIni {
public:
    // Opens the organization's key Software\Veltrano, creating it when missing.
    RegistryIni();
    // Writes the store; a failure is only logged, as no failure of the store
    // is shown to the user.
    ~RegistryIni();
    RegistryIni(const RegistryIni &) = delete;
    RegistryIni &operator=(const RegistryIni &) = delete;

    // False when Software\Veltrano can be neither opened nor created; nothing
    // is then read or written.
    bool IsOpen() const { return open_; }

    // The fallback is returned when the value is missing, is not a text (a
    // list, a byte array ...) or the store cannot be read. A text ends at its
    // first NUL.
    QString ReadString(const QString &section, const QString &name, const QString &fallback) const;
    // A text that is not a whole number gives the fallback.
    int ReadInteger(const QString &section, const QString &name, int fallback) const;
    // The whole number stored, nullopt where ReadInteger would fall back.
    std::optional<int> FindInteger(const QString &section, const QString &name) const;
    // Read as an integer with the fallback as 0 or 1; any other integer is true.
    bool ReadBool(const QString &section, const QString &name, bool fallback) const;

    void WriteString(const QString &section, const QString &name, const QString &value);
    void WriteInteger(const QString &section, const QString &name, int value);
    void WriteBool(const QString &section, const QString &name, bool value);

private:
    std::optional<QString> ReadText(const QString &section, const QString &name) const;

    QSettings settings_;
    bool open_ = false;
    bool written_ = false;
};

} // namespace zensurex
