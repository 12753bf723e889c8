#include "link_launcher.h"

namespace zensurex {

namespace {

struct BrowserKey {
    RegistryRoot root;
    QString key;
};

// Vista and later name the browser per user, XP per machine; everything
// else only knows the http open command.
BrowserKey BrowserKeyFor(int versionCode)
{
    const QString startMenuClient = QStringLiteral("\\Software\\Clients\\StartmenuInternet");
    if (versionCode == 8 || versionCode == 9)
        return {RegistryRoot::CurrentUser, startMenuClient};
    if (versionCode == 6)
        return {RegistryRoot::LocalMachine, startMenuClient};
    return {RegistryRoot::ClassesRoot, QStringLiteral("\\http\\shell\\open\\command")};
}

int ResultCode(bool succeeded)
{
    return succeeded ? ShellRequestSucceeded : ShellRequestFailed;
}

} // namespace

QString ProgramName(const QString &commandLine)
{
    if (commandLine.startsWith(u'"')) {
        const qsizetype closing = commandLine.indexOf(u'"', 1);
        return closing < 0 ? QString() : commandLine.mid(1, closing - 1);
    }
    if (commandLine.indexOf(u' ', 1) > 0)
        return commandLine.left(commandLine.indexOf(u' '));
    return commandLine;
}

int GetWindowsVersionCode(LinkPlatform &platform)
{
    const std::optional<OsVersion> version = platform.QueryVersion();
    if (!version)
        return -1;
    const int major = version->major;
    const int minor = version->minor;
    if (version->platformId == 1) {
        if (major == 4 && minor == 0)
            return 0;
        if (major == 4 && minor == 10) {
            const bool secondEdition =
                version->servicePack.size() >= 2 && version->servicePack[1] == u'A';
            return secondEdition ? 2 : 1;
        }
        if (major == 4 && minor == 90)
            return 3;
        return -1;
    }
    if (version->platformId == 2) {
        if (major <= 4)
            return 4;
        if (major == 5 && minor == 0)
            return 5;
        if (major == 5 && minor == 1)
            return 6;
        if (major == 5 && minor == 2)
            return 7;
        if (major == 6 && minor == 0)
            return 8;
        return 9;
    }
    return -1;
}

bool OpenInBrowser(LinkPlatform &platform, const QString &address)
{
    const BrowserKey where = BrowserKeyFor(GetWindowsVersionCode(platform));
    const RegistryValue browser = platform.ReadDefaultValue(where.root, where.key);
    if (browser.kind == RegistryValue::Kind::Text && !browser.text.isEmpty()
        && platform.OpenWithProgram(ProgramName(browser.text), address))
        return true;
    return platform.OpenWithDefaultHandler(address);
}

int SendMail(LinkPlatform &platform, const QString &address)
{
    return OpenDocument(platform, QStringLiteral("mailto:") + address, QString());
}

int OpenDocument(LinkPlatform &platform, const QString &document, const QString &parameters)
{
    if (parameters.isEmpty())
        return ResultCode(platform.OpenWithDefaultHandler(document));
    return ResultCode(platform.OpenWithProgram(document, parameters));
}

} // namespace zensurex
