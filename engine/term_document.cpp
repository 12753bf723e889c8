/*
 * Writes a term overview as sectioned text and reads it back, and extracts a saved test's grades
 * for such an overview. Writing emits the head values, the four known sections, the lines kept
 * from unknown names and sections, and the closing section. Reading splits the bytes first and
 * then passes each line on by its section, filling one overview until the first problem ends the
 * run. Rows of marks are set aside until all sections are read, because their width depends on the
 * number of assessments. Both directions share the name constants and text tables, so a changed
 * text also changes which files can be read.
 */
#include "term_document.h"

#include "document_lines.h"
#include "number_text.h"
#include "text_lines.h"

#include <algorithm>
#include <charconv>

namespace zensurex {
namespace {

constexpr std::string_view kFormatName = "Zensurex-Übersicht ";
constexpr std::string_view kCategoriesSection = "Kategorien";
constexpr std::string_view kAssessmentsSection = "Leistungen";
constexpr std::string_view kStudentsSection = "Schüler";
constexpr std::string_view kMarksSection = "Noten";
constexpr std::string_view kTitle = "Titel";
constexpr std::string_view kScale = "Skala";
constexpr std::string_view kTendency = "Tendenz";
constexpr std::string_view kBand = "Band";
// What a test shows after a grade in a gap of its key.
constexpr std::string_view kGapSuffix = " (Lücke)";

// Used in both directions: TextOf writes from these tables and ValueOf reads with them. A new enum
// value needs an entry here, or it is written as the first one.
constexpr std::pair<TermScale, std::string_view> kScaleTexts[] = {
    {TermScale::Grades, "Noten"}, {TermScale::GradesWithTendencies, "Noten mit Tendenzen"}, {TermScale::Points, "Punkte"}};
constexpr std::pair<TendencyWorth, std::string_view> kTendencyTexts[] = {
    {TendencyWorth::ThreeTenths, "0,3"}, {TendencyWorth::Quarter, "0,25"}, {TendencyWorth::Third, "1/3"}};

template <typename Value, std::size_t N>
std::string_view TextOf(const std::pair<Value, std::string_view> (&texts)[N], Value value)
{
    for (const auto &[known, text] : texts)
        if (known == value)
            return text;
    // A value without an entry gets the first text, so that the writer still produces something
    // ValueOf accepts.
    return texts[0].second;
}

// Compares exactly, so case and blanks count. nullopt leaves it to the caller to report the text
// with its line number.
template <typename Value, std::size_t N>
std::optional<Value> ValueOf(const std::pair<Value, std::string_view> (&texts)[N], std::string_view text)
{
    for (const auto &[value, known] : texts)
        if (known == text)
            return value;
    return std::nullopt;
}

// "2" or "2/3".
std::string RationalText(const Rational &value)
{
    std::string text = std::to_string(value.numerator());
    return value.denominator() == 1 ? text : text + "/" + std::to_string(value.denominator());
}

// A run of digits as a number, nullopt for empty text, for any other character and for a value
// beyond 64 bits, which from_chars reports as an error.
std::optional<std::int64_t> Digits64(std::string_view text)
{
    std::int64_t value = 0;
    // from_chars alone would accept a leading minus sign and stop quietly at the first letter;
    // requiring digits throughout refuses both "-1" and "1x".
    if (text.empty() || SkipDigits(text, 0) != text.size())
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Digits only, as a count or a category's number is written.
std::optional<int> UnsignedNumber(std::string_view text)
{
    return SkipDigits(text, 0) == text.size() ? ParseWholeNumber(text) : std::nullopt;
}

// A weight: not negative, "n" or "n/d" with d > 0.
std::optional<Rational> ReadWeight(std::string_view text)
{
    // Without a slash, substr(0, npos) is the whole text and the denominator is 1. "2/3" splits
    // into 2 and 3; "2/" fails on the empty denominator and "1/2/3" on the denominator "2/3".
    const std::size_t slash = text.find('/');
    const std::optional<std::int64_t> numerator = Digits64(text.substr(0, slash));
    const std::optional<std::int64_t> denominator =
        slash == std::string_view::npos ? std::optional<std::int64_t>(1) : Digits64(text.substr(slash + 1));
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return Rational::Of(*numerator, *denominator);
}

} // namespace

std::string WriteTermDocument(const TermOverview &overview)
{
    // A document read with a higher version number keeps that number when written again; a lower
    // one is raised to kTermFormatVersion.
    std::string out = std::string(kFormatName) + std::to_string(std::max(overview.version, kTermFormatVersion)) + "\n";
    const auto value = [&out](std::string_view name, std::string_view text) {
        out.append(name).append("=").append(Escaped(text)).append("\n");
    };
    const auto heading = [&out](std::string_view section) { out.append("\n[").append(section).append("]\n"); };
    value(kTitle, overview.title);
    value(kScale, TextOf(kScaleTexts, overview.scale));
    value(kTendency, TextOf(kTendencyTexts, overview.tendency));
    value(kBand, std::to_string(overview.bandFrom) + "-" + std::to_string(overview.bandTo));
    // Called twice: with true for the lines that belong to the head, with false for whole sections
    // under their own headings. The lines go out as Keep stored them, without passing through
    // Escaped.
    const auto kept = [&out, &overview](bool head) {
        for (const KeptLines &lines : overview.unknown) {
            if (lines.section.empty() != head)
                continue;
            if (!head)
                out.append("\n[").append(lines.section).append("]\n");
            for (const std::string &line : lines.lines)
                out.append(line).append("\n");
        }
    };
    // Has to come before the first heading, or these lines would be read as rows of a section.
    kept(true);

    heading(kCategoriesSection);
    for (const TermCategory &category : overview.categories) {
        // An empty field stands for no limit, which the reader tells apart from a limit of "0".
        const std::string moreThan = category.moreThan ? std::to_string(*category.moreThan) : "";
        out += EscapedRow({category.name, RationalText(category.weight), moreThan, RationalText(category.weightWhenMore)});
    }
    heading(kAssessmentsSection);
    // Categories are numbered from 1 in the file, as a reader counts them.
    for (const TermAssessment &assessment : overview.assessments)
        out += EscapedRow({assessment.name, std::to_string(assessment.category + 1), RationalText(assessment.weight),
                           assessment.testFile});
    heading(kStudentsSection);
    for (const TermStudent &student : overview.students) {
        // Aliases come last because their number varies: the reader takes every field after the
        // second as one.
        std::vector<std::string_view> fields{student.name, student.decided};
        fields.insert(fields.end(), student.aliases.begin(), student.aliases.end());
        out += EscapedRow(fields);
    }
    // Each student's marks after the student's number, so that a row of
    // empty marks is no empty line.
    heading(kMarksSection);
    // The fields are views, so the empty text needs a string that outlives them. A literal in the
    // conditional below would make it yield a temporary string, and the view would dangle.
    const std::string none;
    for (std::size_t s = 0; s < overview.students.size(); ++s) {
        const std::string number = std::to_string(s + 1);
        std::vector<std::string_view> fields{number};
        // Writes exactly one field per assessment, as TakeMarks demands: a student with fewer
        // marks is padded with empty fields, and marks beyond the last assessment are left out.
        for (std::size_t a = 0; a < overview.assessments.size(); ++a)
            fields.push_back(a < overview.students[s].marks.size() ? overview.students[s].marks[a] : none);
        out += EscapedRow(fields);
    }
    kept(false);
    heading(kEndSection);
    return out;
}

namespace {

using Problem = TestFileProblem;

// Collects one document and is used up by it: Read moves the overview out at the end. The Take
// methods return nullopt when they accept their input and a problem otherwise.
class TermReader {
public:
    std::variant<TermOverview, Problem> Read(std::string_view bytes);

private:
    std::optional<Problem> Take(const SectionLine &line);
    std::optional<Problem> TakeValue(const SectionLine &line);
    std::optional<Problem> TakeCategory(const DocumentLine &line);
    std::optional<Problem> TakeAssessment(const DocumentLine &line);
    std::optional<Problem> TakeStudent(const DocumentLine &line);
    std::optional<Problem> TakeMarks();
    void Keep(const SectionLine &line);

