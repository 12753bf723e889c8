#include "character_type.h"

#include <clocale>
#include <langinfo.h>
#include <strings.h>

namespace zensurex {

void UseUtf8CharacterType()
{
    const char *codeset = nl_langinfo(CODESET);
    if (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0)
        return;
    // Part of every glibc since 2.35; where it is missing the titles stay as they are.
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace zensurex
