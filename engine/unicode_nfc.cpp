/*
 * Brings UTF-8 text to canonical composed form. Pure ASCII and malformed input leave at once as an
 * unchanged copy; other text is decoded to code points, fully decomposed, has its marks put in
 * canonical order, is composed again and encoded back. The steps depend on that order: composing
 * looks only at the class of the last character kept, which is enough only once the marks are
 * sorted. The lookups are binary searches in constant tables that must stay sorted by their
 * leading fields.
 */
#include "unicode_nfc.h"

#include "text_encoding.h"
#include "unicode_composition_table.h"

#include <algorithm>
#include <vector>

namespace zensurex {
namespace {

using namespace unicode;

// Hangul syllables compose by formula.
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
// A syllable's index is (L * 21 + V) * 28 + T, so one leading consonant spans kNCount = 588
// syllables and all 19 span kSCount = 11172.
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28, kNCount = kVCount * kTCount, kSCount = kLCount * kNCount;

// The canonical combining class, 0 for a code point in none of the ranges. The ranges must be
// sorted and must not overlap.
int CombiningClass(char32_t cp)
{
    const ClassRange *end = kClassRanges + kClassRangeCount;
    // Finds the first range that starts after cp, so only the range before it can hold cp.
    const ClassRange *range =
        std::upper_bound(kClassRanges, end, cp, [](char32_t c, const ClassRange &r) { return c < r.first; });
    if (range == kClassRanges || cp > (range - 1)->last)
        return 0;
    return (range - 1)->combiningClass;
}

// Appends the full canonical decomposition of cp to out, or cp itself if it has none.
void Decompose(char32_t cp, std::vector<char32_t> &out)
{
    if (cp >= kSBase && cp < kSBase + kSCount) {
        // U+D55C has index 10588: 10588 / 588 = 18, the remainder 4 / 28 = 0 and 10588 % 28 = 4,
        // giving U+1112, U+1161 and U+11AB.
        const char32_t index = cp - kSBase;
        out.push_back(kLBase + index / kNCount);
        out.push_back(kVBase + index % kNCount / kTCount);
        // A remainder of 0 means the syllable has no trailing consonant.
        if (index % kTCount != 0)
            out.push_back(kTBase + index % kTCount);
        return;
    }
    const Decomposition *end = kDecompositions + kDecompositionCount;
    const Decomposition *found = std::lower_bound(
        kDecompositions, end, cp, [](const Decomposition &d, char32_t c) { return d.composite < c; });
    if (found == end || found->composite != cp) {
        out.push_back(cp);
        return;
    }
    // The table goes one level deep, so the parts are taken apart again: U+1EA4 gives U+00C2 and
    // U+0301, and U+00C2 gives U+0041 and U+0302.
    Decompose(found->first, out);
    if (found->second != 0)
        Decompose(found->second, out);
}

// The pair's composite, or 0 when they do not compose.
char32_t Composite(char32_t first, char32_t second)
{
    if (first >= kLBase && first < kLBase + kLCount && second >= kVBase && second < kVBase + kVCount)
        return kSBase + ((first - kLBase) * kVCount + (second - kVBase)) * kTCount;
    // Only a syllable without a trailing consonant takes one. kTBase itself is excluded, as it
    // stands for "none".
    if (first >= kSBase && first < kSBase + kSCount && (first - kSBase) % kTCount == 0 && second > kTBase &&
        second < kTBase + kTCount)
        return first + (second - kTBase);
    const Composition *end = kCompositions + kCompositionCount;
    const Composition *found = std::lower_bound(kCompositions, end, std::pair{first, second},
                                                [](const Composition &c, const std::pair<char32_t, char32_t> &p) {
                                                    return std::pair{c.first, c.second} < p;
                                                });
    return found != end && found->first == first && found->second == second ? found->composite : 0;
}

// Well-formed UTF-8 only, as checked before.
std::vector<char32_t> CodePoints(std::string_view utf8)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F and 0x07 for lengths 2, 3
        // and 4.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        points.push_back(cp);
        i += length;
    }
    return points;
}

} // namespace

std::string ComposedText(std::string_view utf8)
{
    // ASCII is already NFC. The validity check has to come before CodePoints, which reads
    // continuation bytes without looking for the end of the text.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }) ||
        !IsValidUtf8(utf8))
        return std::string(utf8);
    std::vector<char32_t> points;
    for (const char32_t cp : CodePoints(utf8))
        Decompose(cp, points);
    // Canonical order: each run of marks sorted by class, stably.
    for (std::size_t i = 0; i < points.size();) {
        if (CombiningClass(points[i]) == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < points.size() && CombiningClass(points[end]) != 0)
            ++end;
        // Marks of classes 230, 220 become 220, 230. Marks of equal class must keep their order,
        // since swapping them would change the text's meaning.
        std::stable_sort(points.begin() + static_cast<std::ptrdiff_t>(i), points.begin() + static_cast<std::ptrdiff_t>(end),
                         [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        i = end;
    }
    // A character joins the last starter unless a mark of its class or
    // higher stands between them; lastClass 0: it follows the starter.
    std::vector<char32_t> composed;
    // npos until the first starter is seen, so marks at the very beginning are kept uncombined.
    std::size_t starter = std::string::npos;
    int lastClass = -1;
    for (const char32_t cp : points) {
        const int cls = CombiningClass(cp);
        if (starter != std::string::npos && (lastClass < cls || lastClass == 0)) {
            if (const char32_t composite = Composite(composed[starter], cp)) {
                // The mark is absorbed and lastClass stays, so the next one can join too: "a",
                // U+0323, U+0302 becomes U+1EA1, then U+1EAD.
                composed[starter] = composite;
                continue;
            }
        }
        if (cls == 0) {
            starter = composed.size();
            lastClass = 0;
        } else {
            lastClass = cls;
        }
        composed.push_back(cp);
    }
    std::string out;
    out.reserve(utf8.size());
    for (const char32_t cp : composed)
        AppendUtf8(out, cp);
    return out;
}

} // namespace zensurex
