// MainWindow: closing saves the settings; the menu "&Favoriten".
#include "main_window.h"

#include "favorites.h"
#include "guarded.h"
#include "settings_store.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace zensurex {

// Every way of closing ends here; the window closes whatever the save did,
// and the program ends with it, once the close is done.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // The Notenspiegel may hold a class's points not yet saved: its
    // question may keep the program open.
    if (!CloseNotenspiegel()) {
        event->ignore();
        return;
    }
    RunGuarded([] { SaveSettings(); });
    QMainWindow::closeEvent(event);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

// The favorites' functions reach the controls through settingsWindow; the
// commands share their names, so zensurex:: reaches past the member.
void MainWindow::AddFavorite()
{
    zensurex::AddFavorite();
}

void MainWindow::RemoveFavorite()
{
    zensurex::RemoveFavorite();
}

void MainWindow::OpenFavorite(int slot)
{
    LoadFavorite(slot);
}

} // namespace zensurex
