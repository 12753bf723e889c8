// The rule that decides when the class summary warns about the share of
// work below "ausreichend"; states differ in where they draw the line.
#pragma once

#include <array>
#include <string_view>

namespace zensurex {

// In the order the Notenspiegel window lists them.
enum class NoticeRule {
    MoreThanThird,     // the rule the program always had
    MoreThanThirtyPercent,
    MoreThanHalf,
    Never,
};

// The stored text of each rule, in the enum's order, as the store and the
// test files write it.
inline constexpr std::array<std::string_view, 4> kNoticeRuleTexts = {"Drittel", "30Prozent", "Haelfte", "nie"};

inline std::string_view NoticeRuleText(NoticeRule rule)
{
    return kNoticeRuleTexts[static_cast<std::size_t>(rule)];
}

// An unknown or damaged text gives the rule the program always had.
inline NoticeRule NoticeRuleFromText(std::string_view text)
{
    for (std::size_t i = 0; i < kNoticeRuleTexts.size(); ++i) {
        if (text == kNoticeRuleTexts[i])
            return static_cast<NoticeRule>(i);
    }
    return NoticeRule::MoreThanThird;
}

} // namespace zensurex
