// The engine's UTF-8 texts as the window's QStrings.
#pragma once

#include <QString>

#include <string_view>

namespace zensurex {

// UTF-8 as a QString, every U+FEFF kept: QString::fromUtf8 and
// fromStdString drop a leading one, and a name may begin with it.
QString QStringOfUtf8(std::string_view utf8);

} // namespace zensurex
