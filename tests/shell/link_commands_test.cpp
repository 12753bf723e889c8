/*
 * Runs each link command against a platform that records requests instead of opening anything, and
 * compares the record with the address expected. The addresses are put together from the appinfo
 * constants, so a changed website or e-mail address needs no change here, while the version in the
 * update address is written out.
 */
#include "appinfo.h"
#include "link_commands.h"
#include "recording_link_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zensurex;

namespace {

const std::string Website = appinfo::Website;
const QString AboutWebsiteHint = QStringLiteral("https://hint.example.org/?ref=Zensurex");
const QString AboutEmailHint = QStringLiteral("hint@example.org");

struct CommandRow {
    std::string name;
    // Takes plain functions as well as the lambdas that supply the hint to the two About commands.
    std::function<void(LinkPlatform &)> command;
    std::string request;
};

class LinkCommand : public testing::TestWithParam<CommandRow> {};

// With no default browser every address goes to the default handler
// exactly as the command built it.
TEST_P(LinkCommand, OpensItsAddressOnce)
{
    RecordingLinkPlatform platform;
    GetParam().command(platform);
    // Comparing the whole list also catches a second request or none.
    EXPECT_EQ(platform.requests, std::vector<std::string>{GetParam().request});
}

INSTANTIATE_TEST_SUITE_P(Commands, LinkCommand, testing::Values(
    CommandRow{"Website", OpenWebsite, "default " + Website + "?ref=Zensurex"},
    CommandRow{"UpdatePage", OpenUpdatePage,
               "default " + Website + "index.php?id=zensurex&checkversion=2.3"},
    CommandRow{"BookShop", OpenBookShop, "default " + Website + "buecher.html?ref=Zensurex"},
    CommandRow{"Email", WriteEmail, "default mailto:" + std::string(appinfo::Email)},
    CommandRow{"AboutWebsite",
               [](LinkPlatform &platform) { OpenAboutWebsite(platform, AboutWebsiteHint); },
               "default " + AboutWebsiteHint.toStdString()},
    CommandRow{"AboutEmail",
               [](LinkPlatform &platform) { WriteAboutEmail(platform, AboutEmailHint); },
               "default mailto:" + AboutEmailHint.toStdString()}),
    [](const testing::TestParamInfo<CommandRow> &info) { return info.param.name; });

// The commands' addresses continue directly after this one, as in "index.php", so without the
// slash the page would run into the host name.
TEST(LinkAddresses, WebsiteIsAnHttpAddressEndingInASlash)
{
    EXPECT_TRUE(Website.starts_with("http"));
    EXPECT_TRUE(Website.ends_with("/"));
}

} // namespace