    TermOverview overview_;
    // Parallel to overview_.assessments, so that TakeMarks can name the line of an assessment
    // whose category turns out not to exist.
    std::vector<DocumentLine> assessmentLines_;
    // Rows of the marks section in file order, not split into fields until TakeMarks.
    std::vector<DocumentLine> markLines_;
    int keptHeading_ = -1;   // the heading line of the section last kept from
};

// The head's unknown values are written together after the known ones,
// whatever headings stood between them; a section's lines under their heading.
void TermReader::Keep(const SectionLine &line)
{
    std::vector<KeptLines> &unknown = overview_.unknown;
    if (line.section.empty()) {
        // The head's entry is the one with an empty section name and stands at the front. It is
        // inserted there even when sections have been kept already, which leaves back() the
        // section last kept from.
        if (unknown.empty() || !unknown.front().section.empty())
            unknown.insert(unknown.begin(), KeptLines{});
        unknown.front().lines.emplace_back(line.line.text);
        return;
    }
    // Compares heading lines instead of names, so two unknown sections of the same name stay two
    // entries, each with its own lines.
    if (keptHeading_ != line.heading)
        unknown.push_back({std::string(line.section), {}});
    keptHeading_ = line.heading;
    unknown.back().lines.emplace_back(line.line.text);
}

// A known name with a bad value is a problem, while an unknown name is kept for the next writing.
// A name missing from the head leaves the overview's default, and of a repeated known name the
// last one counts.
std::optional<Problem> TermReader::TakeValue(const SectionLine &sectionLine)
{
    const DocumentLine &line = sectionLine.line;
    auto nameAndValue = NameAndValue(line);
    if (auto *problem = std::get_if<Problem>(&nameAndValue))
        return *problem;
    auto &[name, value] = std::get<std::pair<std::string, std::string>>(nameAndValue);
    if (name == kTitle) {
        overview_.title = std::move(value);
    } else if (name == kScale) {
        const std::optional<TermScale> scale = ValueOf(kScaleTexts, value);
        if (!scale)
            return Problem{line.number, "die Skala „" + value + "“ ist unbekannt"};
        overview_.scale = *scale;
    } else if (name == kTendency) {
        const std::optional<TendencyWorth> tendency = ValueOf(kTendencyTexts, value);
        if (!tendency)
            return Problem{line.number, "der Wert „" + value + "“ für + und − ist unbekannt"};
        overview_.tendency = *tendency;
    } else if (name == kBand) {
        // "41-59" gives 41 and 59. Without a dash there is no upper end and the value is refused.
        // Digits64 yields nothing negative, so from <= to <= 99 bounds both ends and both fit an
        // int.
        const std::size_t dash = value.find('-');
        const std::optional<std::int64_t> from = Digits64(std::string_view(value).substr(0, dash));
        const std::optional<std::int64_t> to =
            dash == std::string::npos ? std::nullopt : Digits64(std::string_view(value).substr(dash + 1));
        if (!from || !to || *from > *to || *to > 99)
            return Problem{line.number, "der Bereich „" + value + "“ ist keiner von 0 bis 99 wie „41-59“"};
        overview_.bandFrom = static_cast<int>(*from);
        overview_.bandTo = static_cast<int>(*to);
    } else {
        // Passes on the line itself, not the name and value taken apart, so that it can be written
        // back as it stood.
        Keep(sectionLine);
    }
    return std::nullopt;
}

// The fields are name, weight, limit and weight beyond the limit, in the order WriteTermDocument
// puts them. Nothing is added to the overview unless the whole row is readable.
std::optional<Problem> TermReader::TakeCategory(const DocumentLine &line)
{
    std::vector<std::string> row;
    if (std::optional<Problem> problem = TakeFields(line, 4, row))
        return problem;
    const std::optional<Rational> weight = ReadWeight(row[1]);
    const std::optional<Rational> weightWhenMore = ReadWeight(row[3]);
    // Names the first unreadable weight: row[1] if that one failed, otherwise row[3].
    if (!weight || !weightWhenMore)
        return Problem{line.number, "das Gewicht „" + (weight ? row[3] : row[1]) + "“ ist nicht lesbar"};
    std::optional<int> moreThan;
    if (!row[2].empty()) {
        moreThan = UnsignedNumber(row[2]);
        if (!moreThan)
            return Problem{line.number, "die Anzahl „" + row[2] + "“ ist nicht lesbar"};
    }
    overview_.categories.push_back({std::move(row[0]), *weight, moreThan, *weightWhenMore});
    return std::nullopt;
}

// Checks only that the category number is at least 1. Whether that category exists is left to
// TakeMarks, so the section of assessments may stand before that of categories.
std::optional<Problem> TermReader::TakeAssessment(const DocumentLine &line)
{
    std::vector<std::string> row;
    if (std::optional<Problem> problem = TakeFields(line, 4, row))
        return problem;
    const std::optional<int> category = UnsignedNumber(row[1]);
    if (!category || *category < 1)
        return Problem{line.number, "die Kategorie „" + row[1] + "“ ist nicht lesbar"};
    const std::optional<Rational> weight = ReadWeight(row[2]);
    if (!weight)
        return Problem{line.number, "das Gewicht „" + row[2] + "“ ist nicht lesbar"};
    // The file's "1" becomes index 0, the reverse of the + 1 in WriteTermDocument.
    overview_.assessments.push_back({std::move(row[0]), *category - 1, *weight, std::move(row[3])});
    assessmentLines_.push_back(line);
    return std::nullopt;
}

std::optional<Problem> TermReader::TakeStudent(const DocumentLine &line)
{
    std::vector<std::string> row;
    // Two fields are the least, name and decided grade; the last argument admits more, which are
    // the aliases. The iterators at begin() + 2 below rely on that minimum.
    if (std::optional<Problem> problem = TakeFields(line, 2, row, true))
        return problem;
    // The marks stay empty here and are filled in by TakeMarks.
    overview_.students.push_back({std::move(row[0]), {}, std::move(row[1]),
                                  {std::make_move_iterator(row.begin() + 2), std::make_move_iterator(row.end())}});
    return std::nullopt;
}

// After all sections: the categories and the assessments are known then.
std::optional<Problem> TermReader::TakeMarks()
{
    for (std::size_t a = 0; a < overview_.assessments.size(); ++a) {
        if (static_cast<std::size_t>(overview_.assessments[a].category) >= overview_.categories.size())
            return Problem{assessmentLines_[a].number, "die Kategorie " + std::to_string(overview_.assessments[a].category + 1) +
                                                           " gibt es nicht"};
    }
    // Rows must follow the order of the students without gaps: row s carries the number s + 1 and
    // belongs to students[s].
    for (std::size_t s = 0; s < markLines_.size(); ++s) {
        std::vector<std::string> row;
        if (std::optional<Problem> problem = TakeFields(markLines_[s], 1 + overview_.assessments.size(), row))
            return problem;
        // The second condition catches surplus rows: with two students a third row numbered "3"
        // has the expected number, but there is no student for it.
        if (row[0] != std::to_string(s + 1) || s >= overview_.students.size())
            return Problem{markLines_[s].number, "die Noten des " + std::to_string(s + 1) + ". Schülers erwartet"};
        overview_.students[s].marks.assign(std::make_move_iterator(row.begin() + 1), std::make_move_iterator(row.end()));
    }
    // The loop has refused surplus rows, so a difference means that rows are missing. With three
    // students and two rows the third student's marks are reported, with 0 because no line can be
    // named.
    if (markLines_.size() != overview_.students.size())
        return Problem{0, "die Noten des " + std::to_string(markLines_.size() + 1) + ". Schülers fehlen"};
    return std::nullopt;
}

// Only the section decides where a line goes, so the known sections may come in any order. Lines
// of an unknown section are kept instead of refused.
std::optional<Problem> TermReader::Take(const SectionLine &line)
{
    if (line.section.empty())
        return TakeValue(line);
    if (line.section == kCategoriesSection)
        return TakeCategory(line.line);
    if (line.section == kAssessmentsSection)
        return TakeAssessment(line.line);
    if (line.section == kStudentsSection)
        return TakeStudent(line.line);
    if (line.section == kMarksSection)
        markLines_.push_back(line.line);
    else
        Keep(line);
    return std::nullopt;
}

std::variant<TermOverview, Problem> TermReader::Read(std::string_view bytes)
{
    auto split = SplitDocument(bytes, kFormatName, "keine Übersicht von Zensurex");
    if (auto *problem = std::get_if<Problem>(&split))
        return *problem;
    const DocumentLines &document = std::get<DocumentLines>(split);
    overview_.version = std::max(document.version, kTermFormatVersion);
    for (const SectionLine &line : document.lines) {
        if (const std::optional<Problem> problem = Take(line))
            return *problem;
    }
    // Has to follow the loop, since it needs the final number of categories, assessments and
    // students.
    if (const std::optional<Problem> problem = TakeMarks())
        return *problem;
    // A member is not moved implicitly on return; without std::move the whole overview would be
    // copied.
    return std::move(overview_);
}

} // namespace

std::variant<TermOverview, TestFileProblem> ReadTermDocument(std::string_view bytes)
{
    return TermReader().Read(bytes);
}

// Pairs each named student with a mark as FollowTest takes it. Rows without a name are skipped,
// since the overview finds its students by name.
TestGrades GradesOfTest(const TestDocument &test)
{
    TestGrades grades;
    const std::vector<Student> &students = test.classList.students;
    for (std::size_t i = 0; i < students.size(); ++i) {
        const std::string_view name = TrimWhitespace(students[i].name);
        if (name.empty())
            continue;
        // Grades are parallel to the students but may be fewer; a student beyond their end has an
        // empty grade.
        std::string_view grade = i < test.grades.size() ? TrimWhitespace(test.grades[i]) : std::string_view();
        // The gap is the key's matter; the grade is the test's.
        if (grade.ends_with(kGapSuffix))
            grade.remove_suffix(kGapSuffix.size());
        // A name without points missed the test.
        const bool absent = grade.empty() && TrimWhitespace(students[i].points).empty() &&
                            std::all_of(students[i].cells.begin(), students[i].cells.end(),
                                        [](const std::string &cell) { return TrimWhitespace(cell).empty(); });
        // "fehlt" is the word ReadTermMark reads as absent. A student who has points or a filled
        // cell but no grade gets an empty mark instead.
        grades.grades.emplace_back(std::string(name), absent ? "fehlt" : std::string(grade));
    }
    return grades;
}

} // namespace zensurex
