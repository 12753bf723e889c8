#include "store_key.h"

#include "registry_text.h"

#include <windows.h>

#include <map>
#include <string>
#include <utility>

namespace zensurex {

namespace {

// Below HKEY_CURRENT_USER.
const std::wstring kOrganizationKey = L"Software\\" + QString::fromLatin1(kStoreOrganization).toStdWString();

QString Place(const std::wstring &subKey)
{
    return QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromStdWString(kOrganizationKey) + u'\\'
           + QString::fromStdWString(subKey);
}

// "item1/Name" is the value Name of the sub-key Zensurex\item1 of
// Software\Veltrano; "Punkte" a value of Zensurex itself.
struct ValuePath {
    std::wstring key;
    std::wstring name;
};

ValuePath PathOf(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(u'/');
    QString key = QString::fromLatin1(kStoreApplication);
    if (slash >= 0)
        key += u'\\' + name.left(slash).replace(u'/', u'\\');
    return {key.toStdWString(), name.mid(slash + 1).toStdWString()};
}

// An open key, closed when it goes.
class KeyHandle {
public:
    KeyHandle() = default;
    KeyHandle(const KeyHandle &) = delete;
    KeyHandle &operator=(const KeyHandle &) = delete;
    KeyHandle(KeyHandle &&other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
    ~KeyHandle()
    {
        if (key_)
            RegCloseKey(key_);
    }
    HKEY get() const { return key_; }
    HKEY *out() { return &key_; }

private:
    HKEY key_ = nullptr;
};

QString Reason(LSTATUS status)
{
    if (status == ERROR_ACCESS_DENIED)
        return QStringLiteral("keine Berechtigung");
    return qt_error_string(static_cast<int>(status));
}

// The key Software\Veltrano in the registry itself.
class RegistryStoreKey final : public StoreKey {
public:
    RegistryStoreKey()
    {
        // Created when missing; a key the user may only read still gives
        // the values, and a write then says why it failed.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kOrganizationKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_READ | KEY_WRITE, nullptr, organization_.out(), nullptr)
            != ERROR_SUCCESS)
            RegOpenKeyExW(HKEY_CURRENT_USER, kOrganizationKey.c_str(), 0, KEY_READ, organization_.out());
    }

    bool IsOpen() const override { return organization_.get() != nullptr; }

    std::optional<QString> ReadText(const QString &name) const override
    {
        if (!IsOpen())
            return std::nullopt;
        const ValuePath path = PathOf(name);
        return ReadRegistryText(organization_.get(), path.key, path.name);
    }

    // Value by value as REG_SZ, with its terminating NUL; a value of another
    // type under the same name is replaced. The registry keeps each write
    // whole; there is no lock, the last writer's values stay.
    void WriteTexts(const std::vector<std::pair<QString, QString>> &texts) override
    {
        if (!IsOpen())
            throw StoreError(Place(PathOf(QString()).key), QStringLiteral("der Schlüssel kann nicht geöffnet werden"));
        std::map<std::wstring, KeyHandle> keys;
        for (const auto &[name, text] : texts) {
            const ValuePath path = PathOf(name);
            auto found = keys.find(path.key);
            if (found == keys.end()) {
                KeyHandle key;
                const LSTATUS status = RegCreateKeyExW(organization_.get(), path.key.c_str(), 0, nullptr,
                                                       REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, key.out(),
                                                       nullptr);
                if (status != ERROR_SUCCESS)
                    throw StoreError(Place(path.key), Reason(status));
                found = keys.emplace(path.key, std::move(key)).first;
            }
            const std::wstring data = text.toStdWString();
            const LSTATUS status =
                RegSetValueExW(found->second.get(), path.name.c_str(), 0, REG_SZ,
                               reinterpret_cast<const BYTE *>(data.c_str()),
                               static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
            if (status != ERROR_SUCCESS)
                throw StoreError(Place(path.key), Reason(status));
        }
    }

private:
    KeyHandle organization_;
};

} // namespace

std::unique_ptr<StoreKey> OpenStoreKey()
{
    return std::make_unique<RegistryStoreKey>();
}

} // namespace zensurex
