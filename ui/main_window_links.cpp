// The main window's link commands: each hands its address to the desktop
// and ignores whether that worked, as no link command shows a message.
#include "main_window.h"

#include "link_commands.h"

namespace zensurex {

void TfrmZensurex::mniWebsiteClick()
{
    OpenWebsite(SystemLinkPlatform());
}

void TfrmZensurex::mniDownloadUpdateClick()
{
    OpenUpdatePage(SystemLinkPlatform());
}

void TfrmZensurex::labUpdateLinkClick()
{
    OpenUpdatePage(SystemLinkPlatform());
}

void TfrmZensurex::btnOrderBooksClick()
{
    OpenBookShop(SystemLinkPlatform());
}

void TfrmZensurex::mniEmailClick()
{
    WriteEmail(SystemLinkPlatform());
}

} // namespace zensurex
