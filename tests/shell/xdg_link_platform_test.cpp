// Runs the desktop link layer for real: a private X server, temporary XDG
// folders whose mimeapps.list names a recording browser as the default
// http handler, and a recording xdg-open first on the PATH. GIO reads the
// XDG folders once per process, so every request runs in a probe process
// (link_probe.cpp) started with the folders of its test.
#include "qstring_print.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

// The recorder and the default-browser set-up, shared with the end-to-end
// test of the program's links.
QString TestScript(const char *name)
{
    return QStringLiteral(LINK_TEST_SCRIPTS "/") + QString::fromUtf8(name);
}

// What stays for the whole run: the recorders and the X server.
class TestDesktop {
public:
    bool Start()
    {
        if (!root_.isValid() || !QDir(root_.path()).mkpath(QStringLiteral("calls"))
            || !QDir(root_.path()).mkpath(QStringLiteral("runtime"))
            || !QFile::setPermissions(Path("runtime"), QFileDevice::ReadOwner
                                                           | QFileDevice::WriteOwner
                                                           | QFileDevice::ExeOwner))
            return false;
        if (!CopyRecorder(Path("bin/xdg-open")) || !CopyRecorder(Path("bin/web-recorder"))
            || !CopyRecorder(Path("My Browser/web-recorder"))
            || !WriteScript(Path("bin/broken-browser"), "#!/nonexistent/interpreter\n"))
            return false;
        for (const char *name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP",
                                 "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                                 "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
                                 "XDG_MENU_PREFIX"})
            qunsetenv(name);
        qputenv("PATH", (Path("bin") + u':').toLocal8Bit() + qgetenv("PATH"));
        qputenv("XDG_RUNTIME_DIR", Path("runtime").toLocal8Bit());
        qputenv("LINK_TEST_CALLS", Path("calls").toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        return StartDisplay();
    }

    ~TestDesktop()
    {
        xvfb_.terminate();
        xvfb_.waitForFinished();
    }

    QString Root() const { return root_.path(); }
    QString Path(const char *relative) const { return root_.filePath(QString::fromUtf8(relative)); }

private:
    // The recorder records each call under the name it is copied to.
    static bool CopyRecorder(const QString &path)
    {
        return QDir().mkpath(QFileInfo(path).path())
               && QFile::copy(TestScript("record_call.sh"), path) && MakeExecutable(path);
    }

    static bool WriteScript(const QString &path, const QString &text)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0
               && MakeExecutable(path);
    }

    static bool MakeExecutable(const QString &path)
    {
        return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }

    // Xvfb picks a free display itself and writes its number to stdout.
    bool StartDisplay()
    {
        xvfb_.setStandardErrorFile(QProcess::nullDevice());  // nothing drains it
        xvfb_.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("640x480x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        while (!xvfb_.canReadLine()) {
            if (!xvfb_.waitForReadyRead(30000))
                return false;
        }
        qputenv("DISPLAY", ':' + xvfb_.readLine().trimmed());
        return true;
    }

    QTemporaryDir root_;
    QProcess xvfb_;
};

TestDesktop *desktop = nullptr;

