// The desktop services the link launcher needs, and nothing more: the
// default browser's command line and the two ways of opening an address.
// xdg_link_platform.h implements them for a Linux desktop,
// windows_link_platform.h for Windows; the build picks the system's. The
// tests record them.
#pragma once

#include <QString>

#include <optional>

namespace zensurex {

class LinkPlatform {
public:
    virtual ~LinkPlatform() = default;

    // The command line that opens http addresses, as the desktop's default
    // browser names it; nullopt when there is no usable one, never an
    // empty text.
    virtual std::optional<QString> DefaultBrowserCommand() = 0;
    // Starts the program with the address as its one argument.
    virtual bool StartProgram(const QString &program, const QString &address) = 0;
    // Hands a web or "mailto:" address to the system's default handler.
    virtual bool OpenWithDefaultHandler(const QString &address) = 0;
};

// The layer of the system the program runs on, defined beside its class.
LinkPlatform &SystemLinkPlatform();

} // namespace zensurex
