// Programs that only run another one: env, flatpak, snap, a shell. A
// default browser whose command line starts with one counts as missing,
// since started with the address as its one argument it would open
// nothing.
#pragma once

#include <QString>

namespace zensurex {

// The program is a path or a bare name; only its last part counts.
bool IsWrapperProgram(const QString &program);

} // namespace zensurex
