// One grade of a key: its label and its lowest and highest score, with the
// texts the tables and the report show for them.
#pragma once

#include "grade_scale.h"

#include <string>
#include <vector>

namespace zensurex {

struct GradeRange {
    GradeLabel label;
    double from = 0;        // "Von", in half points
    double to = 0;          // "Bis"
    std::string fromText;   // "%6.1f" with the key's decimal separator
    std::string toText;
    bool reachable = true;  // false: no half point lies between from and to
};

// The remark of a range that is not reachable.
inline const char *const UnreachableText = "nicht erreichbar";

// Appends ranges in key order, formatting their bounds once.
class RangeWriter {
public:
    RangeWriter(std::vector<GradeRange> &ranges, char decimalSeparator)
        : ranges_(ranges), separator_(decimalSeparator) {}
    void operator()(const GradeLabel &label, double from, double to, bool reachable = true);

private:
    std::vector<GradeRange> &ranges_;
    char separator_;
};

// A grade row as text, as the user sees and may edit it.
struct GradeRowText {
    std::string label;
    std::string from;   // "Von"
    std::string to;     // "Bis"
    std::string remark{}; // "Anmerkungen"
    friend bool operator==(const GradeRowText &, const GradeRowText &) = default;
};

GradeRowText TextOf(const GradeRange &range);

} // namespace zensurex
