// Runs one copy command on the system clipboard and keeps the data offered
// until terminated, for the test that reads the X clipboard with xclip.
// Usage: copy_probe text|picture. Prints "ready" once the data is there.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QTableWidget>

#include "copy_commands.h"
#include "output_platform.h"

using namespace zensurex;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool text = argc == 2 && std::strcmp(argv[1], "text") == 0;
    const bool picture = argc == 2 && std::strcmp(argv[1], "picture") == 0;
    if (!text && !picture) {
        std::fprintf(stderr, "usage: copy_probe text|picture\n");
        return 2;
    }

    QTableWidget table(3, 4);
    table.setHorizontalHeaderLabels({"Note", "Von", "Bis", "Anmerkungen"});
    table.resize(440, 170);
    const auto clipboard = OpenSystemClipboard();
    if (text)
        CopyReportText({"", "  Notenkalkulation mit Note 4+  bei 50%...", "", "  1+      57,5 -   60,0",
                        QStringLiteral("  Prüfung")},
                       *clipboard);
    else
        CopyWidgetPicture(table, *clipboard);
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
