// The settings store's file as any program or hand may leave it: the
// settings, the favorites and the Notenspiegel's place read from it, saved
// and read again are the same, and saving keeps every text the store held
// that no save writes.
#include "check.h"
#include "favorites.h"
#include "notenspiegel_store.h"
#include "settings_store.h"
#include "settings_window.h"
#include "stored_values.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <stdexcept>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

// The values a window holds, without its answers to changes: what was
// loaded is what is saved.
class MemoryWindow : public SettingsWindow {
public:
    MemoryWindow() : previous_(settingsWindow) { settingsWindow = this; }
    ~MemoryWindow() override { settingsWindow = previous_; }

    std::array<int, 8> integers{};
    std::array<bool, 7> checks{};
    std::string middleGrade;
    std::string combo;
    std::vector<std::string> percents;
    double printSize = 0;
    std::string pdfFolder;

    int IntegerValue(IntegerField field) const override { return integers[static_cast<std::size_t>(field)]; }
    void SetIntegerValue(IntegerField field, int value) override { integers[static_cast<std::size_t>(field)] = value; }
    bool IsChecked(CheckBox box) const override { return checks[static_cast<std::size_t>(box)]; }
    void SetChecked(CheckBox box, bool checked) override { checks[static_cast<std::size_t>(box)] = checked; }
    std::string MiddleGradeText() const override { return middleGrade; }
    void SetMiddleGradeText(const std::string &text) override { middleGrade = text; }
    std::string MiddleComboText() const override { return combo; }
    void SetMiddleComboText(const std::string &text) override { combo = text; }
    std::vector<std::string> OwnPercents() const override { return percents; }
    void SetOwnPercents(const std::vector<std::string> &list) override { percents = list; }
    double PrintSize() const override { return printSize; }
    void SetPrintSize(double value) override { printSize = value; }
    std::string PdfFolder() const override { return pdfFolder; }
    void SetPdfFolder(const std::string &folder) override { pdfFolder = folder; }
    void UpdateControlStates() override {}
    void SetFavoriteItem(int, const std::string &, const std::string &, bool) override {}
    void SetNoItemsVisible(bool) override {}
    std::optional<std::string> AskText(const std::string &, const std::string &, const std::string &) override
    {
        return std::nullopt;
    }
    void ShowMessage(const std::string &) override {}

    // The print size as the store writes it: 15 digits are all it keeps.
    auto Values() const
    {
        return std::tuple(integers, checks, middleGrade, percents,
                          FormatPrintSize(printSize, QLocale::system()).toStdString(), pdfFolder);
    }

private:
    SettingsWindow *previous_;
};

// QSettings keeps each file it read until the file's size or time changes:
// every file this target writes gets a time of its own.
void MakeNew(const QString &file)
{
    static qint64 stamp = 0;
    QFile out(file);
    out.open(QIODevice::ReadWrite);
    out.setFileTime(QDateTime::fromMSecsSinceEpoch(1'000'000'000'000 + ++stamp), QFileDevice::FileModificationTime);
}

// The texts a store file holds under keys that can be addressed again.
std::map<QString, QString> StoredTexts(const QString &file)
{
    const QString copy = file + QStringLiteral(".copy");
    QFile::remove(copy);
    QFile::copy(file, copy);
    MakeNew(copy);
    const QSettings settings(copy, QSettings::IniFormat);
    std::map<QString, QString> texts;
    for (const QString &key : settings.allKeys()) {
        if (key.isEmpty() || key.startsWith(u'/') || key.endsWith(u'/') || key.contains(u"//"))
            continue;
        const QVariant value = settings.value(key);
        if (value.typeId() == QMetaType::QString)
            texts.emplace(key, value.toString());
    }
    return texts;
}

bool SamePlace(const NotenspiegelPlace &a, const NotenspiegelPlace &b)
{
    return a.geometry == b.geometry && a.listFolder == b.listFolder && a.pdfFolder == b.pdfFolder &&
           a.noticeRule == b.noticeRule && a.rememberedColumns == b.rememberedColumns && a.title == b.title &&
           a.slipOptions == b.slipOptions;
}

// What the settings and the Notenspiegel write: every other key must survive.
bool WrittenBySave(const QString &key)
{
    return !key.contains(u'/') || key.startsWith(QStringLiteral("Notenspiegel/"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Every save syncs its file to the disk: in memory that costs nothing.
    // Every save syncs its file to the disk: in memory that costs nothing.
    static QTemporaryDir root(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/zensurex-fuzz-XXXXXX")
                                                        : QDir::tempPath() + QStringLiteral("/zensurex-fuzz-XXXXXX"));
    static const QString file = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.path());
        QDir().mkpath(root.filePath(QStringLiteral("Veltrano")));
        return root.filePath(QStringLiteral("Veltrano/Zensurex.conf"));
    }();
    Input input(data, size);
    const int slot = input.Byte() % 11;
    const std::string_view bytes = input.Rest();
    {
        QFile out(file);
        Require(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "the store file can be written");
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    MakeNew(file);
    const std::map<QString, QString> before = StoredTexts(file);

    MemoryWindow loaded;
    LoadSettings();
    RefreshFavoritesMenu();
    if (slot > 0)
        LoadFavorite(slot);
    loaded.combo = loaded.middleGrade;   // the window shows the grade it loaded
    const NotenspiegelPlace place = LoadNotenspiegelPlace();
    try {
        SaveSettings();
        SaveNotenspiegelPlace(place);
    } catch (const std::exception &error) {
        Broken("a store in a writable folder is saved", error.what());
    }

    MemoryWindow again;
    LoadSettings();
    Require(again.Values() == loaded.Values(), "settings saved and loaded again are the same");
    Require(SamePlace(LoadNotenspiegelPlace(), place), "the Notenspiegel's place saved and loaded again is the same");

    const std::map<QString, QString> after = StoredTexts(file);
    for (const auto &[key, text] : before) {
        if (WrittenBySave(key))
            continue;
        const auto kept = after.find(key);
        Require(kept != after.end() && kept->second == text, "saving keeps the texts the store held",
                key.toStdString());
    }
    return 0;
}
