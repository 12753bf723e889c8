/*
 * Checks which characters TrimWhitespace takes off both ends of a text, Unicode spaces included,
 * and that white space between other characters stays.
 */
#include "text_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace zensurex {
namespace {

struct TrimCase {
    const char *name;
    std::string text;
    std::string trimmed;
};

class TrimWhitespaceTest : public testing::TestWithParam<TrimCase> {};

// A cell trims as the window trims what is typed into it.
TEST_P(TrimWhitespaceTest, TrimsWhatTheWindowTrims)
{
    EXPECT_EQ(TrimWhitespace(GetParam().text), GetParam().trimmed) << GetParam().name;
}

// U+FEFF and U+200B look like nothing on screen but are not white space in Unicode, so they stay
// and also shield what follows them. Text of white space alone becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Table, TrimWhitespaceTest,
    testing::Values(TrimCase{"nothing to trim", "Anna Maria", "Anna Maria"},
                    TrimCase{"blanks and controls", " \t\r\n\v\fAnna \t", "Anna"},
                    TrimCase{"only white space", " \u00A0\t\u3000", ""},
                    TrimCase{"no-break and wide spaces", "\u00A0\u2007Anna\u202F\u3000\u205F", "Anna"},
                    TrimCase{"line and paragraph separators, NEL", "\u2028\u0085Anna\u2029", "Anna"},
                    TrimCase{"a byte order mark stays", "\uFEFFAnna ", "\uFEFFAnna"},
                    TrimCase{"a zero-width space stays", "\u200BAnna", "\u200BAnna"},
                    TrimCase{"white space inside stays", "12 ,5", "12 ,5"}));

} // namespace
} // namespace zensurex