// Fresh XDG folders for each test, so each sets its own default browser.
class XdgLayer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xdg_.isValid());
        for (const char *dir : {"config", "config-dirs", "data/applications", "data-dirs"})
            ASSERT_TRUE(QDir(xdg_.path()).mkpath(QString::fromUtf8(dir)));
        qputenv("XDG_CONFIG_HOME", xdg_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", xdg_.filePath(QStringLiteral("config-dirs")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", xdg_.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", xdg_.filePath(QStringLiteral("data-dirs")).toLocal8Bit());
        QDir calls(desktop->Path("calls"));
        for (const QString &call : calls.entryList(QDir::Files))
            ASSERT_TRUE(calls.remove(call));
    }

    // Names a desktop entry as the default http handler; without an exec
    // line the entry has no Exec key. The entry's path is below
    // applications/ of XDG_DATA_HOME.
    static void SetDefaultBrowser(const std::optional<QString> &exec,
                                  const QString &entry = QStringLiteral("zensurex-test-web.desktop"))
    {
        QStringList arguments{TestScript("set_default_browser.sh")};
        if (exec)
            arguments << Expand(*exec);
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BROWSER_ENTRY"), entry);
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral("sh"), arguments);
        ASSERT_TRUE(script.waitForFinished(30000));
        ASSERT_EQ(script.exitCode(), 0);
    }

    // Runs one request in a probe process; its output and exit code.
    struct ProbeResult {
        QString output;
        int exitCode = -1;
    };
    static ProbeResult Probe(const QStringList &arguments)
    {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(LINK_PROBE), arguments);
        if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit)
            return {QStringLiteral("<probe did not finish>"), -1};
        return {QString::fromUtf8(probe.readAllStandardOutput()), probe.exitCode()};
    }

    // The default browser's command line as the layer gives it.
    static std::optional<QString> DefaultBrowser()
    {
        const ProbeResult result = Probe({QStringLiteral("browser")});
        if (result.exitCode == 1 && result.output.isEmpty())
            return std::nullopt;
        if (result.exitCode != 0 || !result.output.endsWith(u'\n'))
            return QStringLiteral("<probe failed: %1>").arg(result.output);
        return result.output.chopped(1);
    }

    // "@RUN@" stands for the folder of the run-wide recorders.
    static QString Expand(const QString &text)
    {
        return QString(text).replace(QStringLiteral("@RUN@"), desktop->Root());
    }

    // The arguments of the first call of a recorder; waits for it, since
    // the recorder runs detached.
    static QStringList ArgumentsOfCall(const QString &recorder)
    {
        const QDir calls(desktop->Path("calls"));
        const QDeadlineTimer deadline(20000);
        QStringList found;
        while ((found = calls.entryList({recorder + ".*"}, QDir::Files)).isEmpty()) {
            if (deadline.hasExpired())
                return {QStringLiteral("<%1 never ran>").arg(recorder)};
            QThread::msleep(20);
        }
        QFile file(calls.filePath(found.first()));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<unreadable>")};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        lines.removeLast();  // after the final newline
        if (lines.isEmpty() || lines.first().toInt() != lines.size() - 1)
            return {QStringLiteral("<malformed record>")};
        lines.removeFirst();
        return lines;
    }

private:
    QTemporaryDir xdg_;
};

// --- The default browser ---------------------------------------------------

struct BrowserRow {
    std::string name;
    std::optional<QString> exec;     // empty: entry without Exec
    QString entry;                   // the entry's path below applications/
    std::optional<QString> command;  // as the layer gives it; empty: none
};

const QString Entry = QStringLiteral("zensurex-test-web.desktop");

class Browser : public XdgLayer, public testing::WithParamInterface<BrowserRow> {};

