// How long a link command keeps the window waiting: the look-up of the
// default browser (GIO, in-process) and the detached start of the browser
// or of xdg-open. Run by scripts/bench, which provides a private X display
// and a desktop whose links are recorded.
#include "link_commands.h"
#include "xdg_link_platform.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace zensurex {
namespace {

// A web link: the browser is found and started with the address.
void WebsiteLink(benchmark::State &state)
{
    for (auto _ : state)
        OpenWebsite(SystemLinkPlatform());
}

// An e-mail link: xdg-open is started with the "mailto:" address.
void EmailLink(benchmark::State &state)
{
    for (auto _ : state)
        WriteEmail(SystemLinkPlatform());
}

// The browser look-up alone, the part of a web link that waits.
void BrowserLookup(benchmark::State &state)
{
    XdgLinkPlatform platform;
    for (auto _ : state) {
        if (!platform.DefaultBrowserCommand())
            state.SkipWithError("no default browser found");
    }
}

BENCHMARK(WebsiteLink)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(EmailLink)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BrowserLookup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace
} // namespace zensurex

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);   // xdg-open is reached through Qt's desktop services
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
