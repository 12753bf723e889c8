#include "key_fields.h"

#include <gtest/gtest.h>

#include <map>

namespace zensurex {
namespace {

KeyDefinition ReadFrom(const std::map<std::string, std::string> &texts)
{
    return ReadKeyFields([&](const std::string &name) -> std::optional<std::string> {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    });
}

// Every value away from its default, percent cells with the characters the
// joined text escapes, comes back as it was.
TEST(KeyFieldsTest, EveryValueComesBack)
{
    const KeyDefinition key{.maxPoints = 75, .distribution = 3, .scheme = -1, .intermediateGrades = true,
                            .plusMinusGrades = false, .onePlus = true, .sixPlus = true, .bonusOn = true,
                            .bonusPoints = -4, .minimumOn = true, .minimumPoints = 0, .gradeAtHalf = "3;\\",
                            .percentTemplate = 2, .roundNearest = true,
                            .ownPercents = {"95", "8;0", "a\\", "", "\\;"},
                            .userTable = {}};
    std::map<std::string, std::string> texts;
    for (const KeyField &field : KeyFields(key))
        EXPECT_TRUE(texts.emplace(field.name, field.text).second) << field.name << " twice";

    EXPECT_EQ(ReadFrom(texts), key);
    EXPECT_EQ(texts["PlusMinus"], "0");
    EXPECT_EQ(texts["Eins_Plus"], "1");
    EXPECT_EQ(texts["Prozente"], "95;8\\;0;a\\\\;;\\\\\\;");
}

// A value that is missing or cannot be read is the default; the others
// are taken.
TEST(KeyFieldsTest, UnreadableValuesAreDefaults)
{
    const KeyDefinition key = ReadFrom({{"Punkte", "12a"}, {"Muster", ""}, {"Notentyp", "99999999999"},
                                        {"PlusMinus", "ja"}, {"Zwischennoten", "-3"}, {"Prozente", ""},
                                        {"Bonuspunkte_Value", " 7"}, {"Mindestpunkte_Value", "+8"}});
    KeyDefinition expected;
    expected.intermediateGrades = true;
    expected.minimumPoints = 8;
    EXPECT_EQ(key, expected);
}

} // namespace
} // namespace zensurex
