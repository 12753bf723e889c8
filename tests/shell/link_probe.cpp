// Makes one request of the desktop link layer in a process of its own:
// GIO reads the XDG folders once per process, so each test case starts
// one with the folders it set up.
//   link_probe browser          prints the default browser's command line;
//                               exits 1 without printing when there is none
//   link_probe browse ADDRESS   exits 0 when OpenInBrowser succeeded
//   link_probe mail ADDRESS     exits 0 when SendMail succeeded
#include "link_launcher.h"
#include "xdg_link_platform.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

using namespace zensurex;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);  // QDesktopServices needs it
    const QStringList arguments = QGuiApplication::arguments();
    const QString request = arguments.value(1);
    XdgLinkPlatform layer;
    if (request == QStringLiteral("browser") && arguments.size() == 2) {
        const std::optional<QString> command = layer.DefaultBrowserCommand();
        if (!command)
            return 1;
        std::printf("%s\n", command->toUtf8().constData());
        return 0;
    }
    if (request == QStringLiteral("browse") && arguments.size() == 3)
        return OpenInBrowser(layer, arguments[2]) ? 0 : 1;
    if (request == QStringLiteral("mail") && arguments.size() == 3)
        return SendMail(layer, arguments[2]) ? 0 : 1;
    std::fprintf(stderr, "usage: link_probe browser | browse ADDRESS | mail ADDRESS\n");
    return 2;
}
