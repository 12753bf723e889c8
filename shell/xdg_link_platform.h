// The link platform of a Linux desktop. It is not Windows, so the launcher
// asks for the http open command; that is answered in-process by GIO
// (loaded at the first request) from the desktop's default http handler
// (mimeapps.list and its desktop entry, by the XDG rules). Programs are started directly, never through
// a shell; the default handler is reached through QDesktopServices
// (xdg-open), which needs a QGuiApplication on a platform that offers it
// (xcb, not offscreen).
#pragma once

#include "link_platform.h"

namespace zensurex {

class XdgLinkPlatform final : public LinkPlatform {
public:
    std::optional<OsVersion> QueryVersion() override;
    RegistryValue ReadDefaultValue(RegistryRoot root, const QString &key) override;
    bool OpenWithProgram(const QString &program, const QString &address) override;
    bool OpenWithDefaultHandler(const QString &address) override;
};

} // namespace zensurex
