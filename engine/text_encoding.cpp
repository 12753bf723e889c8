/*
 * Tells UTF-8 from Windows-1252 and turns the latter into the former. Both the validity check and
 * the replacement of broken bytes walk the text with SequenceLength, which judges one character at
 * a time, so they agree on what is well-formed. FileTextAsUtf8 makes the choice for a whole file,
 * and AppendUtf8 does the encoding for the conversion. The functions share no state.
 */
#include "text_encoding.h"

#include <array>

namespace zensurex {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Code points of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> Windows1252Block{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};


// The length of the well-formed character at i, 0 when none starts there.
std::size_t SequenceLength(std::string_view bytes, std::size_t i)
{
    // The index must lie inside the text; both callers check that in their loops.
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    // The second byte's range excludes overlong forms, surrogates and
    // code points past U+10FFFF (RFC 3629).
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // 0xE0 0x9F 0xBF would be U+07FF, which fits into two bytes, and 0xED 0xA0 0x80 would be
        // the surrogate U+D800.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Below 0x90 the result would stay under U+10000 and fit into three bytes; 0xF4 0x90 would
        // begin at U+110000.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A character cut off by the end of the text is not well-formed. This must come before the
    // reads past the lead byte.
    if (bytes.size() - i < length)
        return 0;
    const unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
        if (next < 0x80 || next > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string WithReplacementCharacters(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            text += ReplacementCharacter;
            // One byte on, not a whole sequence, so that a good character right after is not
            // swallowed: 0xE2 0x82 "A" gives two replacement characters and the "A".
            ++i;
            continue;
        }
        text += bytes.substr(i, length);
        i += length;
    }
    return text;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string text;
    // An estimate, not a limit: 0x80 becomes the euro sign with three bytes, and the string grows
    // when needed.
    text.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        // char may be signed, and 0xE4 would then be negative and miss both the comparison and the
        // code point.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            AppendUtf8(text, Windows1252Block[byte - 0x80]);
        else
            AppendUtf8(text, byte);
    }
    return text;
}

std::string FileTextAsUtf8(std::string_view bytes)
{
    // A BOM says UTF-8 even when bytes after it are broken.
    if (bytes.starts_with(ByteOrderMark) || IsValidUtf8(bytes))
        return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

void AppendUtf8(std::string &out, char32_t codePoint)
{
    // The bounds are what 7, 11 and 16 bits can hold. U+20AC takes the three-byte branch: 0xE0 |
    // 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace zensurex
