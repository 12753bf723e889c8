// Makes one request of the desktop link layer in a process of its own:
// GIO reads the XDG folders once per process, so each test case starts
// one with the folders it set up.
//   link_probe read ROOT KEY    prints the value's kind and text on two lines
//                               (ROOT: classes, user or machine)
//   link_probe browse ADDRESS   exits 0 when OpenInBrowser succeeded
//   link_probe mail ADDRESS     exits 0 when SendMail succeeded
#include "link_launcher.h"
#include "xdg_link_platform.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

using namespace zensurex;

namespace {

const char *KindName(RegistryValue::Kind kind)
{
    switch (kind) {
    case RegistryValue::Kind::Text: return "Text";
    case RegistryValue::Kind::Missing: return "Missing";
    case RegistryValue::Kind::NotText: return "NotText";
    }
    return "?";
}

RegistryRoot Root(const QString &name)
{
    if (name == QStringLiteral("user"))
        return RegistryRoot::CurrentUser;
    if (name == QStringLiteral("machine"))
        return RegistryRoot::LocalMachine;
    return RegistryRoot::ClassesRoot;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);  // QDesktopServices needs it
    const QStringList arguments = QGuiApplication::arguments();
    const QString request = arguments.value(1);
    XdgLinkPlatform layer;
    if (request == QStringLiteral("read") && arguments.size() == 4) {
        const RegistryValue value = layer.ReadDefaultValue(Root(arguments[2]), arguments[3]);
        std::printf("%s\n%s\n", KindName(value.kind), value.text.toUtf8().constData());
        return 0;
    }
    if (request == QStringLiteral("browse") && arguments.size() == 3)
        return OpenInBrowser(layer, arguments[2]) ? 0 : 1;
    if (request == QStringLiteral("mail") && arguments.size() == 3)
        return SendMail(layer, arguments[2]) > 32 ? 0 : 1;
    std::fprintf(stderr, "usage: link_probe read ROOT KEY | browse ADDRESS | mail ADDRESS\n");
    return 2;
}
