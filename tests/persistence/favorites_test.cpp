/*
 * Saves, loads and removes favorites and checks the outcome both through the functions and in the
 * store on disk, where a missing key is not hidden by a default. A favorite lives in the group
 * "item" plus its slot number, apart from the settings at the top level. Slots count from 1 but
 * FavoriteNames() is indexed from 0, so slot 3 is at [2]. An empty name marks a slot as unused,
 * even when its values remain.
 */
#include "favorites.h"
#include "settings_store.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

namespace zensurex {
namespace {

class FavoritesTest : public StoreTest {
protected:
    // The slots that have a name, as the menu lists them.
    static std::vector<int> NamedSlots()
    {
        const std::array<std::string, kFavoriteSlots> names = FavoriteNames();
        std::vector<int> named;
        for (int slot = 1; slot <= kFavoriteSlots; ++slot)
            if (!names[slot - 1].empty())
                named.push_back(slot);
        return named;
    }
    // A missing key and an empty text look alike after toString(); the type of the QVariant tells
    // them apart.
    QVariant Stored(const QString &key) { return StoreOnDisk()->value(key); }
};

// A favorite's key, different from the first-run values everywhere.
KeyDefinition Favorite()
{
    // A field equal to its default would come back right even if it were never stored.
    return {.maxPoints = 45, .distribution = 1, .scheme = 0, .intermediateGrades = true, .plusMinusGrades = false,
            .onePlus = true, .sixPlus = true, .bonusOn = true, .bonusPoints = 12, .minimumOn = true,
            .minimumPoints = 3, .gradeAtHalf = "3- ", .percentTemplate = 2, .roundNearest = true,
            .ownPercents = {"80", "33,3", "0"}};
}

TEST_F(FavoritesTest, FirstRunHasNoNames)
{
    EXPECT_TRUE(NamedSlots().empty());
}

TEST_F(FavoritesTest, SaveStoresTheNameAndTheKeyInTheSlot)
{
    SaveFavorite(3, "Klasse 7a, Mathe", Favorite());
    EXPECT_EQ(NamedSlots(), std::vector<int>{3});
    EXPECT_EQ(FavoriteNames()[2], "Klasse 7a, Mathe");

    const auto disk = StoreOnDisk();
    disk->beginGroup(QStringLiteral("item3"));
    // Fifteen fields of the key and the name.
    EXPECT_EQ(disk->childKeys().size(), 16);
    EXPECT_EQ(disk->value("Name").toString(), "Klasse 7a, Mathe");
    EXPECT_EQ(disk->value("RW").toString(), "3- ");
    EXPECT_EQ(disk->value("Punkte").toString(), "45");
    EXPECT_EQ(disk->value("Zwischennoten").toString(), "1");
    EXPECT_EQ(disk->value("PlusMinus").toString(), "0");
    EXPECT_EQ(disk->value("Prozentvorlage").toString(), "2");
    EXPECT_EQ(disk->value("Prozent_Runden").toString(), "1");
    // The semicolon keeps "33,3" one entry; a comma would split it.
    EXPECT_EQ(disk->value("Prozente").toString(), "80;33,3;0");
    disk->endGroup();
    // Outside the group, childKeys() lists top-level keys and leaves out groups.
    EXPECT_TRUE(disk->childKeys().isEmpty());  // the settings are not written
}

TEST_F(FavoritesTest, NameIsStoredAsTyped)
{
    SaveFavorite(2, "Mathe & Physik, R&&D", {});
    EXPECT_EQ(FavoriteNames()[1], "Mathe & Physik, R&&D");
    EXPECT_EQ(Stored("item2/Name").toString(), "Mathe & Physik, R&&D");
}

TEST_F(FavoritesTest, LoadGivesTheStoredKey)
{
    SaveFavorite(2, "Klasse 5", Favorite());
    EXPECT_EQ(LoadFavorite(2), Favorite());
}

TEST_F(FavoritesTest, FavoriteHoldsNoWindowPreferences)
{
    const WindowPreferences window{.printSize = 0.33, .pdfFolder = "/tmp", .width = 900, .height = 700};
    SaveSettings({}, window);
    SaveFavorite(1, "A", Favorite());
    EXPECT_EQ(LoadSettings()->window, window);
    const auto disk = StoreOnDisk();
    for (const char *name : {"Height", "Width", "Druckgroesse", "PDF_Ordner"})
        EXPECT_FALSE(disk->contains(QStringLiteral("item1/") + QLatin1String(name))) << name;
}

TEST_F(FavoritesTest, MissingValuesLoadTheirDefaults)
{
    WriteStoreFile("[item2]\nName=Alt\n");
    EXPECT_EQ(LoadFavorite(2), KeyDefinition{});
}

TEST_F(FavoritesTest, SavingAgainOverwritesTheSlot)
{
    SaveFavorite(2, "Alt", {});
    SaveFavorite(2, "Neu", Favorite());
    EXPECT_EQ(FavoriteNames()[1], "Neu");
    EXPECT_EQ(LoadFavorite(2), Favorite());
}

TEST_F(FavoritesTest, EmptyNameWritesTheValuesButNamesNothing)
{
    SaveFavorite(6, "Einzig", {});
    SaveFavorite(6, "", Favorite());
    EXPECT_TRUE(NamedSlots().empty());
    EXPECT_EQ(Stored("item6/Punkte").toString(), "45");
}

TEST_F(FavoritesTest, RemoveEmptiesTheNameAndLeavesTheValues)
{
    SaveFavorite(4, "Klasse 4", Favorite());
    SaveFavorite(9, "Klasse 9", Favorite());
    RemoveFavorite(4);
    EXPECT_EQ(NamedSlots(), std::vector<int>{9});
    EXPECT_EQ(Stored("item4/Name").toString(), "");
    EXPECT_EQ(Stored("item4/Punkte").toString(), "45");

    SaveFavorite(4, "Klasse 4 neu", {});
    // Defaults are written out too, so 60 replaces the 45 that removal left behind.
    EXPECT_EQ(Stored("item4/Punkte").toString(), "60");
    EXPECT_EQ(Stored("item4/RW").toString(), "4+ ");
}

TEST_F(FavoritesTest, RemovingAnUnusedSlotChangesNoOtherName)
{
    SaveFavorite(1, "Klasse 1", {});
    RemoveFavorite(5);
    EXPECT_EQ(NamedSlots(), std::vector<int>{1});
    // The string type shows that removal wrote an empty name even here; an absent key would give
    // an invalid QVariant.
    EXPECT_EQ(Stored("item5/Name").typeId(), QMetaType::QString);
}

TEST_F(FavoritesTest, FavoritesAndSettingsStayApart)
{
    SaveSettings({}, {});
    SaveFavorite(1, "Kurs", Favorite());
    // Slots 1 and 10 share the prefix "item1", so a mix-up of the two would show here.
    SaveFavorite(10, "Kurs", Favorite());

    EXPECT_EQ(LoadSettings(), StoredSettings{});
    EXPECT_EQ(FavoriteNames()[0], "Kurs");
    EXPECT_EQ(FavoriteNames()[9], "Kurs");

    SaveSettings(Favorite(), {});
    EXPECT_EQ(Stored("item1/Punkte").toString(), "45");
    EXPECT_EQ(Stored("Punkte").toString(), "45");
    EXPECT_EQ(LoadFavorite(1), Favorite());
}

} // namespace
} // namespace zensurex
