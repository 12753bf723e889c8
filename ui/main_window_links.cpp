// The main window's link commands: each hands its address to the desktop
// and ignores whether that worked, as no link command shows a message.
#include "main_window.h"

#include "link_commands.h"

namespace zensurex {

void MainWindow::mniWebsiteClick()
{
    OpenWebsite(SystemLinkPlatform());
}

void MainWindow::mniDownloadUpdateClick()
{
    OpenUpdatePage(SystemLinkPlatform());
}

void MainWindow::labUpdateLinkClick()
{
    OpenUpdatePage(SystemLinkPlatform());
}

void MainWindow::btnOrderBooksClick()
{
    OpenBookShop(SystemLinkPlatform());
}

void MainWindow::mniEmailClick()
{
    WriteEmail(SystemLinkPlatform());
}

} // namespace zensurex
