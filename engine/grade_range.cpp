/*
 * Turns a grade's bounds into text once, when its range is appended, so TextOf only copies strings
 * and needs no decimal separator.
 */
#include "grade_range.h"

#include "number_text.h"

namespace zensurex {

void RangeWriter::operator()(const GradeLabel &label, double from, double to, bool reachable)
{
    ranges_.push_back({label, from, to, FormatBound(from, separator_), FormatBound(to, separator_), reachable});
}

GradeRowText TextOf(const GradeRange &range)
{
    return {range.label.str(), range.fromText, range.toText, range.reachable ? "" : UnreachableText};
}

} // namespace zensurex
