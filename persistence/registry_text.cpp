/*
 * Opens a sub-key, asks a value's type and size, then reads it into a buffer enlarged until the
 * value fits. Only whole, valid UTF-16 comes out; everything else gives nullopt.
 */
#include "registry_text.h"

#include <QStringView>

namespace zensurex {

namespace {

bool IsText(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

} // namespace

std::optional<QString> ReadRegistryText(HKEY parent, const std::wstring &subKey, const std::wstring &name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<QString> text;
    DWORD type = REG_NONE;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
    // The value may grow between asking its size and reading it.
    while ((status == ERROR_SUCCESS || status == ERROR_MORE_DATA) && IsText(type)) {
        // One unit more than reported, so the buffer is never empty and an odd size still fits: 11
        // bytes give 6 units, 12 bytes.
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD read = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE *>(data.data()), &read);
        if (status == ERROR_SUCCESS) {
            if (IsText(type) && read % sizeof(wchar_t) == 0) {
                data.resize(read / sizeof(wchar_t));
                const QString value = QString::fromStdWString(data);
                if (QStringView(value).isValidUtf16())
                    text = value;
            }
            break;
        }
        // After ERROR_MORE_DATA read holds the size needed, which the next round allocates; other
        // errors end the loop.
        size = read;
    }
    RegCloseKey(key);
    return text;
}

} // namespace zensurex
