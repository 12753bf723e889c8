/*
 * Splits text into lines and trims or collapses its white space, Unicode's wide spaces included.
 * SpaceLength recognises one space at either end of a text, and trimming and collapsing call it
 * repeatedly. Lines and trimmed text are views into the caller's text, which must outlive them;
 * the collapsed text is a new string.
 */
#include "text_lines.h"

#include <array>

namespace zensurex {
namespace {

// U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
constexpr std::array<std::string_view, 19> WideSpaces{
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

bool IsAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The length of the white space the text starts (or ends) with, 0 when none.
std::size_t SpaceLength(std::string_view text, bool atEnd)
{
    // The text must not be empty; the callers' loops see to that.
    const char edge = atEnd ? text.back() : text.front();
    if (IsAsciiSpace(edge))
        return 1;
    // The wide spaces all start and end with bytes past ASCII.
    if (static_cast<unsigned char>(edge) < 0x80)
        return 0;
    for (const std::string_view space : WideSpaces) {
        if (atEnd ? text.ends_with(space) : text.starts_with(space))
            return space.size();
    }
    return 0;
}

} // namespace

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A "\r" goes only together with its "\n": "a\r\nb\r" gives "a" and "b\r".
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        // At npos, end + 1 would wrap to 0 and the loop would never finish. A final "\n" adds no
        // empty line after it.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::string_view TrimWhitespace(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t space = SpaceLength(text, false);
        if (space == 0)
            break;
        text.remove_prefix(space);
    }
    while (!text.empty()) {
        const std::size_t space = SpaceLength(text, true);
        if (space == 0)
            break;
        text.remove_suffix(space);
    }
    return text;
}

std::string CollapseWhitespace(std::string_view text)
{
    text = TrimWhitespace(text);
    std::string collapsed;
    collapsed.reserve(text.size());
    while (!text.empty()) {
        const std::size_t space = SpaceLength(text, false);
        if (space == 0) {
            // Copying single bytes is sound in UTF-8, as no wide space begins with a continuation
            // byte.
            collapsed += text.front();
            text.remove_prefix(1);
            continue;
        }
        // A run gives one space however it is mixed: "a \t b" becomes "a b".
        if (!collapsed.ends_with(' '))
            collapsed += ' ';
        text.remove_prefix(space);
    }
    return collapsed;
}

} // namespace zensurex
