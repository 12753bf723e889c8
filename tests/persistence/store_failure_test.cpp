// A damaged store, a store that cannot be written and a key that cannot be
// opened: the program starts, closes normally and loses no good store.
#include "favorites.h"
#include "settings_store.h"
#include "store_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>

namespace zensurex {
namespace {

class StoreFailureTest : public StoreTest {
protected:
    Shown Saved()
    {
        Shown saved{45, 1, 1, 600, 700, 12, 3, {1, 0, 1, 0, 1, 1}, "3- ", 0.5};
        window.show(saved);
        window.comboText = saved.middleGradeText;
        return saved;
    }

    // The next start reads back exactly what the window holds.
    void ExpectGoodStoreOf(const Shown &values)
    {
        EXPECT_EQ(StoreOnDisk()->status(), QSettings::NoError);
        FakeWindow next;
        LoadSettings();
        EXPECT_EQ(next.shown(), values);
    }

    QStringList FolderEntries() const
    {
        return QDir(OrganizationFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

QByteArray Garbage(size_t size)
{
    std::mt19937 random(20240611);
    QByteArray bytes;
    for (size_t i = 0; i < size; ++i)
        bytes.append(static_cast<char>(random() & 0xff));
    return bytes;
}

TEST_F(StoreFailureTest, TruncatedStoreGivesTheCompleteLinesAndDefaultsForTheRest)
{
    const Shown saved = Saved();
    SaveSettings();
    const QByteArray good = StoreFile();
    const Shown defaults = FirstRunShown();
    for (qsizetype length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        UseFreshConfigFolder();
        const QByteArray cut = good.left(length);
        WriteStoreFile(cut);
        {
            FakeWindow start;
            LoadSettings();
            const Shown shown = start.shown();
            // A value whose line is complete is read; one whose line is gone
            // entirely has its default; a cut line may read as anything.
            const auto check = [&](const char *name, auto Shown::*member) {
                const qsizetype at = good.indexOf("\n" + QByteArray(name) + "=");
                ASSERT_GE(at, 0) << name;
                if (good.indexOf('\n', at + 1) < length) {
                    EXPECT_EQ(shown.*member, saved.*member) << name;
                } else if (at + 1 >= length) {
                    EXPECT_EQ(shown.*member, defaults.*member) << name;
                }
            };
            check("Punkte", &Shown::maxPoints);
            check("Muster", &Shown::calcType);
            check("Notentyp", &Shown::markType);
            check("Height", &Shown::height);
            check("Width", &Shown::width);
            check("Bonuspunkte_Value", &Shown::maxValue);
            check("Mindestpunkte_Value", &Shown::minValue);
            check("Druckgroesse", &Shown::printSize);
            check("RW", &Shown::middleGradeText);
        }
        const Shown now = Saved();
        SaveSettings();
        ExpectGoodStoreOf(now);
    }
}

TEST_F(StoreFailureTest, GarbageGivesTheDefaultsAndIsReplacedByAGoodStore)
{
    WriteStoreFile(Garbage(4096));
    LoadSettings();
    EXPECT_EQ(window.shown(), FirstRunShown());
    const Shown saved = Saved();
    SaveSettings();
    ExpectGoodStoreOf(saved);
}

TEST_F(StoreFailureTest, GarbageAroundReadableLinesGivesThoseLines)
{
    WriteStoreFile(Garbage(2048) + "\n[General]\nPunkte=45\nRW=\"3  \"\n" + Garbage(2048));
    LoadSettings();
    Shown expected = FirstRunShown();
    expected.maxPoints = 45;
    expected.middleGradeText = "3  ";
    EXPECT_EQ(window.shown(), expected);
}

TEST_F(StoreFailureTest, FolderInPlaceOfTheStoreStartsWithDefaultsAndIsLeftAlone)
{
    ASSERT_TRUE(QDir().mkpath(StorePath()));
    LoadSettings();
    EXPECT_EQ(window.shown(), FirstRunShown());
    Saved();
    SaveSettings();
    window.answers = {"Klasse 5", "2"};
    AddFavorite();
    EXPECT_TRUE(QFileInfo(StorePath()).isDir());
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Zensurex.conf")});
    EXPECT_FALSE(window.favoriteItems[1].visible);
    EXPECT_TRUE(window.noItemsVisible);

    ASSERT_TRUE(QDir(StorePath()).removeRecursively());
    const Shown saved = Saved();
    SaveSettings();
    ExpectGoodStoreOf(saved);
}

TEST_F(StoreFailureTest, KeyThatCannotBeOpenedKeepsTheDesignValues)
{
    QFile blocker(OrganizationFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Shown design = window.shown();

    LoadSettings();
    Shown expected = design;
    expected.middleGradeText = "4+ ";
    expected.printSize = 1;
    EXPECT_EQ(window.shown(), expected);
    EXPECT_TRUE(window.log.empty());

    SaveSettings();
    window.answers = {"Klasse 5", "2"};
    AddFavorite();
    EXPECT_TRUE(window.noItemsVisible);
    LoadFavorite(2);
    EXPECT_EQ(window.log, std::vector<std::string>{"UpdateControlStates"});
    EXPECT_TRUE(QFileInfo(OrganizationFolder()).isFile());
    EXPECT_EQ(QFileInfo(OrganizationFolder()).size(), 0);
}

// Lowers the largest file this process may write, so that writing a store
// fails half-way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(StoreFailureTest, FailedWriteLeavesThePreviousStoreIntact)
{
    Saved();
    SaveSettings();
    const QByteArray previous = StoreFile();
    {
        const FileSizeLimit limit(static_cast<rlim_t>(previous.size()));
        window.answers = {std::string(200, 'x'), "3"};
        AddFavorite();
    }
    EXPECT_EQ(StoreFile(), previous);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Zensurex.conf")});
}

} // namespace
} // namespace zensurex
