/*
 * Redirects this process's HKEY_CURRENT_USER to an emptied key per test and reads back what was
 * stored there. UseEmptySettingsStore has to run first: StoreText and StoredValue open the store
 * through the same mapping, so they ignore their folder argument. The mapping and its open handle
 * live in one object that lasts until the program ends.
 */
#include "settings_sandbox.h"

#include <QFileInfo>

#include <windows.h>

#include <string>
#include <vector>

namespace zensurex {

namespace {

// The tests' keys below the real HKEY_CURRENT_USER, removed when the test
// program ends.
class SandboxKeys {
public:
    // The process id keeps test programs that run at the same time out of each other's keys.
    SandboxKeys() : root_(L"Software\\ZensurexTests\\" + std::to_wstring(GetCurrentProcessId())) {}
    ~SandboxKeys()
    {
        // Lifted first, or the delete below would look for root_ inside the mapped key and leave
        // the real one behind.
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        if (current_)
            RegCloseKey(current_);
        RegDeleteTreeW(HKEY_CURRENT_USER, root_.c_str());
    }

    void Use(const std::wstring &name)
    {
        // Back to the real key, so that the new key is created beside the last test's and not
        // inside it.
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        if (current_)
            RegCloseKey(current_);
        current_ = nullptr;
        const std::wstring key = root_ + L"\\" + name;
        // Clears what an earlier run with the same process id and name may have left.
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

// The values of KEY as lines below the line "[NAME]", then its sub-keys'.
void AppendKey(HKEY key, const QString &name, QString &text)
{
    QString lines;
    std::vector<wchar_t> valueName(16384);
    std::vector<BYTE> data(1 << 16);
    for (DWORD index = 0;; ++index) {
        // Both sizes go in as capacity and come back as length, so each turn sets them anew.
        DWORD nameSize = static_cast<DWORD>(valueName.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = REG_NONE;
        if (RegEnumValueW(key, index, valueName.data(), &nameSize, nullptr, &type, data.data(), &dataSize)
            != ERROR_SUCCESS)
            break;
        QString value;
        // Text data may end in a null character, which section cuts off; other types show as
        // "Name=".
        if (type == REG_SZ)
            value = QString::fromWCharArray(reinterpret_cast<const wchar_t *>(data.data()),
                                            dataSize / sizeof(wchar_t)).section(QChar(0), 0, 0);
        lines += QString::fromWCharArray(valueName.data(), nameSize) + u'=' + value + u'\n';
    }
    if (!lines.isEmpty())
        text += u'[' + name + QStringLiteral("]\n") + lines;
    for (DWORD index = 0;; ++index) {
        DWORD nameSize = static_cast<DWORD>(valueName.size());
        if (RegEnumKeyExW(key, index, valueName.data(), &nameSize, nullptr, nullptr, nullptr, nullptr)
            != ERROR_SUCCESS)
            break;
        const QString subName = QString::fromWCharArray(valueName.data(), nameSize);
        HKEY sub = nullptr;
        if (RegOpenKeyExW(key, valueName.data(), 0, KEY_READ, &sub) != ERROR_SUCCESS)
            continue;
        // Sub-keys of the top key drop "General": "item1", and below it "item1/x".
        AppendKey(sub, name == QStringLiteral("General") ? subName : name + u'/' + subName, text);
        RegCloseKey(sub);
    }
}

} // namespace

void UseEmptySettingsStore(const QString &folder)
{
    static SandboxKeys keys;
    keys.Use(QFileInfo(folder).fileName().toStdWString());
}

} // namespace zensurex

namespace zensurex {

QString StoredValue(const QString &, const QString &name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Veltrano\\Zensurex", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return QStringLiteral("(no store)");
    // "item1/Name" splits into sub-key "item1" and value "Name"; without a slash the index is -1,
    // giving an empty sub-key and the whole name.
    const qsizetype slash = name.lastIndexOf(u'/');
    const std::wstring subKey = name.left(qMax(slash, qsizetype(0))).replace(u'/', u'\\').toStdWString();
    const std::wstring valueName = name.mid(slash + 1).toStdWString();
    std::vector<wchar_t> data(1 << 15);
    DWORD size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    // A value of another type fails here too and reads as "(missing)"; on success the text is
    // null-terminated.
    const LSTATUS status = RegGetValueW(key, subKey.empty() ? nullptr : subKey.c_str(), valueName.c_str(),
                                        RRF_RT_REG_SZ, nullptr, data.data(), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? QString::fromWCharArray(data.data()) : QStringLiteral("(missing)");
}

QString StoreText(const QString &)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Veltrano\\Zensurex", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return QString();
    QString text;
    AppendKey(key, QStringLiteral("General"), text);
    RegCloseKey(key);
    return text;
}

} // namespace zensurex
