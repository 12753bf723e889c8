/*
 * Checks which requests OpenInBrowser and SendMail make of a link platform, in what order, and
 * what they report back. Rows of two value tables each set up a fresh RecordingLinkPlatform, run
 * one call on it and compare the whole list of recorded strings, so an extra, missing or reordered
 * request fails the row. Nothing is really opened: the platform's flags decide whether a start or
 * the default handler counts as successful.
 */
#include "link_launcher.h"
#include "recording_link_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zensurex;

namespace {

using Requests = std::vector<std::string>;

const QString Address = QStringLiteral("https://www.example.org/?ref=Zensurex");
const std::string AddressText = Address.toStdString();

// GoogleTest builds test names from this, so names within one table must be unique and hold only
// letters, digits and underscores.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row> &info)
{
    return info.param.name;
}

// --- Cutting the browser's command line down to a program --------------------

struct CutRow {
    std::string name;
    QString commandLine;
    std::string program;
};

class ProgramCut : public testing::TestWithParam<CutRow> {};

// programStarts keeps its default of true, so exactly one request is expected; a fallback would
// add a second entry.
TEST_P(ProgramCut, IsStartedWithTheAddressAsParameter)
{
    RecordingLinkPlatform platform;
    platform.browserCommand = GetParam().commandLine;
    EXPECT_TRUE(OpenInBrowser(platform, Address));
    EXPECT_EQ(platform.requests, Requests{"program " + GetParam().program + " | " + AddressText});
}

// A quoted program runs to the next quote and is empty if none follows. An unquoted one ends at a
// blank, so "/opt/Web Browser/web %u" gives "/opt/Web". With a leading blank, " web" stays whole,
// but " web %u" has a later blank too and leaves an empty name, which is still requested.
INSTANTIATE_TEST_SUITE_P(CommandLines, ProgramCut, testing::Values(
    CutRow{"NameWithoutBlanks", "firefox", "firefox"},
    CutRow{"QuotedPathWithArguments", R"("/opt/Web Browser/web" --new-window %U)", "/opt/Web Browser/web"},
    CutRow{"QuotedPathAlone", R"("/opt/Web Browser/web")", "/opt/Web Browser/web"},
    CutRow{"QuoteNeverClosed", R"("/opt/Web Browser/web --new-window)", ""},
    CutRow{"EmptyQuotes", R"("" %u)", ""},
    CutRow{"UnquotedWithArguments", "/usr/bin/firefox -new-window", "/usr/bin/firefox"},
    CutRow{"UnquotedPathWithBlank", "/opt/Web Browser/web %u", "/opt/Web"},
    CutRow{"OnlyLeadingBlank", " web", " web"},
    CutRow{"LeadingBlankAndLaterBlank", " web %u", ""}), RowName<CutRow>);

// --- Requests, their fallback and their result -------------------------------

struct RequestRow {
    std::string name;
    std::optional<QString> browserCommand;
    bool programStarts;
    // Matters only in rows whose requests include a "default" entry.
    bool defaultHandlerOpens;
    std::function<bool(LinkPlatform &)> action;  // true on success
    Requests requests;
    bool succeeded;
};

class Request : public testing::TestWithParam<RequestRow> {};

TEST_P(Request, IsMadeAndReportedAsExpected)
{
    RecordingLinkPlatform platform;
    platform.browserCommand = GetParam().browserCommand;
    platform.programStarts = GetParam().programStarts;
    platform.defaultHandlerOpens = GetParam().defaultHandlerOpens;
    EXPECT_EQ(GetParam().action(platform), GetParam().succeeded);
    EXPECT_EQ(platform.requests, GetParam().requests);
}

// Captures the address by value, because the row keeps the function until its test runs.
std::function<bool(LinkPlatform &)> Browse(const QString &address)
{
    return [address](LinkPlatform &platform) { return OpenInBrowser(platform, address); };
}

std::function<bool(LinkPlatform &)> Mail(const QString &address)
{
    return [address](LinkPlatform &platform) { return SendMail(platform, address); };
}

// Cut at the blank to "web", the name ProgramRequest expects.
const QString Browser = QStringLiteral("web %u");
const std::optional<QString> NoBrowser;
const std::string ProgramRequest = "program web | " + AddressText;
const std::string DefaultRequest = "default " + AddressText;
const QString LongAddress = QStringLiteral("https://www.example.org/") + QString(300, u'x');
const QString Email72 = QString(60, u'a') + QStringLiteral("@example.org");
const QString Email212 = QString(200, u'a') + QStringLiteral("@example.org");

// The default handler is asked only after a failed start or without a browser. BrowserCannotStart
// and NothingOpens record the same two requests; the handler's answer alone decides their result.
INSTANTIATE_TEST_SUITE_P(Cases, Request, testing::Values(
    RequestRow{"BrowserStarts", Browser, true, true, Browse(Address), {ProgramRequest}, true},
    RequestRow{"BrowserCannotStart", Browser, false, true, Browse(Address),
               {ProgramRequest, DefaultRequest}, true},
    RequestRow{"NothingOpens", Browser, false, false, Browse(Address),
               {ProgramRequest, DefaultRequest}, false},
    RequestRow{"NoDefaultBrowser", NoBrowser, true, true, Browse(Address), {DefaultRequest}, true},
    RequestRow{"NoDefaultBrowserAndNoHandler", NoBrowser, true, false, Browse(Address),
               {DefaultRequest}, false},
    RequestRow{"LongAddressWhole", Browser, false, true, Browse(LongAddress),
               {"program web | " + LongAddress.toStdString(), "default " + LongAddress.toStdString()},
               true},
    // Mail never goes to the browser, even when there is one.
    RequestRow{"Mail", Browser, true, true, Mail("info@example.org"),
               {"default mailto:info@example.org"}, true},
    RequestRow{"MailFails", Browser, true, false, Mail("info@example.org"),
               {"default mailto:info@example.org"}, false},
    RequestRow{"MailSeventyTwoCharacters", NoBrowser, true, true, Mail(Email72),
               {"default mailto:" + Email72.toStdString()}, true},
    RequestRow{"MailLongAddressWhole", NoBrowser, true, true, Mail(Email212),
               {"default mailto:" + Email212.toStdString()}, true}), RowName<RequestRow>);

} // namespace
