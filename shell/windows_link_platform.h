// The link platform of Windows. The default browser is the start-menu
// internet client the current user has chosen (the default value of
// HKEY_CURRENT_USER\Software\Clients\StartmenuInternet): Qt 6 runs on
// Windows 10 and later only, where that is the key the browser lookup
// reads. Programs and addresses go to the shell's execute operation.
#pragma once

#include "link_platform.h"

namespace zensurex {

class WindowsLinkPlatform final : public LinkPlatform {
public:
    std::optional<QString> DefaultBrowserCommand() override;
    bool StartProgram(const QString &program, const QString &address) override;
    bool OpenWithDefaultHandler(const QString &address) override;
};

} // namespace zensurex
