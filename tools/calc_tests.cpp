/*
 * Prints saved test files and writes new ones. PrintTest and WriteTest both build the grade key
 * from the table rows that are stored in the file, so a class graded on writing gets its grades
 * from the same rows that a later printing reads. ClassBlockText lays out a graded class.
 */
#include "calc_tests.h"

#include "class_list_columns.h"
#include "key_definition.h"
#include "platform_io.h"
#include "table_file.h"
#include "test_document.h"
#include "user_table.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace zensurex {

namespace {

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

// The grade the list shows for each student, empty where it shows none.
std::vector<std::string> ShownGrades(const ClassList &list, const GradedClass &graded)
{
    // graded.students holds positions in the list, and positions it leaves out stay empty. With
    // three students, positions 0 and 2 and the grades "1" and "3", the result is "1", "", "3".
    std::vector<std::string> grades(list.students.size());
    for (std::size_t i = 0; i < graded.students.size(); ++i)
        grades[graded.students[i]] = graded.grades[i];
    return grades;
}

} // namespace

std::string ClassBlockText(const GradeKey &key, const GradedClass &graded, bool showGrades, NoticeRule notice)
{
    std::string text;
    if (showGrades) {
        // lines and grades run in parallel, so one index serves both.
        for (std::size_t i = 0; i < graded.lines.size(); ++i)
            text += graded.lines[i].name + '\t' + graded.lines[i].points + '\t' + graded.grades[i] + '\n';
    }
    text += '\n';
    for (const std::string &line : ClassResultLines(key, graded.results, notice))
        text += line + '\n';
    if (graded.analysis) {
        text += '\n';
        for (const std::string &line : TaskAnalysisLines(*graded.analysis))
            text += line + '\n';
    }
    return text;
}

std::string ProblemText(const TestFileProblem &problem)
{
    // A line number of 0 or less means the problem has no line, and the text stands alone.
    return (problem.line > 0 ? "Zeile " + std::to_string(problem.line) + ": " : "") + problem.what;
}

int PrintTest(const CalcOptions &options)
{
    const std::optional<TestDocument> read = ReadOwnFile<TestDocument>(*options.testFile, ReadTestDocument);
    if (!read)
        return 1;
    const TestDocument &test = *read;
    // Graded by the rows as saved, as the window shows them, never recalculated.
    const KeySettings settings = WithTemplateScale(SettingsOf(test.key, options.settings.decimalSeparator));
    const GradeKey key = ReadGradeKey(test.keyRows, settings.maxPoints, settings.scheme, settings.decimalSeparator);
    std::string output;
    for (const std::string &line : test.report)
        output += line + '\n';
    output += ClassBlockText(key, GradeClassList(test.classList, key), options.showGrades, test.noticeRule);
    std::fwrite(output.data(), 1, output.size(), stdout);
    return 0;
}

void WriteTest(const CalcOptions &options, const KeyResult &result, const UserTable &table,
               const PercentTable &percents, std::string_view scoresBytes)
{
    const KeySettings settings = WithTemplateScale(options.settings);
    TestDocument test;
    test.date = Today();
    test.key = DefinitionOf(settings);
    // The grade at 50% that the calculation reports replaces the one from the settings.
    if (result.gradeAtHalfShown)
        test.key.gradeAtHalf = *result.gradeAtHalfShown;
    // The tables the window holds beside the key: the user-defined one as
    // calculated or as its prefill, the own percentages as given or in equal steps.
    test.key.userTable = settings.distribution == Distribution::UserDefined
                             ? table
                             : TableRows(PrefillUserTable(settings).ranges);
    // A copy, because PercentRows has to give the own key's rows even when a printed key is
    // chosen, while settings goes on to grade the class.
    KeySettings own = settings;
    own.percentTemplate = PercentTemplate::Own;
    if (!percents.empty()) {
        test.key.ownPercents = percents;
    } else {
        for (const PercentRow &row : PercentRows(own))
            test.key.ownPercents.push_back(row.percent);
    }
    test.keyRows = TableRows(result.ranges);
    test.report = result.report;
    test.noticeRule = options.notice;
    if (options.scoresFile) {
        ClassList list = ReadClassListFile(scoresBytes, settings.decimalSeparator);
        // Must come before the grading: the positions in the graded class refer to this list, and
        // removing students later would shift the grades to the wrong names.
        std::erase_if(list.students, IsEmptyStudent);
        const GradeKey key =
            ReadGradeKey(test.keyRows, settings.maxPoints, settings.scheme, settings.decimalSeparator);
        // Has to read the list before the next line moves it away.
        test.grades = ShownGrades(list, GradeClassList(list, key));
        test.classList = std::move(list);
    }
    // Set after the class list is assigned, which would otherwise overwrite the title. Without
    // scores the title is saved with an empty class.
    test.classList.title = options.title;

    const std::string text = WriteTestDocument(test);
    // Opened once the text is complete, so an exception while building it leaves the target
    // untouched.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> out(OpenForWriting(*options.writeTestFile), std::fclose);
    // fwrite may only fill the buffer, and the result of the closing fclose is dropped, so fflush
    // is what brings a full disk to light.
    if (!out || std::fwrite(text.data(), 1, text.size(), out.get()) != text.size() || std::fflush(out.get()) != 0)
        throw std::runtime_error(*options.writeTestFile + " kann nicht geschrieben werden");
}

} // namespace zensurex
