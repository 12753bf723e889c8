/*
 * Checks that the settings of the grade key and the window survive a save and a load, and what is
 * made of texts that no save would write. Most tests go through the store file: SaveSettings is
 * compared with the raw file or with LoadSettings, and hand-written files are compared with the
 * defaults plus the expected changes. The print size has tests of its own, because its text
 * depends on the locale; these call FormatPrintSize and ParsePrintSize directly and need no file.
 */
#include "settings_store.h"
#include "store_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace zensurex {
namespace {

class SettingsStoreTest : public StoreTest {};

TEST_F(SettingsStoreTest, FirstRunGivesTheDefaultsAndCreatesTheEmptyKey)
{
    EXPECT_EQ(LoadSettings(), StoredSettings{});
    EXPECT_TRUE(QFileInfo(OrganizationFolder()).isDir());
    // Loading may create the organization's folder but must not write the defaults into a file.
    EXPECT_FALSE(QFileInfo::exists(StorePath()));
}

TEST_F(SettingsStoreTest, OnlyTheProgramsOwnFileIsRead)
{
    // The quotes keep the two trailing blanks, which QSettings would trim from an unquoted value.
    WriteStoreFile("RW=\"3  \"\n");
    // QSettings opened for an organization and a program normally falls back to the organization's
    // file for keys that the program's file lacks. Punkte=99 and PlusMinus=0 are just such keys,
    // so they would show up in the result if that fallback were on.
    QFile organizationWide(OrganizationFolder() + QStringLiteral(".conf"));
    ASSERT_TRUE(organizationWide.open(QIODevice::WriteOnly));
    organizationWide.write("Punkte=99\nPlusMinus=0\n");
    organizationWide.close();
    StoredSettings expected;
    expected.key.gradeAtHalf = "3  ";
    EXPECT_EQ(LoadSettings(), expected);
}

TEST_F(SettingsStoreTest, SaveWritesEveryValueAsText)
{
    KeyDefinition key;
    // A 0 is a value like any other here and must be written, not skipped as if nothing had been
    // set.
    key.maxPoints = 0;  // the user cleared the field
    SaveSettings(key, {.printSize = 0.75, .pdfFolder = "/home/lehrer/Klasse 7b, Mathe", .width = 472, .height = 525});
    const auto disk = StoreOnDisk();
    EXPECT_EQ(disk->status(), QSettings::NoError);
    // The print size is written with the decimal separator of the system's locale, so the expected
    // text depends on the machine that runs the test.
    const QString printSize = QLocale::system().decimalPoint() == QStringLiteral(",") ? "0,75" : "0.75";
    // The bonus and minimum points are written even while their ticks are "0", so the numbers are
    // still there when a tick is set again. An empty list of percentages is written as an empty
    // text.
    const std::pair<const char *, QString> expected[] = {
        {"RW", "4+ "}, {"Punkte", "0"}, {"Muster", "0"}, {"Notentyp", "0"}, {"Height", "525"},
        {"Width", "472"}, {"Bonuspunkte_Value", "10"}, {"Mindestpunkte_Value", "10"}, {"Zwischennoten", "0"},
        {"PlusMinus", "1"}, {"Eins_Plus", "0"}, {"Sechs_Plus", "0"}, {"Bonuspunkte", "0"},
        {"Mindestpunkte", "0"}, {"Prozentvorlage", "0"}, {"Prozent_Runden", "0"}, {"Prozente", ""},
        {"Druckgroesse", printSize}, {"PDF_Ordner", "/home/lehrer/Klasse 7b, Mathe"},
    };
    // The loop below finds only missing or wrong keys; the count catches surplus ones.
    EXPECT_EQ(disk->allKeys().size(), std::size(expected));
    for (const auto &[name, text] : expected) {
        const QVariant value = disk->value(QLatin1String(name));
        // An unquoted comma would turn the folder, or a size such as "0,75", into a list when read
        // back. The type shows that the value was stored as one text.
        EXPECT_EQ(value.typeId(), QMetaType::QString) << name;
        EXPECT_EQ(value.toString(), text) << name;
    }
}

TEST_F(SettingsStoreTest, WindowWithoutASizeWritesNone)
{
    // Without a size both keys stay out of the file, and loading then gives the same values as a
    // first run.
    SaveSettings({}, {});
    const auto disk = StoreOnDisk();
    EXPECT_FALSE(disk->contains(QStringLiteral("Height")));
    EXPECT_FALSE(disk->contains(QStringLiteral("Width")));
    EXPECT_EQ(LoadSettings(), StoredSettings{});
}

struct RoundTripCase {
    const char *name;
    StoredSettings values;
};

// The ticks are given in the order intermediate grades, plus and minus, one plus, six plus, bonus,
// minimum, rounding. A shorter list leaves the rest off, so {} also turns off plus and minus,
// which is on by default.
KeyDefinition Key(int maxPoints, int distribution, int scheme, int bonusPoints, int minimumPoints,
                  std::array<bool, 7> checks, std::string gradeAtHalf, int percentTemplate = 0,
                  std::vector<std::string> ownPercents = {})
{
    return {.maxPoints = maxPoints, .distribution = distribution, .scheme = scheme,
            .intermediateGrades = checks[0], .plusMinusGrades = checks[1], .onePlus = checks[2],
            .sixPlus = checks[3], .bonusOn = checks[4], .bonusPoints = bonusPoints, .minimumOn = checks[5],
            .minimumPoints = minimumPoints, .gradeAtHalf = std::move(gradeAtHalf),
            .percentTemplate = percentTemplate, .roundNearest = checks[6], .ownPercents = std::move(ownPercents)};
}

// Takes the height before the width. Both are int, so swapped arguments would compile unnoticed.
WindowPreferences Window(int height, int width, double printSize, std::string pdfFolder = {})
{
    return {.printSize = printSize, .pdfFolder = std::move(pdfFolder), .width = width, .height = height};
}

class SettingsRoundTrip : public StoreTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(SettingsRoundTrip, CloseAndStartBringBackEveryValue)
{
    const StoredSettings &values = GetParam().values;
    SaveSettings(values.key, values.window);
    EXPECT_EQ(LoadSettings(), values);
}

// Values that the window would not offer must survive as well, such as the negative choices and
// the size 0.6. The own percentages are kept as typed, "87,5" beside "75.25". They share one text
// split at semicolons, so the row with "6;0", "a\b;" and an empty entry shows that separators,
// backslashes and gaps inside the list come back unharmed.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsRoundTrip,
    ::testing::Values(
        RoundTripCase{"every_value_changed",
                      {Key(45, 1, 0, 12, 3, {1, 0, 1, 1, 1, 1}, "4+ "), Window(600, 800, 0.33, "/tmp/a;b")}},
        RoundTripCase{"point_labels_and_negatives",
                      {Key(-5, 2, 1, -1, 0, {1, 1, 1, 1, 1, 1}, " 9 "), Window(300, 200, 0.75)}},
        RoundTripCase{"cleared_points_field", {Key(0, 0, 3, 10, 10, {}, "3-4"), Window(525, 472, 0.5)}},
        RoundTripCase{"print_size_off_the_menu",
                      {Key(60, -1, -1, 10, 10, {0, 1, 0, 0, 0, 0}, ""), Window(525, 472, 0.6)}},
        RoundTripCase{"percentage_key",
                      {Key(50, 3, 0, 10, 10, {0, 0, 0, 0, 0, 0, 1}, "4  ", 1,
                           {"87,5", "75.25", "6;0", "a\\b;", "", "0"}),
                       Window(525, 472, 1)}}),
    [](const auto &info) { return std::string(info.param.name); });

