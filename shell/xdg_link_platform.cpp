#include "xdg_link_platform.h"

#include "desktop_entry.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zensurex {

namespace {

// xdg-mime is a shell script that may ask the desktop; it normally
// answers at once, this only keeps a hung desktop from hanging the click.
constexpr int XdgMimeWaitMs = 10000;

// The desktop file id of the default http handler, e.g. "firefox.desktop".
std::optional<QString> DefaultHttpHandlerId()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"),
                 QStringLiteral("x-scheme-handler/http")});
    if (!query.waitForFinished(XdgMimeWaitMs)) {
        query.kill();
        query.waitForFinished();
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return std::nullopt;
    const QString id =
        QString::fromUtf8(query.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
    if (!id.endsWith(QStringLiteral(".desktop")) || id.contains(u'/'))
        return std::nullopt;
    return id;
}

// The command line of the default http handler, when there is a usable one.
std::optional<QString> DefaultHttpHandlerCommandLine()
{
    const std::optional<QString> id = DefaultHttpHandlerId();
    if (!id)
        return std::nullopt;
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, *id);
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<QString> exec = ReadDesktopEntryExec(path);
    if (!exec)
        return std::nullopt;
    const QString commandLine = CommandLineFromExec(*exec);
    if (commandLine.isEmpty() || StartsWithWrapper(commandLine))
        return std::nullopt;
    return commandLine;
}

} // namespace

std::optional<OsVersion> XdgLinkPlatform::QueryVersion()
{
    return std::nullopt;
}

RegistryValue XdgLinkPlatform::ReadDefaultValue(RegistryRoot root, const QString &key)
{
    const bool httpOpenCommand =
        root == RegistryRoot::ClassesRoot
        && key.compare(QStringLiteral("\\http\\shell\\open\\command"), Qt::CaseInsensitive) == 0;
    if (!httpOpenCommand)
        return {RegistryValue::Kind::Missing, QString()};
    const std::optional<QString> commandLine = DefaultHttpHandlerCommandLine();
    if (!commandLine)
        return {RegistryValue::Kind::Missing, QString()};
    return {RegistryValue::Kind::Text, *commandLine};
}

bool XdgLinkPlatform::OpenWithProgram(const QString &program, const QString &address)
{
    return !program.isEmpty() && QProcess::startDetached(program, {address});
}

bool XdgLinkPlatform::OpenWithDefaultHandler(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

} // namespace zensurex
