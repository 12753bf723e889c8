/*
 * Tests how cell values of a spreadsheet become the text a user would see there. A format, given
 * as a code or as a built-in id, is first sorted into a NumberShape; the number is then written in
 * that shape, with the day count starting in 1900 or 1904. Dates stored as ISO text take a
 * separate path and yield no value when they are malformed.
 */
#include "sheet_cell_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zensurex {
namespace {

// The names are free text with blanks, so they are printed on failure and not used as test names.
struct NumberCase {
    const char *name;
    double value;
    NumberShape shape;
    bool from1904;
    char separator;
    std::string shown;
};

class ShapedNumberTest : public testing::TestWithParam<NumberCase> {};

// A number shows as Excel shows it in the cell's format.
TEST_P(ShapedNumberTest, ShowsWhatTheSheetShows)
{
    const NumberCase &c = GetParam();
    EXPECT_EQ(ShapedNumberText(c.value, c.shape, c.from1904, c.separator), c.shown) << c.name;
}

constexpr auto Plain = NumberShape::Plain;
constexpr auto Date = NumberShape::Date;

// Plain numbers are cut to 15 significant digits, which hides binary noise such as that of 0.1 +
// 0.2. Day 60 is a date that never existed but is counted by Excel, so real dates from day 61 on
// are shifted by one. Values outside the date range, and a percentage whose hundredfold overflows
// a double, fall back to a plain number. A time is rounded to whole seconds: 0.000011574 of a day
// is just under one second and shows 00:00:01, while 0.9999999999 reaches midnight and wraps to
// 00:00. Seconds of zero are left out.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapedNumberTest,
    testing::Values(NumberCase{"whole", 12, Plain, false, ',', "12"},
                    NumberCase{"binary noise below 15 digits", 7.4999999999999991, Plain, false, ',', "7,5"},
                    NumberCase{"a sum's noise", 0.1 + 0.2, Plain, false, '.', "0.3"},
                    NumberCase{"negative fraction", -0.125, Plain, false, ',', "-0,125"},
                    NumberCase{"15 digits kept", 123456789.012345, Plain, false, ',', "123456789,012345"},
                    NumberCase{"large whole", 100000000000000, Plain, false, ',', "100000000000000"},
                    NumberCase{"past 15 digits an exponent", 1.5e15, Plain, false, ',', "1,5E+15"},
                    NumberCase{"tiny", 1.25e-11, Plain, false, ',', "1,25E-11"},
                    NumberCase{"small fraction", 0.0005, Plain, false, ',', "0,0005"},
                    NumberCase{"zero", -0.0, Plain, false, ',', "0"},
                    NumberCase{"percent", 0.07, NumberShape::Percent, false, ',', "7 %"},
                    NumberCase{"percent past the range a number", 1e308, NumberShape::Percent, false, ',', "1E+308"},
                    NumberCase{"a day", 46093, Date, false, ',', "12.03.2026"},
                    NumberCase{"a day's time not shown", 46093.99, Date, false, ',', "12.03.2026"},
                    NumberCase{"Excel's first day", 1, Date, false, ',', "01.01.1900"},
                    NumberCase{"before Excel's leap day", 59, Date, false, ',', "28.02.1900"},
                    NumberCase{"Excel's leap day that never was", 60, Date, false, ',', "29.02.1900"},
                    NumberCase{"after it", 61, Date, false, ',', "01.03.1900"},
                    NumberCase{"Excel's last day", 2958465, Date, false, ',', "31.12.9999"},
                    NumberCase{"past the last day a number", 2958466, Date, false, ',', "2958466"},
                    NumberCase{"day 0 a number", 0.5, Date, false, ',', "0,5"},
                    NumberCase{"negative a number", -1, Date, false, ',', "-1"},
                    NumberCase{"from 1904", 0, Date, true, ',', "01.01.1904"},
                    NumberCase{"date and time", 46093.5, NumberShape::DateTime, false, ',', "12.03.2026 12:00"},
                    NumberCase{"time rounded to the second", 0.000011574, NumberShape::Time, false, ',', "00:00:01"},
                    NumberCase{"time at the day's end", 0.9999999999, NumberShape::Time, false, ',', "00:00"}));

struct FormatCase {
    const char *code;
    NumberShape shape;
};

class FormatCodeTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatCodeTest, DatesAndTimesAreFound)
{
    EXPECT_EQ(ShapeOfFormatCode(GetParam().code), GetParam().shape) << GetParam().code;
}

// Letters count only where they act as placeholders: those in quotes, after a backslash or in a
// bracket such as [Red] are skipped, yet [h] is a time. An m alone means months, but next to h or
// s it means minutes, so "mmm" is a date and "mm:ss" a time.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatCodeTest,
    testing::Values(FormatCase{"General", Plain}, FormatCase{"@", Plain}, FormatCase{"0.00", Plain},
                    FormatCase{"DD.MM.YYYY", Date}, FormatCase{"[$-407]dd/mm/yy;@", Date}, FormatCase{"mmm", Date},
                    FormatCase{"yyyy-mm-dd h:mm:ss", NumberShape::DateTime}, FormatCase{"h:mm", NumberShape::Time},
                    FormatCase{"[h]:mm", NumberShape::Time}, FormatCase{"mm:ss", NumberShape::Time},
                    FormatCase{"0.0%", NumberShape::Percent}, FormatCase{"0\" days\"", Plain},
                    FormatCase{"#,##0 \\d", Plain}, FormatCase{"[Red]0.00", Plain}, FormatCase{"_-* #,##0 \"€\"_-", Plain},
                    FormatCase{"0;[Red]-0;\"dd\"", Plain}));

TEST(BuiltinFormatTest, DatesTimesAndPercentsByTheirIds)
{
    // Walks through the ids one by one so that those between the date and time groups are proved
    // plain as well.
    for (int id = 0; id < 60; ++id) {
        const NumberShape expected = id == 9 || id == 10                        ? NumberShape::Percent
                                     : id >= 14 && id <= 17                     ? Date
                                     : id == 22                                 ? NumberShape::DateTime
                                     : (id >= 18 && id <= 21) || (id >= 45 && id <= 47) ? NumberShape::Time
                                                                                : Plain;
        EXPECT_EQ(ShapeOfBuiltinFormat(id), expected) << id;
    }
}

// An empty optional means the text is not accepted as an ISO date.
struct IsoCase {
    const char *iso;
    std::optional<std::string> shown;
};

class IsoDateTest : public testing::TestWithParam<IsoCase> {};

TEST_P(IsoDateTest, ShowsTheGermanDate)
{
    EXPECT_EQ(IsoDateText(GetParam().iso), GetParam().shown) << GetParam().iso;
}

// A time of midnight is dropped, seconds appear only when they aren't zero, and fractions of a
// second are cut, so 15.5 shows 15. Month 13, a one-digit day and a blank in place of the T are
// all refused.
INSTANTIATE_TEST_SUITE_P(
    Table, IsoDateTest,
    testing::Values(IsoCase{"2026-03-12", "12.03.2026"}, IsoCase{"2026-03-12T00:00:00", "12.03.2026"},
                    IsoCase{"2026-03-12T08:30:00", "12.03.2026 08:30"}, IsoCase{"2026-03-12T08:30:15.5", "12.03.2026 08:30:15"},
                    IsoCase{"2026-13-12", std::nullopt}, IsoCase{"12.03.2026", std::nullopt}, IsoCase{"2026-03-1", std::nullopt},
                    IsoCase{"2026-03-12 08:30", std::nullopt}, IsoCase{"", std::nullopt}));

} // namespace
} // namespace zensurex
