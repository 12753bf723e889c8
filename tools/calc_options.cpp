/*
 * Turns the arguments into CalcOptions or throws UsageError at the first problem it meets.
 * ParseCalcOptions makes one pass that stores values, then checks which options go together; those
 * checks wait until the end so that the order of the options doesn't matter. Files are named here
 * but not opened. The decimal separator is settled last, from the option or else from the
 * environment.
 */
#include "calc_options.h"

#include "grade_scale.h"
#include "number_text.h"

#include <cstdlib>
#include <string_view>

namespace zensurex {

// The defaults and ranges named here are set elsewhere: 60 points and the range -1 to 3 in
// ParseCalcOptions, the notice rule in CalcOptions. Change them together.
const char *const CalcUsageText =
    "usage: zensurex-calc [options]\n"
    "  --points TEXT          maximum points (default \"60\")\n"
    "  --kind N               0 equal, 1 anchored at 50%, 2 user-defined, 3 percentage key,\n"
    "                         -1 none (default 0)\n"
    "  --scheme N             grade scheme 0..3, -1 none (default 0)\n"
    "  --middle-steps         intermediate grades\n"
    "  --plus-minus           plus/minus grades\n"
    "  --one-plus             1+ reachable\n"
    "  --six-plus             6+ reachable\n"
    "  --bonus TEXT           bonus points with this value\n"
    "  --minimum TEXT         minimum points with this value\n"
    "  --grade-at-half TEXT   grade at 50%, at most 3 characters (default \"4+ \")\n"
    "  --table FILE           user-defined table: one row per line, Von TAB Bis\n"
    "  --prefill TEXT         prefill the user-defined table for these maximum points\n"
    "  --show-table           print the user-defined table instead of calculating\n"
    "  --scores FILE          grade these scores (one per line, points or name and points)\n"
    "  --grades               with --scores: print every score's grade before the summary\n"
    "  --notice RULE          with --scores: the share below ausreichend that gets a notice:\n"
    "                         third, 30 (%), half, off (default third)\n"
    "  --percent-key KEY      with --kind 3: ihk or oberstufe, which set the scale themselves,\n"
    "                         or FILE: one percentage per grade, alone or label TAB percentage\n"
    "  --round-nearest        with --kind 3: lower bounds to the nearest half point, not up\n"
    "  --decimal-separator C  ',' or '.' (default from LC_ALL, LC_NUMERIC, LANG)\n"
    "  --test FILE            print a test file's key as saved, its class block and its tasks'\n"
    "                         block; with --grades every student's grade before them\n"
    "  --write-test FILE      write the key and the --scores as a test file, as the window does\n"
    "  --title TEXT           with --write-test: the test's title\n"
    "  --term FILE            print a term overview: a line per student with the marks (from\n"
    "                         the tests beside it where they are found), the means per category\n"
    "                         and overall, the suggested grade, \"?\" where the teacher decides,\n"
    "                         the grade given, \"!\" where it differs, and a note\n";

namespace {

// Both bounds are allowed. Text that gives no number gets the same message as a number outside the
// range: --kind 4 ends in "--kind takes -1 to 3".
int IndexInRange(std::string_view option, std::string_view text, int lowest, int highest)
{
    const std::optional<int> value = ParseWholeNumber(text);
    if (!value || *value < lowest || *value > highest)
        throw UsageError(std::string(option) + " takes " + std::to_string(lowest) + " to " + std::to_string(highest));
    return *value;
}

// The words must match exactly, so "30%" or "Half" is refused.
NoticeRule NoticeRuleOption(std::string_view text)
{
    if (text == "third")
        return NoticeRule::MoreThanThird;
    if (text == "30")
        return NoticeRule::MoreThanThirtyPercent;
    if (text == "half")
        return NoticeRule::MoreThanHalf;
    if (text == "off")
        return NoticeRule::Never;
    throw UsageError("--notice takes third, 30, half or off");
}

// A printed key by its name; any other text names the file of an own key.
void SetPercentKey(CalcOptions &options, std::string_view text)
{
    // Both fields are reset first so that the last --percent-key wins: a file name followed by ihk
    // leaves the printed key and no file. A file that is itself called ihk can be given as ./ihk.
    options.settings.percentTemplate = PercentTemplate::Own;
    options.percentFile.reset();
    if (text == "ihk")
        options.settings.percentTemplate = PercentTemplate::Ihk;
    else if (text == "oberstufe")
        options.settings.percentTemplate = PercentTemplate::UpperSchool;
    else
        options.percentFile = std::string(text);
}

} // namespace

CalcOptions ParseCalcOptions(std::span<const std::string> args)
{
    CalcOptions options;
    options.settings.maxPoints = 60;
    // Stays empty until the option is seen, which keeps "not given" apart from a chosen '.'.
    std::optional<char> separator;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        // Flags first; every other option takes the next argument as it stands.
        if (option == "--help" || option == "-h") {
            // Returns before the combination checks, so --title X --help still shows the usage. A
            // bad value before --help has already thrown by then.
            options.showHelp = true;
            return options;
        } else if (option == "--middle-steps") {
            options.settings.intermediateGrades = true;
        } else if (option == "--plus-minus") {
            options.settings.plusMinusGrades = true;
        } else if (option == "--one-plus") {
            options.settings.onePlus = true;
        } else if (option == "--six-plus") {
            options.settings.sixPlus = true;
        } else if (option == "--show-table") {
            options.showTable = true;
        } else if (option == "--grades") {
            options.showGrades = true;
        } else if (option == "--round-nearest") {
            options.settings.roundNearest = true;
        } else {
            // The name has not been compared with the valued options yet, so a misspelt last
            // argument and a known option without its value share this message. A misspelt option
            // with something after it reaches the last branch instead.
            if (i + 1 == args.size())
                throw UsageError("unknown option or missing value: " + std::string(option));
            // Moves the index past the value, so the loop goes on with the next option. The value
            // may look like an option: in --title --grades the title becomes "--grades" and the
            // flag is not set.
            const std::string_view value = args[++i];
            if (option == "--points") {
                options.settings.maxPoints = WholeNumberOrZero(value);
            } else if (option == "--kind") {
                options.settings.distribution = DistributionFromIndex(IndexInRange(option, value, -1, 3));
            } else if (option == "--scheme") {
                options.settings.scheme = SchemeFromIndex(IndexInRange(option, value, -1, 3));
            } else if (option == "--bonus") {
                options.settings.bonusPoints = WholeNumberOrZero(value);
            } else if (option == "--minimum") {
                options.settings.minimumPoints = WholeNumberOrZero(value);
            } else if (option == "--grade-at-half") {
                // The default "4+ " has its blank counted and so is exactly at the limit.
                if (CharacterCount(value) > 3)
                    throw UsageError("--grade-at-half takes at most 3 characters");
                // Both fields start with the same text, so a change to one assignment must keep
                // the other in step.
                options.settings.gradeAtHalf = options.settings.gradeAtHalfShown = value;
            } else if (option == "--table") {
                options.tableFile = std::string(value);
            } else if (option == "--scores") {
                options.scoresFile = std::string(value);
            } else if (option == "--notice") {
                options.notice = NoticeRuleOption(value);
            } else if (option == "--percent-key") {
                SetPercentKey(options, value);
            } else if (option == "--test") {
                options.testFile = std::string(value);
            } else if (option == "--write-test") {
                options.writeTestFile = std::string(value);
            } else if (option == "--term") {
                options.termFile = std::string(value);
            } else if (option == "--title") {
                options.title = std::string(value);
            } else if (option == "--prefill") {
                options.prefillPoints = WholeNumberOrZero(value);
            } else if (option == "--decimal-separator") {
                if (value != "," && value != ".")
                    throw UsageError("--decimal-separator takes ',' or '.'");
                // The check above leaves exactly one character, so front() has something to read.
                separator = value.front();
            } else {
                throw UsageError("unknown option: " + std::string(option));
            }
        }
    }
    // Tests whether --prefill was given, not its number: --prefill 0 conflicts with --table as
    // well.
    if (options.tableFile && options.prefillPoints)
        throw UsageError("--table and --prefill exclude each other");
    // Checked after the loop, so --grades may stand before or after the file option it belongs to.
    if (options.showGrades && !options.scoresFile && !options.testFile)
        throw UsageError("--grades goes with --scores or --test");
    // The checks run from top to bottom and the first one broken is the one reported. For example,
    // --test with --scores and a stray --title is reported here, not at the title check.
    if (options.testFile && (options.scoresFile || options.writeTestFile || options.tableFile || options.showTable))
        throw UsageError("--test takes its key and class from the file: no --scores, --write-test, --table or --show-table");
    if (options.termFile && (options.testFile || options.scoresFile || options.writeTestFile || options.tableFile ||
                             options.showTable || options.showGrades))
        throw UsageError("--term reads the overview and its tests: no --test, --scores, --write-test, --table, "
                         "--show-table or --grades");
    // An empty title counts as none, so --title "" passes without --write-test.
    if (!options.title.empty() && !options.writeTestFile)
        throw UsageError("--title goes with --write-test");
    // SetPercentKey leaves either a file or a printed template, so Own without a file means the
    // option was absent. This relies on KeySettings starting with Own; with another default, runs
    // without --kind 3 would be refused below.
    const bool percentKeyGiven = options.percentFile || options.settings.percentTemplate != PercentTemplate::Own;
    if (options.settings.distribution == Distribution::PercentKey) {
        if (!percentKeyGiven)
            throw UsageError("--kind 3 needs --percent-key");
    } else if (percentKeyGiven || options.settings.roundNearest) {
        // Refused rather than ignored, so nobody takes a result for a percentage key when another
        // distribution was calculated.
        throw UsageError("--percent-key and --round-nearest go with --kind 3");
    }
    // The option wins over the environment: with LANG=de_DE.UTF-8, --decimal-separator . still
    // gives '.'.
    options.settings.decimalSeparator = separator.value_or(EnvironmentDecimalSeparator());
    return options;
}

char EnvironmentDecimalSeparator()
{
    // The order is the usual precedence of the locale variables, and the first one with text ends
    // the search even if it isn't German. LC_ALL=C with LANG=de_DE.UTF-8 gives '.', while an empty
    // LC_ALL is passed over and the same LANG gives ','.
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return std::string_view(value).starts_with("de") ? ',' : '.';
    }
    return '.';
}

} // namespace zensurex
