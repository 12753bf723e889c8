// Opens web pages in the default browser and new e-mails in the default
// mail program, through a LinkPlatform. Nothing here shows a message:
// a request that fails leaves no trace.
#pragma once

#include "link_platform.h"

#include <QString>

namespace zensurex {

// Result codes of a shell request: above 32 means success. The platform
// does not say why a request failed, so every failure reads the same.
inline constexpr int ShellRequestFailed = 0;
inline constexpr int ShellRequestSucceeded = 33;

// The program a registry command line starts: the text between its
// first two double quotes when it starts with one, else the text before
// its first blank (a blank at the very start does not count).
QString ProgramName(const QString &commandLine);

// 0 Windows 95 ... 9 every NT release after Vista; -1 not recognised,
// also when the query fails or the system is not Windows.
int GetWindowsVersionCode(LinkPlatform &platform);

// Opens the address with the browser named in the registry, or else with
// the default handler. True when one of the requests succeeded.
bool OpenInBrowser(LinkPlatform &platform, const QString &address);

// Starts a new e-mail to the address; returns the request's result code.
int SendMail(LinkPlatform &platform, const QString &address);

// Opens the document with its default handler, or, given parameters,
// starts the document as a program with them as its one argument.
// Returns the request's result code.
int OpenDocument(LinkPlatform &platform, const QString &document, const QString &parameters);

} // namespace zensurex
