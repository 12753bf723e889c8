/*
 * Tests a row for emptiness by trimming each text; a student without cells passes std::all_of, so
 * name and points decide alone.
 */
#include "class_list.h"

#include "text_lines.h"

#include <algorithm>

namespace zensurex {

bool IsEmptyStudent(const Student &student)
{
    const auto blank = [](const std::string &text) { return TrimWhitespace(text).empty(); };
    return blank(student.name) && blank(student.points) && std::all_of(student.cells.begin(), student.cells.end(), blank);
}

} // namespace zensurex
