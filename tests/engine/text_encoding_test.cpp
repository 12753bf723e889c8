/*
 * Tests how bytes of unknown encoding become UTF-8. The first table settles what counts as
 * well-formed, and the second shows the choice that rests on it: a file's text stays as it is or
 * is converted from Windows-1252 as a whole. The third covers the other way out, which keeps the
 * good characters and replaces the broken bytes. The last test checks the Windows-1252 block from
 * 0x80 to 0x9F byte by byte.
 */
#include "text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace zensurex {
namespace {

// The names contain blanks, which a test name may not. They are therefore printed with a failure,
// and the cases run under their index.
struct ValidityCase {
    const char *name;
    std::string bytes;
    bool valid;
};

class Utf8ValidityTest : public testing::TestWithParam<ValidityCase> {};

TEST_P(Utf8ValidityTest, AcceptsWellFormedUtf8Only)
{
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid) << GetParam().name;
}

// The valid cases sit on the edges of the ranges: ED 9F BF is U+D7FF and EE 80 80 is U+E000, with
// the surrogates between them, and F4 8F BF BF is U+10FFFF. Overlong forms spell a character in
// more bytes than it needs: C0 AF would be "/", and E0 9F BF would be U+07FF, which fits in two
// bytes. The text with NUL needs its explicit length, or the string would end after "a".
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8ValidityTest,
    testing::Values(ValidityCase{"empty", "", true}, ValidityCase{"ASCII with NUL", std::string("a\0b", 3), true},
                    ValidityCase{"two bytes", "\xC3\xBC", true}, ValidityCase{"three bytes", "\xE2\x82\xAC", true},
                    ValidityCase{"four bytes", "\xF0\x9F\x98\x80", true},
                    ValidityCase{"last code point", "\xF4\x8F\xBF\xBF", true},
                    ValidityCase{"last before surrogates", "\xED\x9F\xBF", true},
                    ValidityCase{"first after surrogates", "\xEE\x80\x80", true},
                    ValidityCase{"lone continuation byte", "\x80", false},
                    ValidityCase{"overlong two bytes", "\xC0\xAF", false},
                    ValidityCase{"overlong C1 lead", "\xC1\xBF", false},
                    ValidityCase{"overlong three bytes", "\xE0\x9F\xBF", false},
                    ValidityCase{"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
                    ValidityCase{"surrogate", "\xED\xA0\x80", false},
                    ValidityCase{"past U+10FFFF", "\xF4\x90\x80\x80", false},
                    ValidityCase{"F5 lead", "\xF5\x80\x80\x80", false}, ValidityCase{"FF byte", "\xFF", false},
                    ValidityCase{"cut short at the end", "ab\xE2\x82", false},
                    ValidityCase{"ASCII where a continuation belongs", "\xE2\x82x", false},
                    ValidityCase{"Latin-1 umlaut", "M\xFCller", false}));

struct FileTextCase {
    const char *name;
    std::string bytes;
    std::string text;
};

class FileTextTest : public testing::TestWithParam<FileTextCase> {};

TEST_P(FileTextTest, ReadsUtf8OrWindows1252)
{
    EXPECT_EQ(FileTextAsUtf8(GetParam().bytes), GetParam().text) << GetParam().name;
}

// Three outcomes: well-formed UTF-8 stays unchanged, text with a byte order mark stays unchanged
// even if broken, and the rest is converted. Bytes that Windows-1252 leaves undefined keep their
// number, so 0x81 becomes U+0081, written C2 81. Literals such as "\xDF" "e" are split because the
// next letter would count as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, FileTextTest,
    testing::Values(
        FileTextCase{"empty", "", ""},
        FileTextCase{"Windows-1252 umlauts", "M\xFCller;\xC4rger;Stra\xDF" "e\r\n", "Müller;Ärger;Straße\r\n"},
        FileTextCase{"UTF-8 umlauts without BOM", "Müller;Ärger\r\n", "Müller;Ärger\r\n"},
        FileTextCase{"UTF-8 with BOM", "\xEF\xBB\xBFMüller\r\n", "\xEF\xBB\xBFMüller\r\n"},
        // "ü" in UTF-8 is "Ã¼" in Windows-1252: valid UTF-8 wins.
        FileTextCase{"UTF-8 that is Windows-1252 too", "M\xC3\xBCller", "Müller"},
        // One bad byte makes the whole file Windows-1252, the UTF-8 before it too.
        FileTextCase{"invalid byte in the middle", "Müller;1\nJ\xFCrgen;2\n", "MÃ¼ller;1\nJürgen;2\n"},
        FileTextCase{"cut short at the end", "Anna\xC3", "AnnaÃ"},
        FileTextCase{"BOM keeps broken bytes", "\xEF\xBB\xBFJ\xFCrgen", "\xEF\xBB\xBFJ\xFCrgen"},
        FileTextCase{"euro, quotes and z caron", "M\xFCller \x80 \x84" "a\x93 \x9E",
                     "Müller € „a“ ž"},
        FileTextCase{"undefined bytes as C1 controls", "\x81\x8D\x8F\x90\x9D\xFC",
                     "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xC3\xBC"},
        FileTextCase{"Latin-1 half", "\xA0\xA9\xBF\xC0\xDF\xFF", "\u00A0©¿Àßÿ"}));

struct ReplacementCase {
    const char *name;
    std::string bytes;
    std::string text;
};

class ReplacementTest : public testing::TestWithParam<ReplacementCase> {};

// As Qt's decoder reads the text: every byte that starts no well-formed
// character is one U+FFFD, so that names read the same in the window and
// zensurex-calc.
TEST_P(ReplacementTest, ReplacesEachBrokenByteOnce)
{
    EXPECT_EQ(WithReplacementCharacters(GetParam().bytes), GetParam().text) << GetParam().name;
}

// The search goes on at the very next byte after a broken one. In E2 82 E2 82 AC the first two
// bytes give one U+FFFD each, and the euro sign behind them stays whole. A surrogate's three bytes
// give three.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplacementTest,
    testing::Values(ReplacementCase{"well-formed unchanged", "Müller € 😀", "Müller € 😀"},
                    ReplacementCase{"lone lead byte before ASCII", "\xC3;", "\uFFFD;"},
                    ReplacementCase{"two bytes that are no UTF-8", "\xFF\xFE", "\uFFFD\uFFFD"},
                    ReplacementCase{"cut short, then a whole euro", "\xE2\x82\xE2\x82\xAC", "\uFFFD\uFFFD€"},
                    ReplacementCase{"surrogate", "\xED\xA0\x80x", "\uFFFD\uFFFD\uFFFDx"},
                    ReplacementCase{"overlong", "\xC0\xAF", "\uFFFD\uFFFD"},
                    ReplacementCase{"cut short at the end", "a\xF0\x9F", "a\uFFFD\uFFFD"}));

TEST(Windows1252Test, MapsTheWholeUpperBlockAsWindowsDoes)
{
    std::string bytes;
    // Counts in an int because a signed char cannot hold 0x80 to 0x9F as positive values.
    for (int byte = 0x80; byte <= 0x9F; ++byte)
        bytes += static_cast<char>(byte);
    // Five of the 32 bytes, 81, 8D, 8F, 90 and 9D, have no character and come out as the control
    // of the same number.
    EXPECT_EQ(Windows1252ToUtf8(bytes), "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
}

} // namespace
} // namespace zensurex
