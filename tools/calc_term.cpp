/*
 * Prints a term overview as tab-separated lines. PrintTerm reads the overview, FollowTests brings
 * in the grades of the tests it names, and OverviewText evaluates the result, so the tests must be
 * followed before the evaluation. A test that can't be used costs a hint on stderr and the run
 * goes on; an overview that can't be read, or an EngineError, ends it with 1.
 */
#include "calc_term.h"

#include "calc_tests.h"
#include "engine_error.h"
#include "platform_io.h"
#include "table_file.h"
#include "term_document.h"

#include <cstdio>

namespace zensurex {
namespace {

// A test's path as the overview names it: relative to the overview's folder.
std::string TestPath(const std::string &overviewFile, const std::string &testFile)
{
    // A leading slash or backslash or a drive such as "C:" makes a path absolute; the size check
    // comes first so that index 1 exists.
    const bool absolute = testFile.starts_with('/') || testFile.starts_with('\\') ||
                          (testFile.size() > 1 && testFile[1] == ':');
    const std::size_t slash = overviewFile.find_last_of("/\\");
    // An overview named without a folder lies in the working directory, where the test's name
    // already works as it stands. Otherwise "marks/term" and "test1" give "marks/test1".
    if (absolute || slash == std::string::npos)
        return testFile;
    return overviewFile.substr(0, slash + 1) + testFile;
}

// Each assessment with a test takes the test's grades; without the test the
// marks stored with the overview stand, and stderr says so.
void FollowTests(TermOverview &overview, const std::string &file)
{
    for (std::size_t a = 0; a < overview.assessments.size(); ++a) {
        const std::string &testFile = overview.assessments[a].testFile;
        // No test is named, so the stored marks stand and no hint is due.
        if (testFile.empty())
            continue;
        std::string bytes;
        if (!ReadWholeFile(TestPath(file, testFile), bytes)) {
            std::fprintf(stderr, "Hinweis: Arbeit „%s“ nicht gefunden; gespeicherte Noten\n", testFile.c_str());
            continue;
        }
        const auto test = ReadTestDocument(bytes);
        if (const auto *problem = std::get_if<TestFileProblem>(&test)) {
            std::fprintf(stderr, "Hinweis: Arbeit „%s“ nicht lesbar (%s); gespeicherte Noten\n", testFile.c_str(),
                         ProblemText(*problem).c_str());
            continue;
        }
        FollowTest(overview, static_cast<int>(a), GradesOfTest(std::get<TestDocument>(test)));
    }
}

std::string Line(const std::vector<std::string> &fields)
{
    // Empty fields keep their tab so that later columns don't shift: "A", "", "2" becomes A, two
    // tabs, 2.
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line.append(i > 0 ? "\t" : "").append(fields[i]);
    return line + '\n';
}

// What the teacher should know of a line: the categories it lacks, the
// marks that cannot be read.
std::string Note(const TermOverview &overview, const TermResult &result)
{
    // The first entry brings the label and later ones a comma, as in "ohne Mitarbeit, Referat;
    // nicht lesbar: Test 2". With nothing to say the note is empty.
    std::string missing;
    for (const int c : result.missingCategories)
        missing += (missing.empty() ? "ohne " : ", ") + overview.categories[static_cast<std::size_t>(c)].name;
    std::string unreadable;
    for (const int a : result.unreadable)
        unreadable += (unreadable.empty() ? "nicht lesbar: " : ", ") + overview.assessments[static_cast<std::size_t>(a)].name;
    return missing + (!missing.empty() && !unreadable.empty() ? "; " : "") + unreadable;
}

std::string OverviewText(const TermOverview &overview, char separator)
{
    // The columns must keep the order in which the fields are added for each student below.
    std::vector<std::string> header{"Name"};
    for (const TermAssessment &assessment : overview.assessments)
        header.push_back(assessment.name);
    for (const TermCategory &category : overview.categories)
        header.push_back(category.name);
    header.insert(header.end(), {"Schnitt", "Vorschlag", "?", "Note", "!", "Hinweis"});
    std::string text = Line(header);
    const std::vector<TermResult> results = EvaluateTerm(overview, separator);
    for (std::size_t s = 0; s < overview.students.size(); ++s) {
        const TermStudent &student = overview.students[s];
        const TermResult &result = results[s];
        std::vector<std::string> fields{student.name};
        // A student may have fewer marks than there are assessments; empty cells fill the row so
        // that the means stay under their headings.
        for (std::size_t a = 0; a < overview.assessments.size(); ++a)
            fields.push_back(a < student.marks.size() ? student.marks[a] : "");
        for (const std::optional<Rational> &mean : result.categoryMeans)
            fields.push_back(mean ? mean->Text(2, separator) : "");
        fields.insert(fields.end(), {result.meanText, result.suggested, result.teacherDecides ? "?" : "",
                                     student.decided, result.decidedDiffers ? "!" : "", Note(overview, result)});
        text += Line(fields);
    }
    return text;
}

} // namespace

int PrintTerm(const CalcOptions &options)
{
    std::optional<TermOverview> overview = ReadOwnFile<TermOverview>(*options.termFile, ReadTermDocument);
    if (!overview)
        return 1;
    FollowTests(*overview, *options.termFile);
    try {
        // The whole text is built before anything is written, so an EngineError leaves stdout
        // empty.
        const std::string text = OverviewText(*overview, options.settings.decimalSeparator);
        std::fwrite(text.data(), 1, text.size(), stdout);
    } catch (const EngineError &error) {
        std::fprintf(stderr, "Fehler: %s\n", ErrorBoxText(error.what()).c_str());
        return 1;
    }
    return 0;
}

} // namespace zensurex
