// Unicode's canonical composition (NFC) of UTF-8 text, so that a name typed
// with a combining mark ("Mu\u0308ller") is the name typed precomposed.
#pragma once

#include <string>
#include <string_view>

namespace zensurex {

// The text in NFC; text that is no well-formed UTF-8 stays as it is.
std::string ComposedText(std::string_view utf8);

} // namespace zensurex
