// The program's key HKEY_CURRENT_USER\Software\Veltrano\Zensurex where the
// system keeps it: the registry itself on Windows (registry_store_key.cpp),
// an INI file in the user's configuration folder elsewhere
// (ini_store_key.cpp); the build picks one. Values are addressed as "Name"
// in the key itself and "item1/Name" in a sub-key.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zensurex {

inline constexpr char kStoreOrganization[] = "Veltrano";
inline constexpr char kStoreApplication[] = "Zensurex";

// A store that could not be written; the text is the error box's. The
// place is the store's file or key as the user would look for it.
class StoreError : public std::runtime_error {
public:
    StoreError(const QString &place, const QString &reason);
};

class StoreKey {
public:
    virtual ~StoreKey() = default;

    // False when Software\Veltrano can be neither opened nor created.
    virtual bool IsOpen() const = 0;
    // The text of the value; nullopt when it is missing, is not a text
    // (another type of value) or cannot be read.
    virtual std::optional<QString> ReadText(const QString &name) const = 0;
    // Stores the texts over what the key holds, creating sub-keys as needed;
    // afterwards every value the program reads is a text again. Throws
    // StoreError when the key cannot be written.
    virtual void WriteTexts(const std::vector<std::pair<QString, QString>> &texts) = 0;
};

// Opens Software\Veltrano of the current user, creating it when missing.
std::unique_ptr<StoreKey> OpenStoreKey();

} // namespace zensurex
