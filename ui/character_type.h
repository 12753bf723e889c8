// The C library's character type, which Xlib reads when it hands a window
// title to the window manager: Qt gives Xlib every title as UTF-8 bytes, so
// a "C" or Latin-1 character type mangles "Über Zensurex".
#pragma once

namespace zensurex {

// Switches the process's character type to C.UTF-8 unless it already is a
// UTF-8 one, as in a session without a locale (a cron job, a remote shell,
// a minimal desktop). Numbers, dates and messages keep what the user's
// locale chose. Call after the application object exists: it applies the
// environment's locale to the C library.
void UseUtf8CharacterType();

} // namespace zensurex
