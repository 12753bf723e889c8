#include "settings_store.h"
#include "stored_values.h"
#include "store_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zensurex {
namespace {

size_t Index(CheckBox box)
{
    return static_cast<size_t>(box);
}

class SettingsStoreTest : public StoreTest {};

TEST_F(SettingsStoreTest, FirstRunShowsTheDefaultsAndCreatesTheEmptyKey)
{
    LoadSettings();
    EXPECT_EQ(window.shown(), FirstRunShown());
    EXPECT_TRUE(QFileInfo(OrganizationFolder()).isDir());
    EXPECT_FALSE(QFileInfo::exists(StorePath()));
}

TEST_F(SettingsStoreTest, OnlyTheProgramsOwnFileIsRead)
{
    WriteStoreFile("RW=\"3  \"\n");
    QFile organizationWide(OrganizationFolder() + QStringLiteral(".conf"));
    ASSERT_TRUE(organizationWide.open(QIODevice::WriteOnly));
    organizationWide.write("Punkte=99\nPlusMinus=0\n");
    organizationWide.close();
    LoadSettings();
    Shown expected = FirstRunShown();
    expected.middleGradeText = "3  ";
    EXPECT_EQ(window.shown(), expected);
}

TEST_F(SettingsStoreTest, SaveWritesEveryValueAsText)
{
    LoadSettings();
    window.SetPrintSize(0.75);
    window.maxPointsText = "";  // the user cleared the field
    window.SetPdfFolder("/home/lehrer/Klasse 7b, Mathe");
    SaveSettings();
    const auto disk = StoreOnDisk();
    EXPECT_EQ(disk->status(), QSettings::NoError);
    const QString printSize = QLocale::system().decimalPoint() == QStringLiteral(",") ? "0,75" : "0.75";
    const std::pair<const char *, QString> expected[] = {
        {"RW", "4+ "}, {"Punkte", "0"}, {"Muster", "0"}, {"Notentyp", "0"}, {"Height", "525"},
        {"Width", "472"}, {"Bonuspunkte_Value", "10"}, {"Mindestpunkte_Value", "10"}, {"Zwischennoten", "0"},
        {"PlusMinus", "1"}, {"Eins_Plus", "0"}, {"Sechs_Plus", "0"}, {"Bonuspunkte", "0"},
        {"Mindestpunkte", "0"}, {"Prozentvorlage", "0"}, {"Prozent_Runden", "0"}, {"Prozente", ""},
        {"Druckgroesse", printSize}, {"PDF_Ordner", "/home/lehrer/Klasse 7b, Mathe"},
    };
    EXPECT_EQ(disk->allKeys().size(), std::size(expected));
    for (const auto &[name, text] : expected) {
        const QVariant value = disk->value(QLatin1String(name));
        EXPECT_EQ(value.typeId(), QMetaType::QString) << name;
        EXPECT_EQ(value.toString(), text) << name;
    }
}

TEST_F(SettingsStoreTest, StoredGradeIsAppliedAfterTheControlHandlers)
{
    WriteStoreFile("[General]\nRW=\"3  \"\nMuster=1\n");
    LoadSettings();
    EXPECT_NE(std::find(window.log.begin(), window.log.end(), "SchemeOrDistributionChanged"), window.log.end());
    EXPECT_EQ(window.log.back(), "UpdateControlStates");
    EXPECT_EQ(window.comboText, "4+ ");  // the window set-up shows it in edtMiddle
    EXPECT_EQ(window.MiddleGradeText(), "3  ");
}

struct RoundTripCase {
    const char *name;
    Shown values;            // MiddleGradeText is stale: the combo's text is saved
    std::string comboText;
    std::string maxPointsText;
    int expectedMaxPoints;
};

Shown Values(int maxPoints, int calcType, int markType, int height, int width, int maxValue, int minValue,
             std::array<bool, 7> checks, double printSize, int percentTemplate = 0,
             std::vector<std::string> ownPercents = {})
{
    return {.maxPoints = maxPoints, .calcType = calcType, .markType = markType, .height = height, .width = width,
            .maxValue = maxValue, .minValue = minValue, .percentTemplate = percentTemplate, .checks = checks,
            .ownPercents = std::move(ownPercents), .middleGradeText = "2  ", .printSize = printSize};
}

class SettingsRoundTrip : public StoreTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(SettingsRoundTrip, CloseAndStartBringBackEveryValue)
{
    const RoundTripCase &row = GetParam();
    window.show(row.values);
    window.comboText = row.comboText;
    window.maxPointsText = row.maxPointsText;
    SaveSettings();

