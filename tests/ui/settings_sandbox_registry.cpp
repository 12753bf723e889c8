#include "settings_sandbox.h"

#include <QFileInfo>

#include <windows.h>

#include <string>

namespace zensurex {

namespace {

// The tests' keys below the real HKEY_CURRENT_USER, removed when the test
// program ends.
class SandboxKeys {
public:
    SandboxKeys() : root_(L"Software\\ZensurexTests\\" + std::to_wstring(GetCurrentProcessId())) {}
    ~SandboxKeys()
    {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        if (current_)
            RegCloseKey(current_);
        RegDeleteTreeW(HKEY_CURRENT_USER, root_.c_str());
    }

    void Use(const std::wstring &name)
    {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        if (current_)
            RegCloseKey(current_);
        current_ = nullptr;
        const std::wstring key = root_ + L"\\" + name;
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
        if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &current_,
                            nullptr)
            == ERROR_SUCCESS)
            RegOverridePredefKey(HKEY_CURRENT_USER, current_);
    }

private:
    std::wstring root_;
    HKEY current_ = nullptr;
};

} // namespace

void UseEmptySettingsStore(const QString &folder)
{
    static SandboxKeys keys;
    keys.Use(QFileInfo(folder).fileName().toStdWString());
}

} // namespace zensurex
