/*
 * Turns a mark's text into an exact number on the overview's scale, or reports it as empty, absent
 * or unreadable. ReadTermMark tries points and then grade notation, and converts whatever is not
 * on the chosen scale with points = 17 - 3 × grade. Rational keeps thirds and tenths exact, so no
 * rounding enters before the mean.
 */
#include "term_overview.h"

#include "number_text.h"
#include "text_lines.h"

#include <algorithm>

namespace zensurex {
namespace {

// Ignores case for ASCII letters. The sizes are compared first because std::equal reads as many
// characters from the constant as the text has.
bool IsAbsentText(std::string_view text)
{
    constexpr std::string_view absent = "fehlt";
    return text.size() == absent.size() && std::equal(text.begin(), text.end(), absent.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           });
}

std::optional<int> Digits(std::string_view text, std::size_t most)
{
    if (text.empty() || text.size() > most || SkipDigits(text, 0) != text.size())
        return std::nullopt;
    return ParseWholeNumber(text);
}

// A grade in school notation: "2", "2+", "2-", "2-3", "2,3" or "2.3".
std::optional<Rational> ReadGrade(std::string_view text, const Rational &worth)
{
    if (text.empty() || text[0] < '1' || text[0] > '6')
        return std::nullopt;
    const int grade = text[0] - '0';
    const std::string_view rest = text.substr(1);
    if (rest.empty())
        return Rational(grade);
    if (rest == "+")
        return Rational(grade) - worth;
    // "6-" would lie beyond the worst grade and is refused, whereas "1+" is accepted and gives
    // 7/10 with three tenths.
    if (rest == "-")
        return grade < 6 ? std::optional(Rational(grade) + worth) : std::nullopt;
    // Only neighbouring grades form a step between: "2-3" is 5/2, while "2-4" falls through and is
    // refused below.
    if (rest.size() == 2 && rest[0] == '-' && rest[1] - '0' == grade + 1)
        return Rational(grade) + Rational::Of(1, 2);
    if (rest[0] != ',' && rest[0] != '.')
        return std::nullopt;
    const std::optional<int> tenths = Digits(rest.substr(1), 3);
    if (!tenths)
        return std::nullopt;
    // Starts at 1 to skip the separator: "2,35" gives a scale of 100 and so 2 + 35/100.
    std::int64_t scale = 1;
    for (std::size_t i = 1; i < rest.size(); ++i)
        scale *= 10;
    const Rational value = Rational(grade) + Rational::Of(*tenths, scale);
    // The first digit alone lets "6,5" through, so the upper limit is checked on the value; "6,0"
    // passes.
    return value <= Rational(6) ? std::optional(value) : std::nullopt;
}

// Points "0" to "15".
std::optional<Rational> ReadPoints(std::string_view text)
{
    const std::optional<int> points = Digits(text, 2);
    return points && *points <= 15 ? std::optional(Rational(*points)) : std::nullopt;
}

std::optional<std::string_view> WithoutPointsSign(std::string_view text)
{
    if (!text.ends_with('P') && !text.ends_with('p'))
        return std::nullopt;
    text.remove_suffix(1);
    return TrimWhitespace(text);
}

} // namespace

Rational TendencyValue(TendencyWorth worth)
{
    switch (worth) {
    case TendencyWorth::Quarter:
        return Rational::Of(1, 4);
    case TendencyWorth::Third:
        return Rational::Of(1, 3);
    case TendencyWorth::ThreeTenths:
        break;
    }
    return Rational::Of(3, 10);
}

ReadMark ReadTermMark(std::string_view text, TermScale scale, TendencyWorth worth)
{
    text = TrimWhitespace(text);
    if (text.empty())
        return std::monostate{};
    if (IsAbsentText(text))
        return AbsentMark{};
    const bool onPoints = scale == TermScale::Points;
    // Points marked as such ("12 P") read on every scale, bare numbers on
    // the points scale; a grade's notation ("2-", "2,3") on every scale.
    const std::optional<std::string_view> marked = WithoutPointsSign(text);
    // Points come first, so a bare "2" on the points scale is 2 points, not grade 2. On a grade
    // scale "12 P" becomes (17 - 12) / 3 = 5/3.
    if (marked || onPoints) {
        if (const std::optional<Rational> points = ReadPoints(marked.value_or(text)))
            return onPoints ? *points : (Rational(17) - *points) / Rational(3);
    }
    // On the points scale "2-" fails as points and is read here: with three tenths it is 17 - 3 ×
    // 2.3 = 10.1. Text with a points sign is not tried as a grade.
    if (!marked) {
        if (const std::optional<Rational> grade = ReadGrade(text, TendencyValue(worth)))
            return onPoints ? Rational(17) - Rational(3) * *grade : *grade;
    }
    return UnreadableMark{onPoints ? "keine Punktzahl von 0 bis 15 und keine Note"
                                   : "keine Note von 1 bis 6 und keine Punktzahl wie „12 P“"};
}

} // namespace zensurex