struct StoredTextCase {
    const char *name;
    const char *storeFile;
    // Makes only the changes the text should cause. An empty function therefore says that the text
    // is ignored and the defaults stay.
    std::function<void(StoredSettings &)> expect;  // applied to the defaults
};

class StoredTexts : public StoreTest, public ::testing::WithParamInterface<StoredTextCase> {};

// Whole settings are compared, so a text that spills over into another field fails too. Numbers
// are kept even when out of range, such as Muster=7 or -5, while words, lists and numbers beyond
// 32 bits give the default. For ticks, 2 and -1 count as on just like 1. An empty RW is a valid
// empty grade, but an empty Punkte gives the default.
TEST_P(StoredTexts, AreReadAsTheValues)
{
    WriteStoreFile(GetParam().storeFile);
    StoredSettings expected;
    GetParam().expect(expected);
    EXPECT_EQ(LoadSettings(), expected);
}

// A choice past the last or an own list for another scale is read as it
// stands: the window decides what it shows for it.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredTexts,
    ::testing::Values(
        StoredTextCase{"points_negative", "Punkte=-5", [](StoredSettings &s) { s.key.maxPoints = -5; }},
        StoredTextCase{"points_not_a_number", "Punkte=abc", [](StoredSettings &) {}},
        StoredTextCase{"points_empty", "Punkte=", [](StoredSettings &) {}},
        StoredTextCase{"points_beyond_32_bits", "Punkte=4294967356", [](StoredSettings &) {}},
        StoredTextCase{"points_a_list_not_a_text", "Punkte=4,5", [](StoredSettings &) {}},
        StoredTextCase{"points_bytes_not_a_text", "Punkte=@ByteArray(45)", [](StoredSettings &) {}},
        StoredTextCase{"kind_past_the_last_choice", "Muster=7", [](StoredSettings &s) { s.key.distribution = 7; }},
        StoredTextCase{"kind_and_grade", "[General]\nRW=\"3  \"\nMuster=1\n",
                       [](StoredSettings &s) {
                           // Here the file names its section [General], while most rows have no
                           // heading; keys before the first heading belong to the same place.
                           s.key.gradeAtHalf = "3  ";
                           s.key.distribution = 1;
                       }},
        StoredTextCase{"template_past_the_last_choice", "Prozentvorlage=3",
                       [](StoredSettings &s) { s.key.percentTemplate = 3; }},
        StoredTextCase{"template_printed", "Prozentvorlage=2", [](StoredSettings &s) { s.key.percentTemplate = 2; }},
        StoredTextCase{"own_percentages", "Prozente=\"90;0\"",
                       [](StoredSettings &s) { s.key.ownPercents = {"90", "0"}; }},
        // Unquoted, the store takes a ";" for the start of a comment.
        StoredTextCase{"own_percentages_unquoted", "Prozente=90;0",
                       [](StoredSettings &s) { s.key.ownPercents = {"90"}; }},
        StoredTextCase{"own_percentages_empty", "Prozente=", [](StoredSettings &) {}},
        StoredTextCase{"kind_negative", "Muster=-5", [](StoredSettings &s) { s.key.distribution = -5; }},
        StoredTextCase{"scheme_past_the_last_choice", "Notentyp=9", [](StoredSettings &s) { s.key.scheme = 9; }},
        StoredTextCase{"plus_minus_2_is_on", "PlusMinus=2", [](StoredSettings &) {}},
        StoredTextCase{"plus_minus_ja_is_its_default_on", "PlusMinus=ja", [](StoredSettings &) {}},
        StoredTextCase{"plus_minus_0_is_off", "PlusMinus=0",
                       [](StoredSettings &s) { s.key.plusMinusGrades = false; }},
        StoredTextCase{"intermediate_ja_is_its_default_off", "Zwischennoten=ja", [](StoredSettings &) {}},
        StoredTextCase{"intermediate_minus_1_is_on", "Zwischennoten=-1",
                       [](StoredSettings &s) { s.key.intermediateGrades = true; }},
        StoredTextCase{"grade_with_blanks_around", "RW=\" 9 \"\nNotentyp=1",
                       [](StoredSettings &s) {
                           // The blanks on both sides belong to the grade and must not be trimmed.
                           s.key.gradeAtHalf = " 9 ";
                           s.key.scheme = 1;
                       }},
        StoredTextCase{"grade_ends_at_nul", "RW=@String(3-\\0junk)", [](StoredSettings &s) { s.key.gradeAtHalf = "3-"; }},
        StoredTextCase{"grade_a_list_not_a_text", "RW=3-,4", [](StoredSettings &) {}},
        StoredTextCase{"grade_empty", "RW=", [](StoredSettings &s) { s.key.gradeAtHalf = ""; }},
        StoredTextCase{"window_size_as_stored_or_none", "Height=600\nWidth=abc",
                       [](StoredSettings &s) { s.window.height = 600; }},
        StoredTextCase{"print_size_not_a_number", "Druckgroesse=abc", [](StoredSettings &) {}},
        StoredTextCase{"print_size_infinite", "Druckgroesse=inf", [](StoredSettings &) {}},
        StoredTextCase{"pdf_folder", "PDF_Ordner=/home/lehrer/PDF", [](StoredSettings &s) { s.window.pdfFolder = "/home/lehrer/PDF"; }},
        StoredTextCase{"favorites_never_read_as_settings",
                       "[item1]\nName=A\nRW=\"1  \"\nPunkte=99\nMuster=2\nZwischennoten=1\nPlusMinus=0\n",
                       [](StoredSettings &) {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, PrintSizeIsReadWithTheLocaleSeparatorOnly)
{
    const bool comma = QLocale::system().decimalPoint() == QStringLiteral(",");
    // Writes the separator the system's locale does not use. The text with the comma is quoted,
    // since it would otherwise be read as a list and the test would fail to reach the number's
    // parsing.
    WriteStoreFile(comma ? "Druckgroesse=0.75" : "Druckgroesse=\"0,75\"");
    // An unreadable size gives 1, neither 0 nor the part before the separator.
    EXPECT_EQ(LoadSettings()->window.printSize, 1);

    // A new folder gives the second text a store that has not been read before, so nothing known
    // of the first file can answer for it.
    UseFreshConfigFolder();
    WriteStoreFile(comma ? "Druckgroesse=\"0,75\"" : "Druckgroesse=0.75");
    EXPECT_EQ(LoadSettings()->window.printSize, 0.75);
}

struct PrintSizeTextCase {
    const char *name;
    const char *locale;
    double value;
    const char *text;
};

class PrintSizeText : public ::testing::TestWithParam<PrintSizeTextCase> {};

// The locale is passed in, so these rows give the same result on every machine, whatever the
// system's locale is.
TEST_P(PrintSizeText, IsWrittenInGeneralFormAndReadBack)
{
    const QLocale locale(QLatin1String(GetParam().locale));
    EXPECT_EQ(FormatPrintSize(GetParam().value, locale), QLatin1String(GetParam().text));
    // The comparison is exact, without a tolerance: parsing must give the very same double as the
    // literal in the row.
    EXPECT_EQ(ParsePrintSize(QLatin1String(GetParam().text), locale), GetParam().value);
}

// 1234.5 is written without a group separator, as "1234,5" in German, because the parser refuses
// such separators. The row with fifteen digits needs full precision: with the usual six digits it
// would become "0.123457" and not read back.
INSTANTIATE_TEST_SUITE_P(
    Values, PrintSizeText,
    ::testing::Values(PrintSizeTextCase{"german_full_page", "de_DE", 1, "1"},
                      PrintSizeTextCase{"german_75", "de_DE", 0.75, "0,75"},
                      PrintSizeTextCase{"german_50", "de_DE", 0.5, "0,5"},
                      PrintSizeTextCase{"german_33", "de_DE", 0.33, "0,33"},
                      PrintSizeTextCase{"english_75", "en_US", 0.75, "0.75"},
                      PrintSizeTextCase{"c_33", "C", 0.33, "0.33"},
                      PrintSizeTextCase{"german_no_group_separator", "de_DE", 1234.5, "1234,5"},
                      PrintSizeTextCase{"english_no_group_separator", "en_US", 1234.5, "1234.5"},
                      PrintSizeTextCase{"fifteen_digits", "en_US", 0.123456789012345, "0.123456789012345"}),
    [](const auto &info) { return std::string(info.param.name); });

struct UnreadablePrintSizeCase {
    const char *name;
    const char *locale;
    const char *text;
};

class UnreadablePrintSize : public ::testing::TestWithParam<UnreadablePrintSizeCase> {};

TEST_P(UnreadablePrintSize, GivesFullPage)
{
    EXPECT_EQ(ParsePrintSize(QLatin1String(GetParam().text), QLocale(QLatin1String(GetParam().locale))), 1);
}

// A group separator must not be skipped or taken for a decimal one: "1.000" in German would be a
// thousand by its locale's rules, yet it gives 1. "nan" and "1e999", which is too large for a
// double, must not reach the print size as a non-finite number.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadablePrintSize,
    ::testing::Values(UnreadablePrintSizeCase{"point_under_german", "de_DE", "0.75"},
                      UnreadablePrintSizeCase{"comma_under_english", "en_US", "0,75"},
                      UnreadablePrintSizeCase{"german_group_separator", "de_DE", "1.000"},
                      UnreadablePrintSizeCase{"english_group_separator", "en_US", "1,000"},
                      UnreadablePrintSizeCase{"empty", "de_DE", ""}, UnreadablePrintSizeCase{"word", "de_DE", "abc"},
                      UnreadablePrintSizeCase{"not_a_number", "de_DE", "nan"},
                      UnreadablePrintSizeCase{"overflow", "en_US", "1e999"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace zensurex
