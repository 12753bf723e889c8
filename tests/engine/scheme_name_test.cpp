/*
 * Tests the one-line name of a grading scale as shown to the user. Small builders make the
 * settings for school grades, other scales and percentage keys, and the table compares SchemeName
 * with the full text expected. A printed percentage key replaces the name of the scale, while an
 * own percentage table keeps it.
 */
#include "scheme_name.h"

#include <gtest/gtest.h>

namespace zensurex {
namespace {

// The name becomes part of the test's name, where only letters, digits and underscores are
// allowed, hence the underscores between words.
struct SchemeNameCase {
    const char *name;
    KeySettings settings;
    std::string expected;
};

class SchemeNameTest : public testing::TestWithParam<SchemeNameCase> {};

TEST_P(SchemeNameTest, NamesTheSchemeWithItsOptions)
{
    EXPECT_EQ(SchemeName(GetParam().settings), GetParam().expected);
}

KeySettings School(bool plusMinus, bool intermediate, bool onePlus = false, bool sixPlus = false)
{
    // Designated initializers must follow the order in which KeySettings declares its fields, so
    // intermediateGrades comes first here although it is the second parameter. Fields left out
    // keep their defaults.
    return {.scheme = Scheme::SchoolGrades,
            .intermediateGrades = intermediate,
            .plusMinusGrades = plusMinus,
            .onePlus = onePlus,
            .sixPlus = sixPlus};
}

KeySettings Scale(Scheme scheme, char decimalSeparator)
{
    return {.scheme = scheme, .decimalSeparator = decimalSeparator};
}

// Takes the settings by value and changes only the kind and the template, so the scale beneath
// stays as the caller built it. That lets a case show whether the scale or the template decides
// the name.
KeySettings Percent(PercentTemplate percentTemplate, KeySettings settings)
{
    settings.distribution = Distribution::PercentKey;
    settings.percentTemplate = percentTemplate;
    return settings;
}

// The additions build on each other: plus and minus give "mit Tendenzen", and only then can "auch
// 1+" or "auch 6+" follow. The university name writes its limits with the chosen decimal
// separator. In the last case the distribution is Equal, so the Ihk template is ignored and the
// default scale is named.
INSTANTIATE_TEST_SUITE_P(
    Schemes, SchemeNameTest,
    testing::Values(
        SchemeNameCase{"plain_grades", School(false, false), "Noten 1 bis 6"},
        SchemeNameCase{"plus_minus", School(true, false), "Noten 1 bis 6 mit Tendenzen"},
        SchemeNameCase{"intermediate", School(false, true), "Noten 1 bis 6 mit Zwischennoten"},
        SchemeNameCase{"both", School(true, true), "Noten 1 bis 6 mit Tendenzen und Zwischennoten"},
        SchemeNameCase{"one_plus", School(true, false, true, false), "Noten 1 bis 6 mit Tendenzen, auch 1+"},
        SchemeNameCase{"six_plus", School(true, true, false, true),
                       "Noten 1 bis 6 mit Tendenzen und Zwischennoten, auch 6+"},
        SchemeNameCase{"one_and_six_plus", School(true, false, true, true),
                       "Noten 1 bis 6 mit Tendenzen, auch 1+ und 6+"},
        // The boxes for 1+ and 6+ keep their ticks while plus and minus are off.
        SchemeNameCase{"one_plus_without_plus_minus", School(false, true, true, true),
                       "Noten 1 bis 6 mit Zwischennoten"},
        SchemeNameCase{"upper_school_points", Scale(Scheme::UpperSchoolPoints, ','), "Notenpunkte 15 bis 0"},
        SchemeNameCase{"university_comma", Scale(Scheme::UniversityGrades, ','), "Hochschulnoten 1,0 bis 5,0"},
        SchemeNameCase{"university_point", Scale(Scheme::UniversityGrades, '.'), "Hochschulnoten 1.0 bis 5.0"},
        SchemeNameCase{"tenths", Scale(Scheme::Tenths, ','), "Noten 1,0 bis 6,0 in Zehnteln"},
        SchemeNameCase{"no_scheme", Scale(Scheme::None, ','), ""},
        SchemeNameCase{"own_percentages_keep_the_scheme", Percent(PercentTemplate::Own, School(true, false)),
                       "Noten 1 bis 6 mit Tendenzen"},
        SchemeNameCase{"ihk_key_ignores_the_options", Percent(PercentTemplate::Ihk, School(true, true)),
                       "Prozentschlüssel IHK"},
        SchemeNameCase{"upper_school_key", Percent(PercentTemplate::UpperSchool, School(false, false)),
                       "Prozentschlüssel Oberstufe"},
        // A template left chosen counts only with the percentage kind.
        SchemeNameCase{"template_without_percent_kind",
                       KeySettings{.distribution = Distribution::Equal, .percentTemplate = PercentTemplate::Ihk},
                       "Noten 1 bis 6"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace zensurex
