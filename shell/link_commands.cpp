/*
 * Builds each address by appending a fixed ending to the website text, and passes it to the link
 * launcher, whose result is dropped. No slash is put in between, so appinfo::Website has to end
 * with one for "index.php" and "buecher.html" to join properly.
 */
#include "link_commands.h"

#include "appinfo.h"
#include "link_launcher.h"

namespace zensurex {

namespace {

QString Website()
{
    return QString::fromUtf8(appinfo::Website);
}

} // namespace

QString WebsiteAddress()
{
    return Website() + QStringLiteral("?ref=Zensurex");
}

QString UpdateAddress()
{
    return Website() + QStringLiteral("index.php?id=zensurex&checkversion=")
           + QString::fromUtf8(appinfo::Version);
}

QString BookShopAddress()
{
    return Website() + QStringLiteral("buecher.html?ref=Zensurex");
}

QString EmailAddress()
{
    return QString::fromUtf8(appinfo::Email);
}

void OpenWebsite(LinkPlatform &platform)
{
    OpenInBrowser(platform, WebsiteAddress());
}

void OpenUpdatePage(LinkPlatform &platform)
{
    OpenInBrowser(platform, UpdateAddress());
}

void OpenBookShop(LinkPlatform &platform)
{
    OpenInBrowser(platform, BookShopAddress());
}

void WriteEmail(LinkPlatform &platform)
{
    SendMail(platform, EmailAddress());
}

void OpenAboutWebsite(LinkPlatform &platform, const QString &buttonHint)
{
    OpenInBrowser(platform, buttonHint);
}

void WriteAboutEmail(LinkPlatform &platform, const QString &buttonHint)
{
    // SendMail puts "mailto:" in front, so the hint has to be the bare address.
    SendMail(platform, buttonHint);
}

} // namespace zensurex
