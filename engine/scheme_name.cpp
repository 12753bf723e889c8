/*
 * Builds the German phrase for a calculation's grade scale: SchemeName lets a printed percentage
 * key answer first, then chooses by scheme, and SchoolGradesName adds the suffixes for the 1 to 6
 * scale from the option flags.
 */
#include "scheme_name.h"

#include "percent_key.h"

namespace zensurex {
namespace {

std::string SchoolGradesName(const KeySettings &settings)
{
    std::string name = "Noten 1 bis 6";
    // Both options together are tested first; below the single tests, this case would end at the
    // Tendenzen branch and lose the Zwischennoten.
    if (settings.plusMinusGrades && settings.intermediateGrades)
        name += " mit Tendenzen und Zwischennoten";
    else if (settings.plusMinusGrades)
        name += " mit Tendenzen";
    else if (settings.intermediateGrades)
        name += " mit Zwischennoten";
    // 1+ and 6+ exist only among the plus and minus grades.
    if (settings.plusMinusGrades && settings.onePlus && settings.sixPlus)
        name += ", auch 1+ und 6+";
    else if (settings.plusMinusGrades && settings.onePlus)
        name += ", auch 1+";
    else if (settings.plusMinusGrades && settings.sixPlus)
        name += ", auch 6+";
    return name;
}

// "1,0" or "1.0": a whole grade as its decimal labels run.
std::string WholeGrade(char digit, char decimalSeparator) { return {digit, decimalSeparator, '0'}; }

} // namespace

std::string SchemeName(const KeySettings &settings)
{
    // A printed key brings its own scale and ignores the scheme's options.
    if (settings.distribution == Distribution::PercentKey && settings.percentTemplate != PercentTemplate::Own)
        return PercentKeyHeading(settings.percentTemplate);
    const char separator = settings.decimalSeparator;
    switch (settings.scheme) {
    case Scheme::SchoolGrades:
        return SchoolGradesName(settings);
    case Scheme::UpperSchoolPoints:
        return "Notenpunkte 15 bis 0";
    case Scheme::UniversityGrades:
        return "Hochschulnoten " + WholeGrade('1', separator) + " bis " + WholeGrade('5', separator);
    case Scheme::Tenths:
        return "Noten " + WholeGrade('1', separator) + " bis " + WholeGrade('6', separator) + " in Zehnteln";
    // Leaves the switch for the empty result below; with no default label, a compiler can warn
    // when a new scheme has no case.
    case Scheme::None:
        break;
    }
    return {};
}

} // namespace zensurex
