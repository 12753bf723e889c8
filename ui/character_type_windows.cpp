#include "character_type.h"

namespace zensurex {

// Windows takes window titles as UTF-16 from Qt: the C library's
// character type plays no part in them.
void UseUtf8CharacterType() {}

} // namespace zensurex
