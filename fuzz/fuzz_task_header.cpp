// The header line of a task sheet and the task cells below it: tasks come
// only from fields ending in a readable maximum, a header written from the
// tasks reads back as the same tasks, and every row is scored as its exact
// digits say, the total an exact sum. Read as a class-list file, every
// student has a cell per task and the cells' sum as points.
#include "check.h"
#include "class_grading.h"
#include "class_list_columns.h"
#include "exact_reference.h"
#include "score_lines.h"
#include "task_scores.h"
#include "text_encoding.h"
#include "text_lines.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

bool AllDigits(const std::string &text)
{
    // True for an empty text as well, which a maximum needs: 0,5 has no whole digits and 12 has no
    // fraction.
    return std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

// The exact value of digits as a Decimal, for comparing.
Decimal DecimalOf(const ExactDecimal &number)
{
    // Text is written with the point and read with the point as the only separator, so the result
    // can be dereferenced without a test.
    return *ReadDecimal(number.Text('.'), {".", false, false});
}

// Written sum, digit by digit: whole and fraction of a + b.
ExactDecimal Sum(const ExactDecimal &a, const ExactDecimal &b)
{
    // Both fractions are filled with zeros to the longer one's length, so that the digits line up
    // from the right. For 9.5 + 12.75 the texts are 950 and 1275, added as 0950 and 1275 to 2225,
    // and the last two digits are split off again: 22.25. Working on text, the sum neither rounds
    // nor overflows, however long the numbers are.
    const std::size_t decimals = std::max(a.fraction.size(), b.fraction.size());
    const auto digits = [decimals](const ExactDecimal &n) {
        return n.whole + n.fraction + std::string(decimals - n.fraction.size(), '0');
    };
    std::string x = digits(a);
    std::string y = digits(b);
    // x must be the longer text, or the count of zeros put before y would wrap around below 0.
    if (x.size() < y.size())
        x.swap(y);
    y.insert(0, x.size() - y.size(), '0');
    std::string sum(x.size(), '0');
    int carry = 0;
    // The index is lowered in the condition, so the body runs from the last digit down to index 0
    // and not at all for two empty texts.
    for (std::size_t i = x.size(); i-- > 0;) {
        const int digit = (x[i] - '0') + (y[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    // A carry left after the first digit makes the sum one digit longer: 95 + 05 gives 00 and
    // becomes 100.
    if (carry)
        sum.insert(0, 1, '1');
    return ExactDecimal::OfDigits(std::string_view(sum).substr(0, sum.size() - decimals),
                                  std::string_view(sum).substr(sum.size() - decimals));
}

void CheckTasks(const std::vector<std::string> &fields, const std::vector<Task> &tasks)
{
    std::size_t previous = 0;
    for (const Task &task : tasks) {
        // Starting from 0 and strictly rising, this rules out a task in column 0 and two tasks in
        // one column. The upper bound also keeps the access to fields below in range.
        Require(task.column > previous && task.column < fields.size(), "tasks stand in their columns, in order");
        previous = task.column;
        const ExactDecimal &maximum = task.maximum;
        Require(!maximum.IsZero() && AllDigits(maximum.whole) && AllDigits(maximum.fraction) &&
                    maximum.whole.size() <= 9 && maximum.fraction.size() <= 2,
                "a maximum is above 0 with at most 9 digits before and 2 after the separator");
        Require(!maximum.whole.starts_with('0') && !maximum.fraction.ends_with('0'),
                "a maximum has no leading or trailing zeros");
        Require(ExactDecimal::OfDigits(maximum.whole, maximum.fraction) == maximum, "a maximum is its own digits");
        const std::string_view field = TrimBlanks(fields[task.column]);
        // The last opening parenthesis counts, since a name may hold some of its own, as in "A (b)
        // (12)".
        const std::size_t open = field.rfind('(');
        Require(field.ends_with(')') && open != std::string_view::npos, "a task's field ends in its maximum");
        // The length leaves out everything up to the opening parenthesis and the closing one: "A
        // (12)" has 6 characters with the parenthesis at 2, so 2 characters from 3 on are read.
        const std::optional<Decimal> inside =
            ReadDecimal(field.substr(open + 1, field.size() - open - 2), {",.", false, true});
        // A plus sign would leave negative unset and a magnitude has no sign, so the text itself
        // is searched for both.
        Require(inside && !inside->negative &&
                    field.substr(open + 1).find_first_of("+-") == std::string_view::npos &&
                    CompareMagnitude(*inside, DecimalOf(maximum)) == 0,
                "the maximum is the number in the last parentheses", field);
        Require(!task.name.empty(), "every task has a name");
    }
}

// A header as the class list writes it: "Name", then "task (maximum)".
void CheckHeaderRoundTrip(const std::vector<Task> &tasks, char separator)
{
    // "Name" takes column 0, so the tasks come back in columns 1, 2 and so on without gaps, even
    // where the header they came from had other fields between them.
    std::vector<std::string> header{"Name"};
    for (const Task &task : tasks)
        header.push_back(task.name + " (" + task.maximum.Text(separator) + ")");
    const std::optional<std::vector<Task>> again = TasksOfHeader(header);
    Require(again && again->size() == tasks.size(), "a written header names the same tasks");
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Require((*again)[i].name == tasks[i].name && (*again)[i].maximum == tasks[i].maximum &&
                    (*again)[i].column == i + 1,
                "a written header names the same tasks", tasks[i].name);
    }
}

void CheckScore(const std::vector<Task> &tasks, const std::vector<std::string> &record, char separator)
{
    const TaskScore score = ScoreTasks(tasks, record);
    ExactDecimal total;
    bool empty = true;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // A row may be shorter than the header; a cell it lacks counts as a blank one.
        const std::string_view cell =
            tasks[i].column < record.size() ? TrimBlanks(record[tasks[i].column]) : std::string_view();
        if (cell.empty())
            continue;
        empty = false;
        const std::optional<Decimal> exact = ReadDecimal(cell, {",.", false, false});
        // The order matters: -50 with a maximum of 10 is Negative, though its magnitude is above
        // the maximum too. Minus zero is no problem and counts as 0.
        const std::optional<ScoreStatus> problem =
            !exact                                                          ? std::optional(ScoreStatus::Unreadable)
            : exact->negative && !exact->IsZero()                           ? std::optional(ScoreStatus::Negative)
            : CompareMagnitude(*exact, DecimalOf(tasks[i].maximum)) > 0     ? std::optional(ScoreStatus::AboveMaximum)
                                                                            : std::nullopt;
        if (problem) {
            Require(score.problem && score.problem->task == i && score.problem->status == *problem,
                    "the first bad cell is the problem", cell);
            // Scoring is held to its first bad cell only; points and total of such a row are not
            // compared.
            return;
        }
        Require(i < score.points.size() && CompareMagnitude(DecimalOf(score.points[i]), *exact) == 0,
                "a cell's points are its exact digits", cell);
        // Added up by the reference's own Sum, to be compared with the total ScoreTasks gives.
        total = Sum(total, score.points[i]);
    }
    Require(!score.problem, "a row without a bad cell has no problem");
    // A cell with 0 is filled, so a row of zeros has a total of 0 but is not empty.
    Require(score.empty == empty, "a row without a filled cell is empty");
    Require(score.points.size() == tasks.size() && score.total == total, "the total is the exact sum");
    const std::string text = PointsText(score, separator);
    // What PointsText gives for an empty row is left open here.
    if (!empty) {
        const std::optional<Points> read = ReadPoints(text);
        Require(read && ExactDecimal::OfDigits(read->whole, read->fraction) == total,
                "the points text reads back as the total", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    const char separator = input.Byte() & 1 ? '.' : ',';
    const std::string_view text = input.Rest();

    std::optional<std::vector<Task>> tasks;
    bool header = true;
    for (const std::string_view line : SplitLines(WithoutByteOrderMark(text))) {
        const std::vector<std::string> fields = LineFields(line);
        if (fields.empty())
            continue;
        // The first line with any fields is the header, and blank lines before it are skipped.
        // Without tasks in it the loop ends, so tasks is set whenever a later row is scored.
        if (header) {
            header = false;
            tasks = TasksOfHeader(fields);
            if (!tasks)
                break;
            CheckTasks(fields, *tasks);
            CheckHeaderRoundTrip(*tasks, separator);
            continue;
        }
        CheckScore(*tasks, fields, separator);
    }

    // The same text as a class-list file: a cell per task, the points their sum.
    const ClassList list = ReadClassListFile(text, separator);
    for (const Student &student : list.students) {
        // Holds for short rows as well: a student's cells are as many as the tasks, whatever the
        // line had.
        Require(student.cells.size() == list.tasks.size(), "a cell per task");
        // Without tasks there is no sum to compare, so the points are not checked.
        Require(list.tasks.empty() || student.points == StudentPoints(list.tasks, student.cells, separator),
                "with tasks, the points are the cells' sum");
    }
    return 0;
}
