// The rule that decides when the class summary warns about the share of
// work below "ausreichend"; states differ in where they draw the line.
#pragma once

namespace zensurex {

// In the order the Notenspiegel window lists them.
enum class NoticeRule {
    MoreThanThird,     // the rule the program always had
    MoreThanThirtyPercent,
    MoreThanHalf,
    Never,
};

} // namespace zensurex
