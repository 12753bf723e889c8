// The main window's link commands: each hands its address to the desktop
// and ignores whether that worked, as no link command shows a message.
#include "main_window.h"

#include "link_commands.h"

namespace zensurex {

// Each command has the name of the link command it runs: zensurex:: reaches
// past the member to that function.
void MainWindow::OpenWebsite()
{
    zensurex::OpenWebsite(SystemLinkPlatform());
}

void MainWindow::OpenUpdatePage()
{
    zensurex::OpenUpdatePage(SystemLinkPlatform());
}

void MainWindow::OpenBookShop()
{
    zensurex::OpenBookShop(SystemLinkPlatform());
}

void MainWindow::WriteEmail()
{
    zensurex::WriteEmail(SystemLinkPlatform());
}

} // namespace zensurex
