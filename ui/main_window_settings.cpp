// MainWindow: closing saves the settings; the menu "&Favoriten".
#include "main_window.h"

#include "favorites.h"
#include "guarded.h"
#include "settings_store.h"

#include <QCloseEvent>

namespace zensurex {

// Every way of closing ends here; the window closes whatever the save did.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // The Notenspiegel may hold a class's points not yet saved: its
    // question may keep the program open.
    if (!CloseNotenspiegel()) {
        event->ignore();
        return;
    }
    RunGuarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void MainWindow::FormClose()
{
    SaveSettings();
}

void MainWindow::mniAddToFavoritesClick()
{
    AddFavorite();
}

void MainWindow::mniRemoveFavoriteClick()
{
    RemoveFavorite();
}

void MainWindow::mniFavoriteItem1Click() { LoadFavorite(1); }
void MainWindow::mniFavoriteItem2Click() { LoadFavorite(2); }
void MainWindow::mniFavoriteItem3Click() { LoadFavorite(3); }
void MainWindow::mniFavoriteItem4Click() { LoadFavorite(4); }
void MainWindow::mniFavoriteItem5Click() { LoadFavorite(5); }
void MainWindow::mniFavoriteItem6Click() { LoadFavorite(6); }
void MainWindow::mniFavoriteItem7Click() { LoadFavorite(7); }
void MainWindow::mniFavoriteItem8Click() { LoadFavorite(8); }
void MainWindow::mniFavoriteItem9Click() { LoadFavorite(9); }
void MainWindow::mniFavoriteItem10Click() { LoadFavorite(10); }

} // namespace zensurex
