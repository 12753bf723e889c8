// zensurex-calc: runs the grading engine from the command line, with the
// report on stdout and the message and error boxes on stderr.
#include "calc_options.h"
#include "calculation.h"
#include "class_results.h"
#include "engine_error.h"
#include "memory_services.h"
#include "table_file.h"
#include "user_table.h"

#include <cstdio>
#include <exception>
#include <string>

using namespace zensurex;

namespace {

class ConsoleServices final : public MemoryServices {
public:
    void ShowMessage(const std::string &text) override
    {
        std::fprintf(stderr, "Meldung: %s\n", text.c_str());
        MemoryServices::ShowMessage(text);
    }
};

int UsageFailure(const std::string &reason)
{
    std::fprintf(stderr, "zensurex-calc: %s\n%s", reason.c_str(), CalcUsageText);
    return 2;
}

// The user-defined table as the window would hold it before calculating.
void PrepareUserTable(ConsoleServices &services, const CalcOptions &options)
{
    if (options.prefillPoints) {
        services.settings.maxPoints = *options.prefillPoints;
        PrefillUserTable(services);
        services.settings.maxPoints = options.settings.maxPoints;
    } else if (!options.tableFile && options.settings.calcType == 2) {
        PrefillUserTable(services);
    }
}

// The class's grades after a calculation that succeeded, as a block after the report.
std::string ClassResultsText(const ConsoleServices &services, const CalcOptions &options, std::string_view scoresText)
{
    const std::vector<ScoreLine> scores = ParseScoreLines(scoresText);
    const GradeKey key = ReadGradeKey(services, options.settings.maxPoints, options.settings.markType);
    const ClassResults results = EvaluateClass(key, scores);
    std::string text;
    if (options.showGrades) {
        for (std::size_t i = 0; i < scores.size(); ++i)
            text += scores[i].name + '\t' + scores[i].points + '\t' + GradeText(key, results.grades[i]) + '\n';
    }
    text += '\n';
    for (const std::string &line : ClassResultLines(key, results))
        text += line + '\n';
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    CalcOptions options;
    try {
        options = ParseCalcOptions({argv + 1, static_cast<std::size_t>(argc - 1)});
    } catch (const UsageError &error) {
        return UsageFailure(error.what());
    }
    if (options.showHelp) {
        std::fputs(CalcUsageText, stdout);
        return 0;
    }

    ConsoleServices services;
    services.settings = options.settings;
    services.middleGradeText = options.gradeAtHalf;
    services.middleComboText = options.gradeAtHalf;
    services.decimalSeparator = options.decimalSeparator;
    ResetResultTable(services);
    ResetUserTable(services);
    if (options.tableFile && !LoadTableFile(*options.tableFile, services))
        return UsageFailure("cannot read " + *options.tableFile);
    std::string scoresText;
    if (options.scoresFile && !ReadWholeFile(*options.scoresFile, scoresText))
        return UsageFailure("cannot read " + *options.scoresFile);

    int status = 0;
    std::string output;
    try {
        PrepareUserTable(services, options);
        if (options.showTable)
            output = TableText(services);
        else
            Calculate(services, options.settings.maxPoints);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Fehler: %s\n", ErrorBoxText(error.what()).c_str());
        status = 1;
    }
    if (!options.showTable) {
        for (const std::string &line : services.reportLines)
            output += line + '\n';
        // A message box abandons the calculation as an error does.
        if (options.scoresFile && status == 0 && services.messages.empty())
            output += ClassResultsText(services, options, scoresText);
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    return status;
}
