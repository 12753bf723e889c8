// The store in the Windows registry: every value a REG_SZ in
// HKEY_CURRENT_USER\Software\Veltrano\Zensurex and its sub-keys, read back as
// written; a value of another type, or a text cut in a character, reads as
// missing, and the next write puts a text in its place. Each test maps
// HKEY_CURRENT_USER to an empty key of its own.
#include "registry_ini.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zensurex {
namespace {

// A value as the registry holds it, before RegistryIni interprets it. The comparison includes the
// type, so equal bytes stored as REG_BINARY do not pass for a REG_SZ.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    bool operator==(const RawValue &) const = default;
};

// Copies the text's two-byte units as they lie in memory. L"42" gives 4 bytes, or 6 when the
// closing NUL that c_str() guarantees is counted in. A NUL inside the text is copied too, because
// the length comes from size().
std::vector<BYTE> Utf16Bytes(const std::wstring &text, bool terminated)
{
    const BYTE *begin = reinterpret_cast<const BYTE *>(text.c_str());
    return std::vector<BYTE>(begin, begin + (text.size() + (terminated ? 1 : 0)) * sizeof(wchar_t));
}

// What a text written by the store must look like, with the closing NUL as part of the data.
RawValue Sz(const std::wstring &text)
{
    return {REG_SZ, Utf16Bytes(text, true)};
}

class RegistryStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side apart. A tree left by an earlier
        // process with the same id is deleted first; usually there is none, so the result is not
        // checked.
        root_ = L"Software\\ZensurexTests\\" + std::to_wstring(GetCurrentProcessId());
        RegDeleteTreeW(HKEY_CURRENT_USER, root_.c_str());
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, root_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &user_,
                                  nullptr),
                  ERROR_SUCCESS);
        // From here on the whole process finds user_ wherever it asks for HKEY_CURRENT_USER, so
        // the store's fixed path leads into the test's key. The key had to be created before this,
        // while the name still meant the user's real one.
        ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, user_), ERROR_SUCCESS);
    }

    void TearDown() override
    {
        // The mapping has to go first: while it holds, the delete below would look for root_
        // inside the test's own key and leave the tree behind.
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(user_);
        RegDeleteTreeW(HKEY_CURRENT_USER, root_.c_str());
    }

    // Below the test's HKEY_CURRENT_USER.
    bool KeyExists(const std::wstring &key) const
    {
        HKEY opened = nullptr;
        // Any failure to open counts as absent, not just a missing key.
        if (RegOpenKeyExW(user_, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
            return false;
        RegCloseKey(opened);
        return true;
    }

    // Gives nothing when the key or the value is missing. An empty optional is unequal to every
    // RawValue, so a comparison with Sz() then fails instead of passing by chance.
    std::optional<RawValue> Raw(const std::wstring &key, const std::wstring &name) const
    {
        HKEY opened = nullptr;
        if (RegOpenKeyExW(user_, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
            return std::nullopt;
        RawValue value;
        DWORD size = 0;
        // Without a buffer this call only tells the type and the size in bytes; the second one
        // fetches the data. The bytes are not interpreted and no NUL is added, so malformed texts
        // show up as stored.
        LSTATUS status = RegQueryValueExW(opened, name.c_str(), nullptr, &value.type, nullptr, &size);
        if (status == ERROR_SUCCESS) {
            value.data.resize(size);
            status = RegQueryValueExW(opened, name.c_str(), nullptr, &value.type, value.data.data(), &size);
            // Keeps just the bytes that the second call reports.
            value.data.resize(size);
        }
        // Closed before the status is looked at, so that the failing path does not leak the
        // handle.
        RegCloseKey(opened);
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        return value;
    }

    // Creates the key with its missing parents, then stores type and bytes unchecked, which is how
    // malformed values get in. It returns void because ASSERT_EQ needs that.
    void SetRaw(const std::wstring &key, const std::wstring &name, const RawValue &value) const
    {
        HKEY opened = nullptr;
        ASSERT_EQ(RegCreateKeyExW(user_, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr),
                  ERROR_SUCCESS);
        // EXPECT and not ASSERT, so that the key is closed even if the write fails.
        EXPECT_EQ(RegSetValueExW(opened, name.c_str(), 0, value.type, value.data.data(),
                                 static_cast<DWORD>(value.data.size())),
                  ERROR_SUCCESS);
        RegCloseKey(opened);
    }

private:
    std::wstring root_;
    // Stays open for the whole test, as both the mapping and the helpers above work through it.
    HKEY user_ = nullptr;
};

TEST_F(RegistryStoreTest, OpeningCreatesTheOrganizationKeyAndWritingTheProgramsKey)
{
    // Opening alone must not leave a key for the program: it appears with the first write. Until
    // then a read finds nothing and gives the fallback, here with its trailing blank intact.
    const RegistryIni store;
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(KeyExists(L"Software\\Veltrano"));
    EXPECT_FALSE(KeyExists(L"Software\\Veltrano\\Zensurex"));
    EXPECT_EQ(store.ReadString(QString(), QStringLiteral("RW"), QStringLiteral("4+ ")), QStringLiteral("4+ "));

    RegistryIni writer;
    writer.WriteInteger(QString(), QStringLiteral("Punkte"), -5);
    writer.WriteBool(QStringLiteral("item10"), QStringLiteral("PlusMinus"), true);
    writer.Commit();
    // Numbers and ticks are stored as texts too: -5 as "-5" and true as "1".
    EXPECT_EQ(Raw(L"Software\\Veltrano\\Zensurex", L"Punkte"), Sz(L"-5"));
    EXPECT_EQ(Raw(L"Software\\Veltrano\\Zensurex\\item10", L"PlusMinus"), Sz(L"1"));
}

struct TextRow {
    std::string name;
    QString text;
    QString readBack;   // up to the first NUL
    friend void PrintTo(const TextRow &row, std::ostream *out) { *out << row.name; }
};

class StoredText : public RegistryStoreTest, public testing::WithParamInterface<TextRow> {};

TEST_P(StoredText, IsAStringValueThatReadsBack)
{
    const TextRow &row = GetParam();
    const QString sections[] = {QString(), QStringLiteral("item1"), QStringLiteral("Notenspiegel")};
    RegistryIni store;
    for (const QString &section : sections)
        store.WriteString(section, QStringLiteral("Name"), row.text);
    store.Commit();

    // A second store, opened after the commit, so the texts come from the registry and not from
    // anything the writer still holds.
    const RegistryIni reader;
    for (const QString &section : sections) {
        const std::wstring key = L"Software\\Veltrano\\Zensurex" + (section.isEmpty() ? L"" : L"\\" + section.toStdWString());
        // The raw value must hold the whole text, while reading stops at the first NUL. In the row
        // "Nul" five units and the closing NUL are stored, 12 bytes in all, and "4+ " is read
        // back.
        EXPECT_EQ(Raw(key, L"Name"), Sz(row.text.toStdWString())) << section.toStdString();
        EXPECT_EQ(reader.ReadString(section, QStringLiteral("Name"), QStringLiteral("(none)")), row.readBack)
            << section.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredText, testing::Values(
    TextRow{"Plain", QStringLiteral("Klasse 5"), QStringLiteral("Klasse 5")},
    TextRow{"Empty", QString(), QString()},
    TextRow{"TrailingBlank", QStringLiteral("4+ "), QStringLiteral("4+ ")},
    TextRow{"Comma", QStringLiteral("Klasse 7b, Mathe"), QStringLiteral("Klasse 7b, Mathe")},
    TextRow{"Umlauts", QStringLiteral("Übungsklasse Größe äöü ß"), QStringLiteral("Übungsklasse Größe äöü ß")},
    TextRow{"Emoji", QStringLiteral("Klasse \U0001F600"), QStringLiteral("Klasse \U0001F600")},
    TextRow{"Backslashes", QStringLiteral("C:\\Noten\\7b\\"), QStringLiteral("C:\\Noten\\7b\\")},
    // QSettings would store "@@..." here; the registry holds the text itself.
    TextRow{"StartsWithAt", QStringLiteral("@Variant(1)"), QStringLiteral("@Variant(1)")},
    TextRow{"Controls", QStringLiteral("a\tb\nc\r"), QStringLiteral("a\tb\nc\r")},
    TextRow{"Nul", QStringLiteral("4+ ") + QChar(u'\0') + QStringLiteral("x"), QStringLiteral("4+ ")}),
    [](const testing::TestParamInfo<TextRow> &info) { return info.param.name; });

struct ForeignRow {
    std::string name;
    RawValue value;
    friend void PrintTo(const ForeignRow &row, std::ostream *out) { *out << row.name; }
};

class ForeignValue : public RegistryStoreTest, public testing::WithParamInterface<ForeignRow> {};

TEST_P(ForeignValue, ReadsAsMissingAndTheNextWriteMakesItAText)
{
    // The same foreign value goes into the program's key and into a sub-key, and is asked for once
    // as a number and once as a text.
    SetRaw(L"Software\\Veltrano\\Zensurex", L"Punkte", GetParam().value);
    SetRaw(L"Software\\Veltrano\\Zensurex\\item1", L"Name", GetParam().value);
    {
        const RegistryIni store;
        EXPECT_EQ(store.ReadInteger(QString(), QStringLiteral("Punkte"), 60), 60);
        // The fallback alone could hide a stored number that happens to equal it; here nothing at
        // all may be found.
        EXPECT_FALSE(store.FindInteger(QString(), QStringLiteral("Punkte")));
        EXPECT_EQ(store.ReadString(QStringLiteral("item1"), QStringLiteral("Name"), QStringLiteral("(none)")),
                  QStringLiteral("(none)"));
    }
    RegistryIni store;
    store.WriteInteger(QString(), QStringLiteral("Punkte"), 42);
    store.WriteString(QStringLiteral("item1"), QStringLiteral("Name"), QStringLiteral("7b"));
    store.Commit();
    // Sz() also compares the type, so a write that kept the foreign type would fail here.
    EXPECT_EQ(Raw(L"Software\\Veltrano\\Zensurex", L"Punkte"), Sz(L"42"));
    EXPECT_EQ(Raw(L"Software\\Veltrano\\Zensurex\\item1", L"Name"), Sz(L"7b"));
    EXPECT_EQ(RegistryIni().ReadInteger(QString(), QStringLiteral("Punkte"), 60), 42);
}

// The type decides, not the content: "Binary" holds exactly the bytes of a good "42" and still
// reads as missing. Two rows have the right type but broken data: three bytes end in the middle of
// a unit, and 0xD800 is the first half of a pair that "4" cannot complete.
INSTANTIATE_TEST_SUITE_P(Values, ForeignValue, testing::Values(
    ForeignRow{"Dword", {REG_DWORD, {42, 0, 0, 0}}},
    ForeignRow{"Qword", {REG_QWORD, {42, 0, 0, 0, 0, 0, 0, 0}}},
    ForeignRow{"Binary", {REG_BINARY, Utf16Bytes(L"42", true)}},
    ForeignRow{"MultiString", {REG_MULTI_SZ, Utf16Bytes(std::wstring(L"42\0", 3), true)}},
    ForeignRow{"None", {REG_NONE, {}}},
    ForeignRow{"OddLengthString", {REG_SZ, {'4', 0, '2'}}},
    ForeignRow{"LoneSurrogate", {REG_SZ, Utf16Bytes(std::wstring(1, wchar_t(0xD800)) + L"42", true)}}),
    [](const testing::TestParamInfo<ForeignRow> &info) { return info.param.name; });

// A text whose type asks for expansion is taken as it stands.
TEST_F(RegistryStoreTest, AnExpandableStringIsReadUnexpanded)
{
    // Unlike the foreign types above, this one is read as a text, and the name between the percent
    // signs must not be replaced by its value.
    SetRaw(L"Software\\Veltrano\\Zensurex\\Notenspiegel", L"ListenOrdner",
           {REG_EXPAND_SZ, Utf16Bytes(L"%USERPROFILE%\\Noten", true)});
    EXPECT_EQ(RegistryIni().ReadString(QStringLiteral("Notenspiegel"), QStringLiteral("ListenOrdner"), QString()),
              QStringLiteral("%USERPROFILE%\\Noten"));
}

} // namespace
} // namespace zensurex
