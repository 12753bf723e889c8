// The link platform of a Linux desktop. The default browser is the
// desktop's default http handler (mimeapps.list and its desktop entry, by
// the XDG rules), answered in-process by GIO, which is loaded at the first
// request. Programs are started directly, never through a shell; the
// default handler is reached through QDesktopServices (xdg-open), which
// needs a QGuiApplication on a platform that offers it (xcb, not
// offscreen).
#pragma once

#include "link_platform.h"

namespace zensurex {

class XdgLinkPlatform final : public LinkPlatform {
public:
    std::optional<QString> DefaultBrowserCommand() override;
    bool StartProgram(const QString &program, const QString &address) override;
    bool OpenWithDefaultHandler(const QString &address) override;
};

} // namespace zensurex
