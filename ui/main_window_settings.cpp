// TfrmZensurex: closing saves the settings; the menu "&Favoriten".
#include "main_window.h"

#include "favorites.h"
#include "guarded.h"
#include "settings_store.h"

#include <QCloseEvent>

namespace zensurex {

// Every way of closing ends here; the window closes whatever the save did.
void TfrmZensurex::closeEvent(QCloseEvent *event)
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

void TfrmZensurex::FormClose()
{
    SaveSettings();
}

void TfrmZensurex::mniAddToFavoritesClick()
{
    AddFavorite();
}

void TfrmZensurex::mniRemoveFavoriteClick()
{
    RemoveFavorite();
}

void TfrmZensurex::mniFavoriteItem1Click() { LoadFavorite(1); }
void TfrmZensurex::mniFavoriteItem2Click() { LoadFavorite(2); }
void TfrmZensurex::mniFavoriteItem3Click() { LoadFavorite(3); }
void TfrmZensurex::mniFavoriteItem4Click() { LoadFavorite(4); }
void TfrmZensurex::mniFavoriteItem5Click() { LoadFavorite(5); }
void TfrmZensurex::mniFavoriteItem6Click() { LoadFavorite(6); }
void TfrmZensurex::mniFavoriteItem7Click() { LoadFavorite(7); }
void TfrmZensurex::mniFavoriteItem8Click() { LoadFavorite(8); }
void TfrmZensurex::mniFavoriteItem9Click() { LoadFavorite(9); }
void TfrmZensurex::mniFavoriteItem10Click() { LoadFavorite(10); }

} // namespace zensurex
