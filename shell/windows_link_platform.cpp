#include "windows_link_platform.h"

#include "registry_text.h"

#include <windows.h>
#include <shellapi.h>

namespace zensurex {

namespace {

// The shell's answer to one request: above 32 it was handed on.
bool Execute(const wchar_t *verb, const QString &file, const QString &parameters)
{
    const std::wstring fileText = file.toStdWString();
    const std::wstring parameterText = parameters.toStdWString();
    const HINSTANCE result = ShellExecuteW(nullptr, verb, fileText.c_str(),
                                           parameters.isEmpty() ? nullptr : parameterText.c_str(), nullptr, SW_SHOW);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

} // namespace

std::optional<QString> WindowsLinkPlatform::DefaultBrowserCommand()
{
    const std::optional<QString> client =
        ReadRegistryText(HKEY_CURRENT_USER, L"Software\\Clients\\StartmenuInternet", std::wstring());
    if (!client || client->isEmpty())
        return std::nullopt;
    return client;
}

bool WindowsLinkPlatform::StartProgram(const QString &program, const QString &address)
{
    return !program.isEmpty() && Execute(L"open", program, address);
}

// The default verb of the address's scheme, "open" for http and mailto.
bool WindowsLinkPlatform::OpenWithDefaultHandler(const QString &address)
{
    return Execute(nullptr, address, QString());
}

LinkPlatform &SystemLinkPlatform()
{
    static WindowsLinkPlatform platform;
    return platform;
}

} // namespace zensurex
