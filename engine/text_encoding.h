// The encoding of files from other programs: UTF-8 as we write it, or the
// Windows-1252 of Excel's plain CSV export on a German Windows.
#pragma once

#include <string>
#include <string_view>

namespace zensurex {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Each byte of what is not well-formed as U+FFFD, as Qt decodes it: a
// file with a byte order mark keeps its broken bytes as such.
std::string WithReplacementCharacters(std::string_view bytes);

// Every byte as Windows reads it in code page 1252; the five bytes the code
// page leaves undefined become the C1 controls of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

// A file's text as UTF-8: unchanged when it starts with a UTF-8 byte order
// mark or is valid UTF-8, otherwise read as Windows-1252.
std::string FileTextAsUtf8(std::string_view bytes);

// A code point up to U+10FFFF, not a surrogate, in UTF-8.
void AppendUtf8(std::string &out, char32_t codePoint);

// The text after a leading UTF-8 byte order mark, or all of it.
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace zensurex