TEST_P(Browser, IsTheDefaultHttpHandlersCommandLine)
{
    SetDefaultBrowser(GetParam().exec, GetParam().entry);
    const std::optional<QString> expected = GetParam().command;
    EXPECT_EQ(DefaultBrowser(), expected ? std::optional(Expand(*expected)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Handlers, Browser, testing::Values(
    BrowserRow{"Plain", "@RUN@/bin/web-recorder %u", Entry, "@RUN@/bin/web-recorder %u"},
    BrowserRow{"QuotedPathWithBlank", R"("@RUN@/My Browser/web-recorder" --new-window %U)", Entry,
               R"("@RUN@/My Browser/web-recorder" --new-window %U)"},
    BrowserRow{"VendorSubFolder", "@RUN@/bin/web-recorder %u", "zensurex/web.desktop",
               "@RUN@/bin/web-recorder %u"},
    BrowserRow{"EnvWrapper", "env MOZ_X=1 @RUN@/bin/web-recorder %u", Entry, std::nullopt},
    BrowserRow{"FlatpakWrapper", "/usr/bin/flatpak run org.example.Web @@u %u @@", Entry, std::nullopt},
    BrowserRow{"ShellWrapper", R"(sh -c '@RUN@/bin/web-recorder "$1"' sh %u)", Entry, std::nullopt},
    BrowserRow{"OnlyFieldCodes", "%u", Entry, std::nullopt},
    BrowserRow{"NoExec", std::nullopt, Entry, std::nullopt}),
    [](const testing::TestParamInfo<BrowserRow> &info) { return info.param.name; });

TEST_F(XdgLayer, WithoutDefaultBrowserThereIsNone)
{
    EXPECT_EQ(DefaultBrowser(), std::nullopt);
}

TEST_F(XdgLayer, DefaultBrowserWithoutDesktopEntryIsNone)
{
    SetDefaultBrowser(QStringLiteral("@RUN@/bin/web-recorder %u"));
    ASSERT_TRUE(QFile::remove(qEnvironmentVariable("XDG_DATA_HOME") + "/applications/" + Entry));
    EXPECT_EQ(DefaultBrowser(), std::nullopt);
}

// --- Opening addresses ------------------------------------------------------

const QString UpdateLink = QStringLiteral("https://www.example.org/index.php?id=zensurex&checkversion=2.3");
const QString ShellLike = QStringLiteral("https://www.example.org/?q=a b;touch x&r=$(id)|'\"");
const QString Long = QStringLiteral("https://www.example.org/") + QString(3000, u'x');

struct OpenRow {
    std::string name;
    std::optional<QString> exec;  // default browser; empty: none set
    QStringList request;          // the probe's arguments
    QString recorder;
    QString argument;
};

class Open : public XdgLayer, public testing::WithParamInterface<OpenRow> {};

TEST_P(Open, RunsTheRecorderWithTheAddressAsItsOneArgument)
{
    if (GetParam().exec)
        SetDefaultBrowser(GetParam().exec);
    EXPECT_EQ(Probe(GetParam().request).exitCode, 0);
    EXPECT_EQ(ArgumentsOfCall(GetParam().recorder), QStringList{GetParam().argument});
}

QStringList Browse(const QString &address)
{
    return {QStringLiteral("browse"), address};
}

INSTANTIATE_TEST_SUITE_P(Requests, Open, testing::Values(
    OpenRow{"DefaultBrowser", "@RUN@/bin/web-recorder %u", Browse(UpdateLink), "web-recorder",
            UpdateLink},
    OpenRow{"BrowserPathWithBlank", R"("@RUN@/My Browser/web-recorder" %U)", Browse(UpdateLink),
            "web-recorder", UpdateLink},
    OpenRow{"NoShellInBetween", "@RUN@/bin/web-recorder %u", Browse(ShellLike), "web-recorder",
            ShellLike},
    OpenRow{"LongAddressWhole", "@RUN@/bin/web-recorder %u", Browse(Long), "web-recorder",
            Long},
    OpenRow{"BrowserMissing", "@RUN@/bin/no-such-browser %u", Browse(UpdateLink), "xdg-open",
            UpdateLink},
    OpenRow{"BrowserCannotStart", "@RUN@/bin/broken-browser %u", Browse(UpdateLink), "xdg-open",
            UpdateLink},
    OpenRow{"WrapperSkipped", "env @RUN@/bin/web-recorder %u", Browse(UpdateLink), "xdg-open",
            UpdateLink},
    OpenRow{"NoDefaultBrowser", std::nullopt, Browse(UpdateLink), "xdg-open", UpdateLink},
    OpenRow{"Mail", std::nullopt, {QStringLiteral("mail"), QStringLiteral("info@example.org")},
            "xdg-open", "mailto:info@example.org"}),
    [](const testing::TestParamInfo<OpenRow> &info) { return info.param.name; });

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    TestDesktop run;
    if (!run.Start()) {
        std::fprintf(stderr, "cannot set up the test desktop (recorders or Xvfb)\n");
        return 1;
    }
    desktop = &run;
    return RUN_ALL_TESTS();
}
