// Which default browsers count as missing: those whose command line
// starts with a program that only runs another one.
#include "link_launcher.h"
#include "wrapper_program.h"

#include <gtest/gtest.h>

#include <string>

using namespace zensurex;

namespace {

struct WrapperRow {
    std::string name;
    QString commandLine;  // as the desktop's Exec line gives it
    bool wrapper;
};

class Wrapper : public testing::TestWithParam<WrapperRow> {};

// Chains the cut and the recognition, so a change in either can fail a row: the quoted
// "/usr/bin/env" must lose its quotes before it can be recognised as env.
TEST_P(Wrapper, IsRecognisedByTheProgramTheLauncherWouldStart)
{
    EXPECT_EQ(IsWrapperProgram(ProgramName(GetParam().commandLine)), GetParam().wrapper);
}

// The program's whole file name decides, not its beginning or its folders: envoy-browser merely
// starts like env, and /opt/sh/web merely lies in a folder called sh, so neither is a wrapper. Env
// counts with or without a path, and the browser named after it, as in "env ... /snap/bin/firefox
// %u", does not change that.
INSTANTIATE_TEST_SUITE_P(CommandLines, Wrapper, testing::Values(
    WrapperRow{"Browser", "firefox %u", false},
    WrapperRow{"BrowserPath", "/usr/bin/chromium %U", false},
    WrapperRow{"QuotedPathWithBlank", R"("/opt/My Browser/web" %U)", false},
    WrapperRow{"NameStartingLikeAWrapper", "/usr/bin/envoy-browser %u", false},
    WrapperRow{"WrapperAsFolder", "/opt/sh/web %u", false},
    WrapperRow{"Env", "env BAMF_DESKTOP_FILE_HINT=x /snap/bin/firefox %u", true},
    WrapperRow{"EnvWithPath", "/usr/bin/env MOZ_X=1 firefox %u", true},
    WrapperRow{"QuotedEnv", R"("/usr/bin/env" firefox %u)", true},
    WrapperRow{"Flatpak", "/usr/bin/flatpak run --branch=stable org.mozilla.firefox @@u %u @@", true},
    WrapperRow{"Snap", "snap run firefox %U", true},
    WrapperRow{"Sh", R"(sh -c 'firefox "$1"' x %u)", true},
    WrapperRow{"Bash", "/bin/bash -c firefox", true},
    WrapperRow{"Dash", "dash /opt/web/start %u", true}),
    [](const testing::TestParamInfo<WrapperRow> &info) { return info.param.name; });

} // namespace
