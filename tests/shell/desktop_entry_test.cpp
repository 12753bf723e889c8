/*
 * Checks the two steps from a .desktop file to a browser's command line. ReadDesktopEntryExec
 * takes the raw Exec value from the file's main group, and CommandLineFromExec strips the field
 * codes from such a value and resolves its escapes. StartsWithWrapper then judges the finished
 * command line, not the raw value. The steps are tested apart from each other, so the expected
 * values of the file rows still contain their %u.
 */
#include "desktop_entry.h"
#include "qstring_print.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace zensurex;

namespace {

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, which is why the rows are called "SingleUrl" and not "single url".
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row> &info)
{
    return info.param.name;
}

// What the desktop layer does with an Exec value: the command line it
// would answer, and whether that starts with a wrapper (then it answers
// nothing).
struct ExecRow {
    std::string name;
    QString exec;
    QString commandLine;
    bool wrapper;
};

class Exec : public testing::TestWithParam<ExecRow> {};

TEST_P(Exec, BecomesACommandLine)
{
    const QString commandLine = CommandLineFromExec(GetParam().exec);
    EXPECT_EQ(commandLine, GetParam().commandLine);
    EXPECT_EQ(StartsWithWrapper(commandLine), GetParam().wrapper);
}

// Field codes vanish together with blanks left at the end, but blanks inside stay: "--new-window
// %u --private" keeps two in a row. "%%" becomes "%", "\s" a blank and a double backslash a single
// one, while the unknown "\q" is kept. A wrapper is recognised by the file name of the first word,
// quoted or not: "/bin/bash" is one, "/opt/sh/web" and "envoy-browser" are not.
INSTANTIATE_TEST_SUITE_P(Values, Exec, testing::Values(
    ExecRow{"SingleUrl", "firefox %u", "firefox", false},
    ExecRow{"UrlList", "/usr/bin/chromium %U", "/usr/bin/chromium", false},
    ExecRow{"FileAndIcon", "browser --name %c %i %f", "browser --name", false},
    ExecRow{"ArgumentsKept", "/opt/web/web --new-window %u --private",
            "/opt/web/web --new-window  --private", false},
    ExecRow{"QuotedPathWithBlank", R"("/opt/My Browser/web" %U)", R"("/opt/My Browser/web")", false},
    ExecRow{"EscapedPercent", "web --pct=100%% %u", "web --pct=100%", false},
    ExecRow{"EscapedBlank", R"(/opt/My\sBrowser/web %u)", "/opt/My Browser/web", false},
    ExecRow{"EscapedBackslash", R"(web --dir=C:\\x %u)", R"(web --dir=C:\x)", false},
    ExecRow{"UnknownEscapeKept", R"(web \q)", R"(web \q)", false},
    ExecRow{"OnlyFieldCode", "%u", "", false},
    ExecRow{"NameStartingLikeAWrapper", "/usr/bin/envoy-browser %u", "/usr/bin/envoy-browser", false},
    ExecRow{"WrapperAsFolder", "/opt/sh/web %u", "/opt/sh/web", false},
    ExecRow{"Env", "env BAMF_DESKTOP_FILE_HINT=x /snap/bin/firefox %u",
            "env BAMF_DESKTOP_FILE_HINT=x /snap/bin/firefox", true},
    ExecRow{"EnvWithPath", "/usr/bin/env MOZ_X=1 firefox %u", "/usr/bin/env MOZ_X=1 firefox", true},
    ExecRow{"QuotedEnv", R"("/usr/bin/env" firefox %u)", R"("/usr/bin/env" firefox)", true},
    ExecRow{"Flatpak", "/usr/bin/flatpak run --branch=stable org.mozilla.firefox @@u %u @@",
            "/usr/bin/flatpak run --branch=stable org.mozilla.firefox @@u  @@", true},
    ExecRow{"Snap", "snap run firefox %U", "snap run firefox", true},
    ExecRow{"Sh", R"(sh -c 'firefox "$1"' x %u)", R"(sh -c 'firefox "$1"' x)", true},
    ExecRow{"Bash", "/bin/bash -c firefox", "/bin/bash -c firefox", true},
    ExecRow{"Dash", "dash /opt/web/start %u", "dash /opt/web/start", true}), RowName<ExecRow>);

struct EntryRow {
    std::string name;
    QByteArray content;
    // No value means that the main group has no Exec line.
    std::optional<QString> exec;
};

class DesktopEntry : public testing::TestWithParam<EntryRow> {};

TEST_P(DesktopEntry, YieldsTheExecOfTheMainGroup)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("web.desktop"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    // Has to come before the read, which opens the path anew and would miss text still in the
    // buffer.
    file.close();
    EXPECT_EQ(ReadDesktopEntryExec(path), GetParam().exec);
}

// Only [Desktop Entry] counts, whether an action group stands before or after it; an Exec found
// only in the action group gives no value. Blanks around the equals sign and at the end are
// dropped, and TryExec is not taken for Exec. The bytes c3 b6 are "ö" in UTF-8.
INSTANTIATE_TEST_SUITE_P(Files, DesktopEntry, testing::Values(
    EntryRow{"Plain", "[Desktop Entry]\nType=Application\nExec=web %u\n", "web %u"},
    EntryRow{"BlanksAroundEquals", "[Desktop Entry]\nExec = web %u \n", "web %u"},
    EntryRow{"ActionGroupFirst",
             "[Desktop Action new]\nExec=web --new %u\n\n[Desktop Entry]\nExec=web %u\n",
             "web %u"},
    EntryRow{"ActionGroupAfter",
             "[Desktop Entry]\nName=Web\n[Desktop Action new]\nExec=web --new %u\n", std::nullopt},
    EntryRow{"CommentedOut", "[Desktop Entry]\n#Exec=old %u\nExec=web %u\n", "web %u"},
    EntryRow{"SimilarKey", "[Desktop Entry]\nTryExec=web\nExec=web %u\n", "web %u"},
    EntryRow{"NoExec", "[Desktop Entry]\nName=Web\n", std::nullopt},
    EntryRow{"Utf8Path", "[Desktop Entry]\nExec=/opt/Br\xc3\xb6wser/web %u\n",
             QStringLiteral(u"/opt/Br\u00f6wser/web %u")}), RowName<EntryRow>);

// A missing file gives the same answer as one without an Exec line, so callers cannot tell the two
// apart.
TEST(DesktopEntry, MissingFileHasNoExec)
{
    EXPECT_EQ(ReadDesktopEntryExec(QStringLiteral("/nonexistent/web.desktop")), std::nullopt);
}

} // namespace
