// A damaged store, a store that cannot be written and a key that cannot be
// opened: the program starts, the next save mends a damaged store without a
// word, every write the file system refuses raises the error for the error
// box, and no good store is lost.
#include "favorites.h"
#include "registry_ini.h"
#include "settings_store.h"
#include "file_size_limit.h"
#include "store_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace zensurex {
namespace {

// Settings other than the defaults in every value the truncation test checks.
StoredSettings Saved()
{
    return {{.maxPoints = 45, .distribution = 1, .scheme = 1, .intermediateGrades = true, .plusMinusGrades = false,
             .onePlus = true, .bonusOn = true, .bonusPoints = 12, .minimumOn = true, .minimumPoints = 3,
             .gradeAtHalf = "3- "},
            {.printSize = 0.5, .width = 700, .height = 600}};
}

void Save(const StoredSettings &settings)
{
    SaveSettings(settings.key, settings.window);
}

class StoreFailureTest : public StoreTest {
protected:
    // The next start reads back exactly what was saved.
    void ExpectGoodStoreOf(const StoredSettings &values)
    {
        EXPECT_EQ(StoreOnDisk()->status(), QSettings::NoError);
        EXPECT_EQ(LoadSettings(), values);
    }

    QStringList FolderEntries() const
    {
        return QDir(OrganizationFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

// Runs a write that must fail with the error box's text about the file.
void ExpectStoreError(const std::function<void()> &write, const QString &file)
{
    const std::string start = "Die Einstellungen konnten nicht gespeichert werden: " + file.toStdString();
    try {
        write();
        ADD_FAILURE() << "no StoreError for " << file.toStdString();
    } catch (const StoreError &error) {
        EXPECT_EQ(std::string(error.what()).rfind(start, 0), 0u) << error.what();
    }
}

QByteArray Garbage(size_t size, std::uint32_t seed = 20240611)
{
    std::mt19937 random(seed);
    QByteArray bytes;
    for (size_t i = 0; i < size; ++i)
        bytes.append(static_cast<char>(random() & 0xff));
    return bytes;
}

TEST_F(StoreFailureTest, TruncatedStoreGivesTheCompleteLinesAndDefaultsForTheRest)
{
    const StoredSettings saved = Saved();
    Save(saved);
    const QByteArray good = StoreFile();
    const StoredSettings defaults;
    for (qsizetype length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        UseFreshConfigFolder();
        const QByteArray cut = good.left(length);
        WriteStoreFile(cut);
        const StoredSettings loaded = LoadSettings().value();
        // A value whose line is complete is read; one whose line is gone
        // entirely has its default; a cut line may read as anything.
        const auto check = [&](const char *name, const auto &value) {
            const qsizetype at = good.indexOf("\n" + QByteArray(name) + "=");
            ASSERT_GE(at, 0) << name;
            if (good.indexOf('\n', at + 1) < length) {
                EXPECT_EQ(value(loaded), value(saved)) << name;
            } else if (at + 1 >= length) {
                EXPECT_EQ(value(loaded), value(defaults)) << name;
            }
        };
        check("Punkte", [](const StoredSettings &s) { return s.key.maxPoints; });
        check("Muster", [](const StoredSettings &s) { return s.key.distribution; });
        check("Notentyp", [](const StoredSettings &s) { return s.key.scheme; });
        check("Height", [](const StoredSettings &s) { return s.window.height; });
        check("Width", [](const StoredSettings &s) { return s.window.width; });
        check("Bonuspunkte_Value", [](const StoredSettings &s) { return s.key.bonusPoints; });
        check("Mindestpunkte_Value", [](const StoredSettings &s) { return s.key.minimumPoints; });
        check("Druckgroesse", [](const StoredSettings &s) { return s.window.printSize; });
        check("RW", [](const StoredSettings &s) { return s.key.gradeAtHalf; });
        Save(saved);
        ExpectGoodStoreOf(saved);
    }
}

TEST_F(StoreFailureTest, GarbageGivesTheDefaults)
{
    WriteStoreFile(Garbage(4096));
    EXPECT_EQ(LoadSettings(), StoredSettings{});
}

TEST_F(StoreFailureTest, GarbageAroundReadableLinesGivesThoseLines)
{
    WriteStoreFile(Garbage(2048) + "\n[General]\nPunkte=45\nRW=\"3  \"\n" + Garbage(2048));
    StoredSettings expected;
    expected.key.maxPoints = 45;
    expected.key.gradeAtHalf = "3  ";
    EXPECT_EQ(LoadSettings(), expected);
}

TEST_F(StoreFailureTest, KeyThatCannotBeOpenedGivesNothingAndRefusesEveryWrite)
{
    QFile blocker(OrganizationFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_EQ(LoadSettings(), std::nullopt);
    ExpectStoreError([] { Save(Saved()); }, StorePath());
    ExpectStoreError([] { SaveFavorite(2, "Klasse 5", {}); }, StorePath());
    ExpectStoreError([] { RemoveFavorite(2); }, StorePath());
    EXPECT_EQ(FavoriteNames(), (std::array<std::string, kFavoriteSlots>{}));
    EXPECT_EQ(LoadFavorite(2), std::nullopt);
    EXPECT_TRUE(QFileInfo(OrganizationFolder()).isFile());
    EXPECT_EQ(QFileInfo(OrganizationFolder()).size(), 0);
}

// A damaged store, and whether the disk has room for the store that replaces it.
struct DamageRow {
    std::string name;
    QByteArray (*damage)(const QByteArray &good);
    bool fullDisk;
    friend void PrintTo(const DamageRow &row, std::ostream *out) { *out << row.name; }
};

class DamagedStore : public StoreFailureTest, public testing::WithParamInterface<DamageRow> {};

// Damage is mended by the next save without a word; only a file system
// that refuses the new store raises the error, and then the store stays.
TEST_P(DamagedStore, IsReplacedByAGoodStoreUnlessTheDiskRefuses)
{
    const StoredSettings saved = Saved();
    Save(saved);
    const QStringList written = StoreOnDisk()->allKeys();
    WriteStoreFile(GetParam().damage(StoreFile()));
    const QByteArray damaged = StoreFile();
    const std::unique_ptr<QSettings> before = StoreOnDisk();
    const QStringList entries = FolderEntries();
    (void)LoadSettings();   // the start reads the damaged store

    if (GetParam().fullDisk) {
        const FileSizeLimit limit(200);
        ExpectStoreError([&] { Save(saved); }, StorePath());
        EXPECT_EQ(StoreFile(), damaged);
        EXPECT_EQ(FolderEntries(), entries);
        return;
    }
    EXPECT_NO_THROW(Save(saved));
    ExpectGoodStoreOf(saved);
    // Every text the damaged store held is kept, where the save wrote none.
    const std::unique_ptr<QSettings> after = StoreOnDisk();
    for (const QString &key : before->allKeys()) {
        if (key.count(u'/') == key.size())
            continue;   // no name at all, which no lookup takes
        const QVariant text = before->value(key);
        if (text.typeId() == QMetaType::QString && !written.contains(key)) {
            EXPECT_EQ(after->value(key), text) << key.toStdString();
        }
    }
}

QByteArray RandomBytes(const QByteArray &)
{
    return Garbage(4096, 1);
}

QByteArray CutInALine(const QByteArray &good)
{
    return good.left(good.indexOf("Punkte=") + 8);
}

// A key with no name, a text UTF-8 cannot carry, a text with a NUL, a
// number that equals nothing, a list and a quoted text in a favorite slot.
QByteArray HostileValues(const QByteArray &good)
{
    return "=leer\nHaelfte=\\xd800\nNul=a\\0b\nZahl=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n" + good
           + "\n[item3]\nName=\"Klasse 7b, \\\"Mathe\\\" \"\nListe=a,b\n";
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStore, testing::Values(
    DamageRow{"Garbage", RandomBytes, false},
    DamageRow{"CutOff", CutInALine, false},
    DamageRow{"HostileValues", HostileValues, false},
    DamageRow{"GarbageOnAFullDisk", RandomBytes, true}),
    [](const testing::TestParamInfo<DamageRow> &info) { return info.param.name; });

// What keeps the store from being written.
enum class Obstacle {
    FolderForStore,       // a folder where the store's file belongs
    FolderForLock,        // a folder where the store's lock file belongs
    LockHeld,             // the lock held by a program that does not let go
    FullDisk,             // writing the new store fails half-way
    FullDiskAfterDamage,  // the same, with a damaged store read before
};

struct ObstacleRow {
    std::string name;
    Obstacle obstacle;
};

class UnwritableStore : public StoreFailureTest, public testing::WithParamInterface<ObstacleRow> {
protected:
    void Block()
    {
        const QString lockPath = StorePath() + QStringLiteral(".lock");
        switch (GetParam().obstacle) {
        case Obstacle::FolderForStore:
            ASSERT_TRUE(QFile::remove(StorePath()));
            ASSERT_TRUE(QDir().mkpath(StorePath()));
            break;
        case Obstacle::FolderForLock:
            ASSERT_TRUE(QDir().mkpath(lockPath));
            break;
        case Obstacle::LockHeld:
            heldLock_.emplace(lockPath);
            ASSERT_TRUE(heldLock_->tryLock());
            break;
        case Obstacle::FullDiskAfterDamage:
            WriteStoreFile(StoreFile() + "\n[kaputt\n\x01\xff =\n");
            [[fallthrough]];
        case Obstacle::FullDisk:
            limit_.emplace(200);
            break;
        }
    }

    void Unblock()
    {
        limit_.reset();
        heldLock_.reset();
        const QString lockPath = StorePath() + QStringLiteral(".lock");
        for (const QString &path : {lockPath, StorePath()}) {
            if (QFileInfo(path).isDir()) {
                ASSERT_TRUE(QDir(path).removeRecursively());
            }
        }
    }

private:
    std::optional<QLockFile> heldLock_;
    std::optional<FileSizeLimit> limit_;
};

TEST_P(UnwritableStore, EveryWriteRaisesTheErrorAndChangesNothing)
{
    SaveFavorite(1, "Klasse 5", {});
    Save(Saved());
    Block();
    const QByteArray before = StoreFile();
    const QStringList entries = FolderEntries();
    const std::string readableName = GetParam().obstacle != Obstacle::FolderForStore ? "Klasse 5" : "";

    ExpectStoreError([] { SaveFavorite(2, "Klasse 7", {}); }, StorePath());
    EXPECT_EQ(FavoriteNames()[1], "");
    EXPECT_EQ(FavoriteNames()[0], readableName);
    ExpectStoreError([] { RemoveFavorite(1); }, StorePath());
    EXPECT_EQ(FavoriteNames()[0], readableName);
    ExpectStoreError([] { SaveSettings({}, {}); }, StorePath());
    EXPECT_EQ(StoreFile(), before);
    EXPECT_EQ(FolderEntries(), entries);

    // Nothing that failed is written later either.
    Unblock();
    const StoredSettings saved = Saved();
    Save(saved);
    ExpectGoodStoreOf(saved);
    const std::unique_ptr<QSettings> disk = StoreOnDisk();
    EXPECT_FALSE(disk->contains(QStringLiteral("item2/Name")));
    EXPECT_EQ(FavoriteNames()[1], "");
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UnwritableStore, testing::Values(
    ObstacleRow{"FolderForStore", Obstacle::FolderForStore},
    ObstacleRow{"FolderForLock", Obstacle::FolderForLock},
    ObstacleRow{"LockHeld", Obstacle::LockHeld},
    ObstacleRow{"FullDisk", Obstacle::FullDisk},
    ObstacleRow{"FullDiskAfterDamage", Obstacle::FullDiskAfterDamage}),
    [](const testing::TestParamInfo<ObstacleRow> &info) { return info.param.name; });

} // namespace
} // namespace zensurex