    FakeWindow next;
    Shown sameScale;   // the own percentages are kept for a scale of as many grades
    sameScale.ownPercents.resize(row.values.ownPercents.size());
    next.show(sameScale);
    LoadSettings();
    Shown expected = row.values;
    expected.middleGradeText = row.comboText;
    expected.maxPoints = row.expectedMaxPoints;
    EXPECT_EQ(next.shown(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsRoundTrip,
    ::testing::Values(
        RoundTripCase{"every_value_changed", Values(45, 1, 0, 600, 800, 12, 3, {1, 0, 1, 1, 1, 1}, 0.33), "4+ ", "45", 45},
        RoundTripCase{"point_labels_and_negatives", Values(-5, 2, 1, 300, 200, -1, 0, {1, 1, 1, 1, 1, 1}, 0.75), " 9 ",
                      "-5", -5},
        RoundTripCase{"cleared_points_field", Values(0, 0, 3, 525, 472, 10, 10, {}, 0.5), "3-4", "", 0},
        RoundTripCase{"print_size_off_the_menu", Values(60, -1, -1, 525, 472, 10, 10, {0, 1, 0, 0, 0, 0}, 0.6), "",
                      "60", 60},
        RoundTripCase{"percentage_key", Values(50, 3, 0, 525, 472, 10, 10, {0, 0, 0, 0, 0, 0, 1}, 1, 1,
                                               {"87,5", "75.25", "6;0", "a\\b;", "", "0"}),
                      "4  ", "50", 50}),
    [](const auto &info) { return std::string(info.param.name); });

struct StoredTextCase {
    const char *name;
    const char *storeFile;
    std::function<void(Shown &)> expect;  // applied to the first-run values
};

class StoredTexts : public StoreTest, public ::testing::WithParamInterface<StoredTextCase> {};

TEST_P(StoredTexts, ShowInTheControls)
{
    WriteStoreFile(GetParam().storeFile);
    LoadSettings();
    Shown expected = FirstRunShown();
    GetParam().expect(expected);
    EXPECT_EQ(window.shown(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredTexts,
    ::testing::Values(
        StoredTextCase{"points_negative", "Punkte=-5", [](Shown &s) { s.maxPoints = -5; }},
        StoredTextCase{"points_not_a_number", "Punkte=abc", [](Shown &) {}},
        StoredTextCase{"points_empty", "Punkte=", [](Shown &) {}},
        StoredTextCase{"points_beyond_32_bits", "Punkte=4294967356", [](Shown &) {}},
        StoredTextCase{"points_a_list_not_a_text", "Punkte=4,5", [](Shown &) {}},
        StoredTextCase{"points_bytes_not_a_text", "Punkte=@ByteArray(45)", [](Shown &) {}},
        StoredTextCase{"kind_past_the_last_choice", "Muster=7", [](Shown &s) { s.calcType = 3; }},
        StoredTextCase{"template_past_the_last_choice_is_the_own", "Prozentvorlage=3", [](Shown &) {}},
        StoredTextCase{"template_printed", "Prozentvorlage=2", [](Shown &s) { s.percentTemplate = 2; }},
        StoredTextCase{"own_percentages_for_another_scale_left_out", "Prozente=90;0", [](Shown &) {}},
        StoredTextCase{"kind_negative_selects_none", "Muster=-5", [](Shown &s) { s.calcType = -1; }},
        StoredTextCase{"scheme_past_the_last_choice", "Notentyp=9", [](Shown &s) { s.markType = 3; }},
        StoredTextCase{"plus_minus_2_is_on", "PlusMinus=2", [](Shown &) {}},
        StoredTextCase{"plus_minus_ja_is_its_default_on", "PlusMinus=ja", [](Shown &) {}},
        StoredTextCase{"plus_minus_0_is_off", "PlusMinus=0",
                       [](Shown &s) { s.checks[Index(CheckBox::AdditionalSteps)] = false; }},
        StoredTextCase{"intermediate_ja_is_its_default_off", "Zwischennoten=ja", [](Shown &) {}},
        StoredTextCase{"intermediate_minus_1_is_on", "Zwischennoten=-1",
                       [](Shown &s) { s.checks[Index(CheckBox::MiddleSteps)] = true; }},
        StoredTextCase{"grade_with_blanks_around", "RW=\" 9 \"\nNotentyp=1",
                       [](Shown &s) {
                           s.middleGradeText = " 9 ";
                           s.markType = 1;
                       }},
        StoredTextCase{"grade_ends_at_nul", "RW=@String(3-\\0junk)", [](Shown &s) { s.middleGradeText = "3-"; }},
        StoredTextCase{"grade_a_list_not_a_text", "RW=3-,4", [](Shown &) {}},
        StoredTextCase{"grade_empty", "RW=", [](Shown &s) { s.middleGradeText = ""; }},
        StoredTextCase{"window_size_as_stored_or_unchanged", "Height=600\nWidth=abc", [](Shown &s) { s.height = 600; }},
        StoredTextCase{"print_size_not_a_number", "Druckgroesse=abc", [](Shown &) {}},
        StoredTextCase{"print_size_infinite", "Druckgroesse=inf", [](Shown &) {}},
        StoredTextCase{"favorites_never_read_as_settings",
                       "[item1]\nName=A\nRW=\"1  \"\nPunkte=99\nMuster=2\nZwischennoten=1\nPlusMinus=0\n",
                       [](Shown &) {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, PrintSizeIsReadWithTheLocaleSeparatorOnly)
{
    const bool comma = QLocale::system().decimalPoint() == QStringLiteral(",");
    WriteStoreFile(comma ? "Druckgroesse=0.75" : "Druckgroesse=\"0,75\"");
    LoadSettings();
    EXPECT_EQ(window.PrintSize(), 1);

    UseFreshConfigFolder();
    WriteStoreFile(comma ? "Druckgroesse=\"0,75\"" : "Druckgroesse=0.75");
    LoadSettings();
    EXPECT_EQ(window.PrintSize(), 0.75);
}

struct PrintSizeTextCase {
    const char *name;
    const char *locale;
    double value;
    const char *text;
};

class PrintSizeText : public ::testing::TestWithParam<PrintSizeTextCase> {};

TEST_P(PrintSizeText, IsWrittenInGeneralFormAndReadBack)
{
    const QLocale locale(QLatin1String(GetParam().locale));
    EXPECT_EQ(FormatPrintSize(GetParam().value, locale), QLatin1String(GetParam().text));
    EXPECT_EQ(ParsePrintSize(QLatin1String(GetParam().text), locale), GetParam().value);
}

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
