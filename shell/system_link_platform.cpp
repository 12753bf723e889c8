/*
 * Gives every caller the same XDG platform, built at the first call.
 */
#include "link_platform.h"

#include "xdg_link_platform.h"

namespace zensurex {

LinkPlatform &SystemLinkPlatform()
{
    static XdgLinkPlatform platform;
    return platform;
}

} // namespace zensurex
