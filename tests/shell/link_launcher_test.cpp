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

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row> &info)
{
    return info.param.name;
}

// --- Version code -----------------------------------------------------------

struct VersionRow {
    std::string name;
    std::optional<OsVersion> version;
    int code;
};

class VersionCode : public testing::TestWithParam<VersionRow> {};

TEST_P(VersionCode, FollowsTheReleaseTable)
{
    RecordingLinkPlatform platform;
    platform.version = GetParam().version;
    EXPECT_EQ(GetWindowsVersionCode(platform), GetParam().code);
}

OsVersion Os(int platformId, int major, int minor, const char *servicePack = "")
{
    return {platformId, major, minor, QString::fromLatin1(servicePack)};
}

INSTANTIATE_TEST_SUITE_P(Releases, VersionCode, testing::Values(
    VersionRow{"QueryFails", std::nullopt, -1},
    VersionRow{"Windows95", Os(1, 4, 0), 0},
    VersionRow{"Windows98", Os(1, 4, 10), 1},
    VersionRow{"Windows98OtherServicePack", Os(1, 4, 10, " B"), 1},
    VersionRow{"Windows98ServicePackTooShort", Os(1, 4, 10, "A"), 1},
    VersionRow{"Windows98SecondEdition", Os(1, 4, 10, " A"), 2},
    VersionRow{"Windows98SecondEditionLongText", Os(1, 4, 10, " A extra"), 2},
    VersionRow{"WindowsMe", Os(1, 4, 90), 3},
    VersionRow{"NineXUnknownMinor", Os(1, 4, 3), -1},
    VersionRow{"NineXUnknownMajor", Os(1, 5, 0), -1},
    VersionRow{"NT351", Os(2, 3, 51), 4},
    VersionRow{"NT4", Os(2, 4, 0), 4},
    VersionRow{"NT4AnyMinor", Os(2, 4, 90), 4},
    VersionRow{"Windows2000", Os(2, 5, 0), 5},
    VersionRow{"WindowsXP", Os(2, 5, 1), 6},
    VersionRow{"Server2003", Os(2, 5, 2), 7},
    VersionRow{"NTFiveThree", Os(2, 5, 3), 9},
    VersionRow{"Vista", Os(2, 6, 0), 8},
    VersionRow{"Windows7", Os(2, 6, 1), 9},
    VersionRow{"Windows10", Os(2, 10, 0), 9},
    VersionRow{"Win32s", Os(0, 3, 10), -1},
    VersionRow{"WindowsCE", Os(3, 5, 0), -1}), RowName<VersionRow>);

// --- Which key names the browser --------------------------------------------

struct KeyRow {
    std::string name;
    std::optional<OsVersion> version;
    std::string read;
};

class BrowserKey : public testing::TestWithParam<KeyRow> {};

TEST_P(BrowserKey, IsChosenByTheVersionCode)
{
    RecordingLinkPlatform platform;
    platform.version = GetParam().version;
    OpenInBrowser(platform, Address);
    EXPECT_EQ(platform.registryReads, Requests{GetParam().read});
}

const std::string StartMenuClient = "\\Software\\Clients\\StartmenuInternet";
const std::string HttpOpenCommand = "HKCR \\http\\shell\\open\\command";

INSTANTIATE_TEST_SUITE_P(Codes, BrowserKey, testing::Values(
    KeyRow{"NotRecognised", std::nullopt, HttpOpenCommand},
    KeyRow{"Windows95", Os(1, 4, 0), HttpOpenCommand},
    KeyRow{"Windows98", Os(1, 4, 10), HttpOpenCommand},
    KeyRow{"Windows98SecondEdition", Os(1, 4, 10, " A"), HttpOpenCommand},
    KeyRow{"WindowsMe", Os(1, 4, 90), HttpOpenCommand},
    KeyRow{"NT4", Os(2, 4, 0), HttpOpenCommand},
    KeyRow{"Windows2000", Os(2, 5, 0), HttpOpenCommand},
    KeyRow{"WindowsXPMachineWide", Os(2, 5, 1), "HKLM " + StartMenuClient},
    KeyRow{"Server2003", Os(2, 5, 2), HttpOpenCommand},
    KeyRow{"VistaPerUser", Os(2, 6, 0), "HKCU " + StartMenuClient},
    KeyRow{"LaterPerUser", Os(2, 10, 0), "HKCU " + StartMenuClient}), RowName<KeyRow>);

// --- Cutting the registry text down to a program ----------------------------

struct CutRow {
    std::string name;
    QString registryText;
    std::string program;
};

class ProgramCut : public testing::TestWithParam<CutRow> {};

