// Opens web pages in the default browser and new e-mails in the default
// mail program, through a LinkPlatform. Nothing here shows a message:
// a request that fails leaves no trace.
#pragma once

#include "link_platform.h"

#include <QString>

namespace zensurex {

// The program a browser's command line starts: the text between its
// first two double quotes when it starts with one, else the text before
// its first blank (a blank at the very start does not count).
QString ProgramName(const QString &commandLine);

// Starts the default browser with the address, or, when there is none or
// it does not start, hands the address to the default handler. True when
// one of the two succeeded.
bool OpenInBrowser(LinkPlatform &platform, const QString &address);

// Hands a new e-mail to the address to the default handler; true when
// that succeeded. A browser is never asked.
bool SendMail(LinkPlatform &platform, const QString &address);

} // namespace zensurex
