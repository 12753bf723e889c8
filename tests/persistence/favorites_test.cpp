#include "favorites.h"
#include "settings_store.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zensurex {
namespace {

const Prompt kNamePrompt{"Neuer Eintrag...", "Name: ", "So soll meine Einstellung heißen"};
const Prompt kAddPositionPrompt{"Neuer Eintrag...", "Position (1-10): ", "1"};
const Prompt kRemovePositionPrompt{"Eintrag löschen...", "Position (1-10): ", "1"};
const char kOutOfRange[] = "Bitte geben Sie eine Position von 1 bis 10 ein.";

class FavoritesTest : public StoreTest {
protected:
    void Add(const std::string &name, const std::string &position)
    {
        window.answers = {name, position};
        AddFavorite();
    }
    void Remove(const std::string &position)
    {
        window.answers = {position};
        RemoveFavorite();
    }
    std::vector<int> VisibleSlots() const
    {
        std::vector<int> shownSlots;
        for (int slot = 1; slot <= 10; ++slot)
            if (window.favoriteItems[slot - 1].visible)
                shownSlots.push_back(slot);
        return shownSlots;
    }
    QVariant Stored(const QString &key) { return StoreOnDisk()->value(key); }
};

// A favorite's settings, different from the first-run values everywhere.
Shown Favorite()
{
    return {.maxPoints = 45, .calcType = 1, .markType = 0, .height = 525, .width = 472, .maxValue = 12, .minValue = 3,
            .percentTemplate = 2, .checks = {1, 0, 1, 1, 1, 1, 1}, .ownPercents = {"80", "33,3", "0"},
            .middleGradeText = "3- ", .printSize = 1};
}

TEST_F(FavoritesTest, FirstRunListsNoItems)
{
    RefreshFavoritesMenu();
    EXPECT_TRUE(VisibleSlots().empty());
    EXPECT_TRUE(window.noItemsVisible);
}

TEST_F(FavoritesTest, AddAsksNameAndPositionAndListsTheSlot)
{
    window.show(Favorite());
    Add("Klasse 7a, Mathe", "3");
    EXPECT_EQ(window.prompts, (std::vector<Prompt>{kNamePrompt, kAddPositionPrompt}));
    EXPECT_EQ(VisibleSlots(), std::vector<int>{3});
    EXPECT_FALSE(window.noItemsVisible);
    EXPECT_EQ(window.favoriteItems[2].caption, "&3  Klasse 7a, Mathe");
    EXPECT_EQ(window.favoriteItems[2].hint, "Einstellung \"Klasse 7a, Mathe\" laden");
    EXPECT_EQ(window.favoriteItems[0].caption, "&1  ");
    EXPECT_TRUE(window.messages.empty());

    const auto disk = StoreOnDisk();
    disk->beginGroup(QStringLiteral("item3"));
    EXPECT_EQ(disk->childKeys().size(), 16);
    EXPECT_EQ(disk->value("Name").toString(), "Klasse 7a, Mathe");
    EXPECT_EQ(disk->value("RW").toString(), "3- ");
    EXPECT_EQ(disk->value("Punkte").toString(), "45");
    EXPECT_EQ(disk->value("Zwischennoten").toString(), "1");
    EXPECT_EQ(disk->value("PlusMinus").toString(), "0");
    EXPECT_EQ(disk->value("Prozentvorlage").toString(), "2");
    EXPECT_EQ(disk->value("Prozent_Runden").toString(), "1");
    EXPECT_EQ(disk->value("Prozente").toString(), "80;33,3;0");
    disk->endGroup();
    EXPECT_TRUE(disk->childKeys().isEmpty());  // the settings are not written
}

TEST_F(FavoritesTest, AmpersandsInTheNameShowAsTyped)
{
    Add("Mathe & Physik, R&&D", "2");
    EXPECT_EQ(window.favoriteItems[1].caption, "&2  Mathe && Physik, R&&&&D");
    EXPECT_EQ(window.favoriteItems[1].hint, "Einstellung \"Mathe & Physik, R&&D\" laden");
    EXPECT_EQ(Stored("item2/Name").toString(), "Mathe & Physik, R&&D");
}

TEST_F(FavoritesTest, LoadPutsTheValuesIntoTheControlsGradeLast)
{
    window.show(Favorite());
    window.comboText = "3- ";
    Add("Klasse 5", "2");

    FakeWindow other;
    Shown sameScale;   // the own percentages are kept for a scale of as many grades
    sameScale.ownPercents.resize(Favorite().ownPercents.size());
    other.show(sameScale);
    other.SetPrintSize(0.5);
    LoadFavorite(2);
    Shown expected = Favorite();
    expected.printSize = 0.5;
    EXPECT_EQ(other.shown(), expected);
    EXPECT_EQ(other.comboText, "3- ");
    EXPECT_EQ(other.log.back(), "UpdateControlStates");
    EXPECT_NE(std::find(other.log.begin(), other.log.end(), "SchemeOrDistributionChanged"), other.log.end());
}

TEST_F(FavoritesTest, LoadKeepsWindowSizeAndPrintSize)
{
    Add("A", "1");
    FakeWindow other;
    other.SetIntegerValue(IntegerField::WindowHeight, 700);
    other.SetIntegerValue(IntegerField::WindowWidth, 900);
    other.SetPrintSize(0.33);
    LoadFavorite(1);
    EXPECT_EQ(other.shown().height, 700);
    EXPECT_EQ(other.shown().width, 900);
    EXPECT_EQ(other.PrintSize(), 0.33);
}

TEST_F(FavoritesTest, MissingValuesLoadTheirDefaults)
{
    WriteStoreFile("[item2]\nName=Alt\n");
    window.SetChecked(CheckBox::AdditionalSteps, false);
    window.SetIntegerValue(IntegerField::MaxPoints, 30);
    LoadFavorite(2);
    EXPECT_TRUE(window.IsChecked(CheckBox::AdditionalSteps));
    EXPECT_EQ(window.IntegerValue(IntegerField::MaxPoints), 60);
    EXPECT_EQ(window.MiddleGradeText(), "4+ ");
}

struct PositionCase {
    const char *name;
    const char *answer;
    int slot;
};

class FavoritePosition : public FavoritesTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(FavoritePosition, SelectsTheSlot)
{
    Add("Kurs", GetParam().answer);
    EXPECT_EQ(VisibleSlots(), std::vector<int>{GetParam().slot});
    EXPECT_EQ(window.favoriteItems[GetParam().slot - 1].caption, "&" + std::to_string(GetParam().slot) + "  Kurs");
}

INSTANTIATE_TEST_SUITE_P(Answers, FavoritePosition,
                         ::testing::Values(PositionCase{"one", "1", 1}, PositionCase{"ten", "10", 10},
                                           PositionCase{"plus_sign", "+4", 4}, PositionCase{"not_a_number", "abc", 1},
                                           PositionCase{"empty", "", 1}, PositionCase{"decimal", "2,5", 1}),
                         [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase {
    const char *name;
    std::deque<std::optional<std::string>> addAnswers;
    std::optional<std::string> removeAnswer;
    bool message;
};

class RefusedInput : public FavoritesTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedInput, ChangesNothing)
{
    Add("Kurs", "4");
    const QByteArray before = StoreFile();
    window.prompts.clear();

    window.answers = GetParam().addAnswers;
    AddFavorite();
    window.answers = {GetParam().removeAnswer};
    RemoveFavorite();

    EXPECT_TRUE(window.answers.empty());
    EXPECT_EQ(StoreFile(), before);
    EXPECT_EQ(VisibleSlots(), std::vector<int>{4});
    const std::vector<std::string> messages(GetParam().message ? 2 : 0, kOutOfRange);
    EXPECT_EQ(window.messages, messages);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedInput,
    ::testing::Values(RefusedCase{"cancelled_name", {std::nullopt}, std::nullopt, false},
                      RefusedCase{"cancelled_position", {"Neu", std::nullopt}, std::nullopt, false},
                      RefusedCase{"position_0", {"Neu", "0"}, "0", true},
                      RefusedCase{"position_11", {"Neu", "11"}, "11", true},
                      RefusedCase{"position_negative", {"Neu", "-4"}, "-4", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FavoritesTest, AddingAgainOverwritesTheSlot)
{
    Add("Alt", "2");
    window.show(Favorite());
    Add("Neu", "2");
    EXPECT_EQ(window.favoriteItems[1].caption, "&2  Neu");
    FakeWindow other;
    LoadFavorite(2);
    EXPECT_EQ(other.shown().maxPoints, Favorite().maxPoints);
}

TEST_F(FavoritesTest, EmptyNameWritesTheValuesButListsNothing)
{
    Add("Einzig", "6");
    window.show(Favorite());
    Add("", "6");
    EXPECT_TRUE(VisibleSlots().empty());
    EXPECT_TRUE(window.noItemsVisible);
    EXPECT_EQ(Stored("item6/Punkte").toString(), "45");
}

TEST_F(FavoritesTest, RemoveHidesTheSlotAndLeavesItsValues)
{
    window.show(Favorite());
    Add("Klasse 4", "4");
    Add("Klasse 9", "9");
    Remove("4");
    EXPECT_EQ(window.prompts.back(), kRemovePositionPrompt);
    EXPECT_EQ(VisibleSlots(), std::vector<int>{9});
    EXPECT_EQ(Stored("item4/Name").toString(), "");
    EXPECT_EQ(Stored("item4/Punkte").toString(), "45");

    window.show(FirstRunShown());
    Add("Klasse 4 neu", "4");
    EXPECT_EQ(Stored("item4/Punkte").toString(), "60");
    EXPECT_EQ(Stored("item4/RW").toString(), "4+ ");
}

TEST_F(FavoritesTest, RemovingAnUnusedSlotLeavesTheMenuAsItWas)
{
    Add("Klasse 1", "1");
    Remove("5");
    EXPECT_EQ(VisibleSlots(), std::vector<int>{1});
    EXPECT_EQ(Stored("item5/Name").typeId(), QMetaType::QString);
}

TEST_F(FavoritesTest, FavoritesAndSettingsStayApart)
{
    window.show(FirstRunShown());
    window.comboText = "4+ ";
    SaveSettings();
    window.show(Favorite());
    Add("Kurs", "1");
    Add("Kurs", "10");

    FakeWindow next;
    LoadSettings();
    EXPECT_EQ(next.shown(), FirstRunShown());
    RefreshFavoritesMenu();
    EXPECT_EQ(next.favoriteItems[0].caption, "&1  Kurs");
    EXPECT_EQ(next.favoriteItems[9].caption, "&10  Kurs");

    next.show(Favorite());
    SaveSettings();
    EXPECT_EQ(Stored("item1/Punkte").toString(), "45");
    EXPECT_EQ(Stored("Punkte").toString(), "45");
}

} // namespace
} // namespace zensurex
