// The settings store's file as any program or hand may leave it: the
// settings, the favorites and the Notenspiegel's place read from it, saved
// and read again are the same, and saving keeps every text the store held
// that no save writes.
#include "check.h"
#include "favorites.h"
#include "notenspiegel_store.h"
#include "settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <stdexcept>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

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

    const std::optional<StoredSettings> stored = LoadSettings();
    Require(stored.has_value(), "a store in a writable folder is opened");
    const StoredSettings &loaded = *stored;
    (void)FavoriteNames();
    // The window saves a favorite's key when one was opened.
    const std::optional<KeyDefinition> favorite = slot > 0 ? LoadFavorite(slot) : std::nullopt;
    const StoredSettings saved{favorite.value_or(loaded.key), loaded.window};
    const NotenspiegelPlace place = LoadNotenspiegelPlace();
    try {
        SaveSettings(saved.key, saved.window);
        SaveNotenspiegelPlace(place);
    } catch (const std::exception &error) {
        Broken("a store in a writable folder is saved", error.what());
    }

    const StoredSettings again = LoadSettings().value();
    Require(again.key == saved.key, "the key saved and loaded again is the same");
    // The print size as the store writes it: 15 digits are all it keeps.
    Require(FormatPrintSize(again.window.printSize, QLocale::system())
                    == FormatPrintSize(saved.window.printSize, QLocale::system())
                && again.window.pdfFolder == saved.window.pdfFolder && again.window.width == saved.window.width
                && again.window.height == saved.window.height,
            "the window's preferences saved and loaded again are the same");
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
