#include "xdg_link_platform.h"

#include "link_launcher.h"
#include "wrapper_program.h"

#include <QDesktopServices>
#include <QLibrary>
#include <QProcess>
#include <QUrl>

// GIO names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace zensurex {

namespace {

// GIO is loaded at the first web link, not at start: nothing else needs
// it, and its libraries would cost every start time and memory.
struct Gio {
    decltype(&g_app_info_get_default_for_uri_scheme) defaultForUriScheme = nullptr;
    decltype(&g_app_info_get_commandline) commandLine = nullptr;
    decltype(&g_object_unref) unref = nullptr;   // found through GIO's own GObject
};

const Gio *LoadedGio()
{
    static const std::optional<Gio> gio = []() -> std::optional<Gio> {
        QLibrary library(QStringLiteral("gio-2.0"), 0);   // stays loaded
        Gio functions;
        functions.defaultForUriScheme = reinterpret_cast<decltype(functions.defaultForUriScheme)>(
            library.resolve("g_app_info_get_default_for_uri_scheme"));
        functions.commandLine =
            reinterpret_cast<decltype(functions.commandLine)>(library.resolve("g_app_info_get_commandline"));
        functions.unref = reinterpret_cast<decltype(functions.unref)>(library.resolve("g_object_unref"));
        if (!functions.defaultForUriScheme || !functions.commandLine || !functions.unref)
            return std::nullopt;
        return functions;
    }();
    return gio ? &*gio : nullptr;
}

} // namespace

// The Exec line of the default http handler as GIO reads it (string
// escapes undone, field codes such as %u kept: only the program is used).
// A wrapper such as env or flatpak counts as no browser. GIO keeps the
// desktop's entries in memory and watches their folders, so a click costs
// no file access once the first one has read them.
std::optional<QString> XdgLinkPlatform::DefaultBrowserCommand()
{
    const Gio *gio = LoadedGio();
    if (!gio)
        return std::nullopt;
    GAppInfo *handler = gio->defaultForUriScheme("http");
    if (!handler)
        return std::nullopt;
    const char *exec = gio->commandLine(handler);
    const QString commandLine = exec ? QString::fromUtf8(exec).trimmed() : QString();
    gio->unref(handler);
    if (commandLine.isEmpty() || IsWrapperProgram(ProgramName(commandLine)))
        return std::nullopt;
    return commandLine;
}

bool XdgLinkPlatform::StartProgram(const QString &program, const QString &address)
{
    return !program.isEmpty() && QProcess::startDetached(program, {address});
}

bool XdgLinkPlatform::OpenWithDefaultHandler(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

LinkPlatform &SystemLinkPlatform()
{
    static XdgLinkPlatform platform;
    return platform;
}

} // namespace zensurex
