// The teacher's choices for the result slips: how many go on a page and
// what each shows beyond the student's own points. Plain values, so that
// the slips' layout and the store that keeps them between runs share them.
#pragma once

namespace zensurex {

enum class SlipsPerPage { One = 1, Two = 2, Four = 4 };

struct SlipOptions {
    SlipsPerPage perPage = SlipsPerPage::Two;
    bool showClass = false;       // the class's averages and Notenspiegel
    bool showPercent = false;     // the total as a percentage of the maximum
    bool commentLine = false;     // a line to write a comment on
    bool signatureLine = false;   // a line for a parent's signature
    friend bool operator==(const SlipOptions &, const SlipOptions &) = default;
};

} // namespace zensurex
