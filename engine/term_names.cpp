#include "term_overview.h"

#include "text_lines.h"
#include "unicode_nfc.h"

namespace zensurex {
namespace {

// Lower case for the letters of German and Western European names: ASCII
// and Latin-1's À to Þ (× aside).
std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        char &c = lowered[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xC3' && i + 1 < lowered.size()) {
            char &next = lowered[i + 1];
            const auto code = static_cast<unsigned char>(next);
            if (code >= 0x80 && code <= 0x9E && code != 0x97)
                next = static_cast<char>(code + 0x20);
        }
    }
    return lowered;
}

// A name as family and given name: "Müller, Jürgen" and "Jürgen Müller"
// alike; a single word is a family name.
struct NameParts {
    std::string whole;    // lowered
    std::string family;
    std::string given;    // without a final "."
};

NameParts PartsOf(const std::string &matching)
{
    NameParts parts{Lowered(matching), {}, {}};
    const std::string_view whole = parts.whole;
    std::string_view family = whole;
    std::string_view given;
    if (const std::size_t comma = whole.find(','); comma != std::string_view::npos) {
        family = whole.substr(0, comma);
        given = whole.substr(comma + 1);
    } else if (const std::size_t blank = whole.rfind(' '); blank != std::string_view::npos) {
        family = whole.substr(blank + 1);
        given = whole.substr(0, blank);
    }
    given = TrimWhitespace(given);
    if (given.ends_with('.'))
        given.remove_suffix(1);
    parts.family = TrimWhitespace(family);
    parts.given = given;
    return parts;
}

// "J." or "J" for "Jürgen", "Jan" for "Jan-Peter"; a name without a given
// name for any.
bool GivenNamesMayMatch(std::string_view a, std::string_view b)
{
    return a.starts_with(b) || b.starts_with(a);
}

bool MayBeOnePerson(const NameParts &a, const NameParts &b)
{
    return a.whole == b.whole || (!a.family.empty() && a.family == b.family && GivenNamesMayMatch(a.given, b.given));
}

} // namespace

std::string MatchingName(std::string_view name)
{
    return ComposedText(CollapseWhitespace(name));
}

std::vector<std::pair<int, int>> NearlyMatchingNames(const std::vector<std::string> &names)
{
    std::vector<std::string> matching;
    std::vector<NameParts> parts;
    for (const std::string &name : names) {
        matching.push_back(MatchingName(name));
        parts.push_back(PartsOf(matching.back()));
    }
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (matching[i] != matching[j] && !matching[i].empty() && !matching[j].empty() &&
                MayBeOnePerson(parts[i], parts[j]))
                pairs.emplace_back(static_cast<int>(i), static_cast<int>(j));
        }
    }
    return pairs;
}

} // namespace zensurex
