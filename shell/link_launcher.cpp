/*
 * Cuts the program out of the browser's command line and starts it with the address alone; other
 * arguments of that line are dropped.
 */
#include "link_launcher.h"

namespace zensurex {

QString ProgramName(const QString &commandLine)
{
    if (commandLine.startsWith(u'"')) {
        const qsizetype closing = commandLine.indexOf(u'"', 1);
        // Without a closing quote the name is empty, which the platforms' StartProgram refuses, so
        // OpenInBrowser goes on to the default handler.
        return closing < 0 ? QString() : commandLine.mid(1, closing - 1);
    }
    if (commandLine.indexOf(u' ', 1) > 0)
        return commandLine.left(commandLine.indexOf(u' '));
    return commandLine;
}

bool OpenInBrowser(LinkPlatform &platform, const QString &address)
{
    const std::optional<QString> browser = platform.DefaultBrowserCommand();
    if (browser && platform.StartProgram(ProgramName(*browser), address))
        return true;
    return platform.OpenWithDefaultHandler(address);
}

bool SendMail(LinkPlatform &platform, const QString &address)
{
    return platform.OpenWithDefaultHandler(QStringLiteral("mailto:") + address);
}

} // namespace zensurex
