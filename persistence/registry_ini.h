// The program's registry key, HKEY_CURRENT_USER\Software\Veltrano\Zensurex,
// as an INI-style accessor over the system's store (store_key.h): the
// registry on Windows, the file Veltrano/Zensurex.conf in the user's
// configuration folder on Linux. The key's own values are the settings
// (section ""); its sub-keys item1 to item10 are the favorite slots
// (section "item1" ...). Every value is a text.
#pragma once

#include "store_key.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zensurex {

// Created for one operation. What was written reaches the store only by
// Commit (on Linux in one piece, a new file renamed over the old one); an
// accessor destroyed without it writes nothing.
class RegistryIni {
public:
    // Opens the organization's key Software\Veltrano, creating it when missing.
    RegistryIni();
    RegistryIni(const RegistryIni &) = delete;
    RegistryIni &operator=(const RegistryIni &) = delete;

    // False when Software\Veltrano can be neither opened nor created; nothing
    // is then read or written.
    bool IsOpen() const { return key_->IsOpen(); }

    // The fallback is returned when the value is missing, is not a text (a
    // list, a number, a byte array ...) or the store cannot be read. A text
    // ends at its first NUL.
    QString ReadString(const QString &section, const QString &name, const QString &fallback) const;
    // The text stored, nullopt where ReadString would fall back.
    std::optional<QString> FindString(const QString &section, const QString &name) const;
    // A text that is not a whole number gives the fallback.
    int ReadInteger(const QString &section, const QString &name, int fallback) const;
    // The whole number stored, nullopt where ReadInteger would fall back.
    std::optional<int> FindInteger(const QString &section, const QString &name) const;
    // Read as an integer with the fallback as 0 or 1; any other integer is true.
    bool ReadBool(const QString &section, const QString &name, bool fallback) const;

    // Writes are kept here until Commit; reads never see them.
    void WriteString(const QString &section, const QString &name, const QString &value);
    void WriteInteger(const QString &section, const QString &name, int value);
    void WriteBool(const QString &section, const QString &name, bool value);

    // Stores what was written over the texts the store holds now, as
    // StoreKey::WriteTexts does; throws its StoreError.
    void Commit();

private:
    std::unique_ptr<StoreKey> key_;
    std::vector<std::pair<QString, QString>> pending_;   // key, text
};

} // namespace zensurex