TEST_P(ProgramCut, IsStartedWithTheAddressAsParameter)
{
    RecordingLinkPlatform platform;
    platform.registryValue = {RegistryValue::Kind::Text, GetParam().registryText};
    EXPECT_TRUE(OpenInBrowser(platform, Address));
    EXPECT_EQ(platform.requests, Requests{"program " + GetParam().program + " | " + AddressText});
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ProgramCut, testing::Values(
    CutRow{"ClientNameWithoutBlanks", "FIREFOX.EXE", "FIREFOX.EXE"},
    CutRow{"QuotedPathWithArguments",
           R"("C:\Program Files\Mozilla Firefox\firefox.exe" -osint -url "%1")",
           R"(C:\Program Files\Mozilla Firefox\firefox.exe)"},
    CutRow{"QuotedPathAlone", R"("C:\Program Files\Web\web.exe")", R"(C:\Program Files\Web\web.exe)"},
    CutRow{"QuoteNeverClosed", R"("C:\Program Files\Web\web.exe -url)", ""},
    CutRow{"EmptyQuotes", R"("" -url)", ""},
    CutRow{"UnquotedWithArguments", "/usr/bin/firefox -new-window", "/usr/bin/firefox"},
    CutRow{"UnquotedPathWithBlank", R"(C:\Program Files\Opera\opera.exe "%1")", R"(C:\Program)"},
    CutRow{"OnlyLeadingBlank", " opera.exe", " opera.exe"},
    CutRow{"LeadingBlankAndLaterBlank", " opera.exe -url", ""}), RowName<CutRow>);

// --- Requests, their fallback and their result -------------------------------

struct RequestRow {
    std::string name;
    RegistryValue registryValue;
    bool programStarts;
    bool defaultHandlerOpens;
    std::function<bool(LinkPlatform &)> action;  // true on success
    Requests requests;
    bool succeeded;
};

class Request : public testing::TestWithParam<RequestRow> {};

TEST_P(Request, IsMadeAndReportedAsExpected)
{
    RecordingLinkPlatform platform;
    platform.registryValue = GetParam().registryValue;
    platform.programStarts = GetParam().programStarts;
    platform.defaultHandlerOpens = GetParam().defaultHandlerOpens;
    EXPECT_EQ(GetParam().action(platform), GetParam().succeeded);
    EXPECT_EQ(platform.requests, GetParam().requests);
}

std::function<bool(LinkPlatform &)> Browse(const QString &address)
{
    return [address](LinkPlatform &platform) { return OpenInBrowser(platform, address); };
}

std::function<bool(LinkPlatform &)> Mail(const QString &address)
{
    return [address](LinkPlatform &platform) { return SendMail(platform, address) > 32; };
}

std::function<bool(LinkPlatform &)> Document(const QString &document, const QString &parameters)
{
    return [=](LinkPlatform &platform) { return OpenDocument(platform, document, parameters) > 32; };
}

const RegistryValue Browser{RegistryValue::Kind::Text, QStringLiteral("web %1")};
const RegistryValue NoKey{RegistryValue::Kind::Missing, {}};
const RegistryValue EmptyValue{RegistryValue::Kind::Text, {}};
const RegistryValue NotText{RegistryValue::Kind::NotText, {}};
const std::string ProgramRequest = "program web | " + AddressText;
const std::string DefaultRequest = "default " + AddressText;
const QString LongAddress = QStringLiteral("https://www.example.org/") + QString(300, u'x');
const QString Email72 = QString(60, u'a') + QStringLiteral("@example.org");
const QString Email212 = QString(200, u'a') + QStringLiteral("@example.org");

INSTANTIATE_TEST_SUITE_P(Cases, Request, testing::Values(
    RequestRow{"BrowserStarts", Browser, true, true, Browse(Address), {ProgramRequest}, true},
    RequestRow{"BrowserCannotStart", Browser, false, true, Browse(Address),
               {ProgramRequest, DefaultRequest}, true},
    RequestRow{"NothingOpens", Browser, false, false, Browse(Address),
               {ProgramRequest, DefaultRequest}, false},
    RequestRow{"KeyMissing", NoKey, true, true, Browse(Address), {DefaultRequest}, true},
    RequestRow{"ValueEmpty", EmptyValue, true, true, Browse(Address), {DefaultRequest}, true},
    RequestRow{"ValueNotText", NotText, true, true, Browse(Address), {DefaultRequest}, true},
    RequestRow{"KeyMissingAndNoHandler", NoKey, true, false, Browse(Address), {DefaultRequest}, false},
    RequestRow{"LongAddressWhole", Browser, false, true, Browse(LongAddress),
               {"program web | " + LongAddress.toStdString(), "default " + LongAddress.toStdString()},
               true},
    // Mail never asks the registry: a named browser must not get it.
    RequestRow{"Mail", Browser, true, true, Mail("info@example.org"),
               {"default mailto:info@example.org"}, true},
    RequestRow{"MailFails", Browser, true, false, Mail("info@example.org"),
               {"default mailto:info@example.org"}, false},
    RequestRow{"MailSeventyTwoCharacters", NoKey, true, true, Mail(Email72),
               {"default mailto:" + Email72.toStdString()}, true},
    RequestRow{"MailLongerThanAnyBuffer", NoKey, true, true, Mail(Email212),
               {"default mailto:" + Email212.toStdString()}, true},
    RequestRow{"DocumentWithParameters", NoKey, true, true, Document("viewer", "a file"),
               {"program viewer | a file"}, true},
    RequestRow{"DocumentCannotStart", NoKey, false, true, Document("viewer", "a file"),
               {"program viewer | a file"}, false}), RowName<RequestRow>);

} // namespace
