// zensurex-calc: runs the grading engine from the command line, with the
// report on stdout and the message and error boxes on stderr.
#include "calc_options.h"
#include "calc_term.h"
#include "calc_tests.h"
#include "calculation.h"
#include "class_grading.h"
#include "class_list_columns.h"
#include "class_results.h"
#include "engine_error.h"
#include "platform_io.h"
#include "table_file.h"
#include "task_scores.h"
#include "user_table.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

using namespace zensurex;

namespace {

int UsageFailure(const std::string &reason)
{
    std::fprintf(stderr, "zensurex-calc: %s\n%s", reason.c_str(), CalcUsageText);
    return 2;
}

// Prints the information boxes as they come and keeps them with the run's.
void TellMessages(const std::vector<std::string> &said, std::vector<std::string> &messages)
{
    for (const std::string &text : said)
        std::fprintf(stderr, "Meldung: %s\n", text.c_str());
    messages.insert(messages.end(), said.begin(), said.end());
}

// The prefill's table, or the error that ended it.
UserTable Prefilled(const KeySettings &settings, std::vector<std::string> &messages)
{
    UserTablePrefill prefill = PrefillUserTable(settings);
    TellMessages(prefill.messages, messages);
    if (prefill.error)
        throw EngineError(*prefill.error);
    return TableRows(prefill.ranges);
}

// The class's grades after a calculation that succeeded, as a block after
// the report. The scores file is read as the window opens a class list,
// with the guessed columns of another program's export.
std::string ClassResultsText(const KeyResult &result, const CalcOptions &options, std::string_view scoresBytes)
{
    // A printed percentage key grades by its own scale, whatever scheme was asked for.
    const KeySettings keySettings = WithTemplateScale(options.settings);
    const GradeKey key = ReadGradeKey(TableRows(result.ranges), keySettings.maxPoints, keySettings.scheme,
                                      keySettings.decimalSeparator);
    const GradedClass graded = GradeClassList(ReadClassListFile(scoresBytes, key.decimalSeparator), key);
    return ClassBlockText(key, graded, options.showGrades, options.notice);
}

} // namespace

int zensurex::RunCalc(std::span<const std::string> arguments)
{
    CalcOptions options;
    try {
        options = ParseCalcOptions(arguments);
    } catch (const UsageError &error) {
        return UsageFailure(error.what());
    }
    if (options.showHelp) {
        std::fputs(CalcUsageText, stdout);
        return 0;
    }
    if (options.testFile)
        return PrintTest(options);
    if (options.termFile)
        return PrintTerm(options);

    UserTable table(1);   // the reset table: one empty row
    if (options.tableFile && !LoadTableFile(*options.tableFile, table))
        return UsageFailure("cannot read " + *options.tableFile);
    std::string scoresBytes;
    if (options.scoresFile && !ReadWholeFile(*options.scoresFile, scoresBytes))
        return UsageFailure("cannot read " + *options.scoresFile);
    PercentTable percents;
    if (options.percentFile && !LoadPercentFile(*options.percentFile, percents))
        return UsageFailure("cannot read " + *options.percentFile);

    int status = 0;
    std::string output;
    std::vector<std::string> messages;
    try {
        // The user-defined table as the window would hold it before calculating.
        if (options.prefillPoints) {
            KeySettings prefill = options.settings;
            prefill.maxPoints = *options.prefillPoints;
            table = Prefilled(prefill, messages);
        } else if (!options.tableFile && options.settings.distribution == Distribution::UserDefined) {
            table = Prefilled(options.settings, messages);
        }
        if (options.showTable) {
            output = TableText(table);
        } else {
            const KeyResult result = CalculateKey(options.settings, table, percents);
            TellMessages(result.messages, messages);
            for (const std::string &line : result.report)
                output += line + '\n';
            if (result.error)
                throw EngineError(*result.error);
            // A message box abandons the calculation as an error does.
            if (options.scoresFile && messages.empty())
                output += ClassResultsText(result, options, scoresBytes);
            if (options.writeTestFile && messages.empty())
                WriteTest(options, result, table, percents, scoresBytes);
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Fehler: %s\n", ErrorBoxText(error.what()).c_str());
        status = 1;
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    return status;
}
