// The program's link commands and the addresses they open, all built from
// the maker's website and e-mail address in appinfo.h. The window calls
// one function per command and ignores whether the request succeeded.
#pragma once

#include "link_platform.h"

#include <QString>

namespace zensurex {

QString WebsiteAddress();   // the website with "?ref=Zensurex"
QString UpdateAddress();    // the update check for this program's version
QString BookShopAddress();  // the book shop with "?ref=Zensurex"
QString EmailAddress();     // the maker's contact address

// "&Webseite" and the website button of the help page "Update".
void OpenWebsite(LinkPlatform &platform);
// "&Update herunterladen" and the update link of the help page "Update".
void OpenUpdatePage(LinkPlatform &platform);
// "Bü&cher bestellen" and the button "Bü&cher".
void OpenBookShop(LinkPlatform &platform);
// "&Email" and the e-mail button of the help page "Update".
void WriteEmail(LinkPlatform &platform);
// The About dialog's buttons, which carry their address as their hint.
void OpenAboutWebsite(LinkPlatform &platform, const QString &buttonHint);
void WriteAboutEmail(LinkPlatform &platform, const QString &buttonHint);

} // namespace zensurex
