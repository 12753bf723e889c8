// Prints a result table through the program's own print path, on the
// system's default queue, for the test with a real print daemon.
// Usage: print_probe <print size>. On success prints the confirmation and
// the printer's "dpi X Y offset X Y"; on an error its text, exit status 1.
// print_probe caps prints only the printer's line, and nothing goes out;
// print_probe slips prints three result slips, two to a page.
#include <charconv>
#include <cstdio>
#include <string>

#include <QApplication>

#include "engine_error.h"
#include "memory_grid.h"
#include "output_platform.h"
#include "print_command.h"
#include "result_slips.h"

using namespace zensurex;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::string arg = argc == 2 ? argv[1] : "";
    double size = 0;
    if (arg != "caps" && arg != "slips"
        && std::from_chars(arg.data(), arg.data() + arg.size(), size).ec != std::errc()) {
        std::fprintf(stderr, "usage: print_probe <print size>|caps|slips\n");
        return 2;
    }

    MemoryGrid table(18);
    table.rows[1] = QStringList{"1+ ", "  57,5", "  60,0", ""};
    table.rows[17] = QStringList{"6  ", "   0,0", "   4,0", ""};
    const auto printer = OpenDefaultPrinter();
    try {
        const auto confirm = [](const std::string &text) { std::printf("%s\n", text.c_str()); };
        if (arg == "slips") {
            SlipSheet sheet{QStringLiteral("Klassenarbeit"), {}, {}};
            for (const char *name : {"Anna", "Ben", "Cem"})
                sheet.slips.push_back({QString::fromUtf8(name), {}, QStringLiteral("7"), QStringLiteral("10"),
                                       QStringLiteral("3"), QStringLiteral("70")});
            PrintResultSlips(sheet, {SlipsPerPage::Two, false}, *printer, confirm);
        } else if (arg != "caps") {
            PrintResultTable(table, size, *printer, confirm);
        }
        if (arg == "caps" || size > 0) {
            const DeviceCaps caps = printer->Caps();
            std::printf("dpi %d %d offset %d %d\n", caps.dpiX, caps.dpiY, caps.offsetX, caps.offsetY);
        }
    } catch (const EngineError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
