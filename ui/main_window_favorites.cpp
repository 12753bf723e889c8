// MainWindow and the menu "&Favoriten": the questions for a favorite's name
// and position, the menu's items, and a favorite's key shown.
#include "main_window.h"

#include "message_box.h"
#include "number_text.h"
#include "store_key.h"

namespace zensurex {
namespace {

// The menu shows the name as typed: an ampersand of its own is doubled, so
// that it neither vanishes nor makes an accelerator.
QString MenuCaption(int slot, const QString &name)
{
    return QStringLiteral("&%1  ").arg(slot) + QString(name).replace(u'&', QStringLiteral("&&"));
}

} // namespace

void MainWindow::AddFavorite()
{
    const QString caption = QStringLiteral("Neuer Eintrag...");
    const std::optional<QString> name =
        ShowInputBox(caption, QStringLiteral("Name: "), QStringLiteral("So soll meine Einstellung heißen"));
    if (!name)
        return;
    const std::optional<int> slot = AskFavoritePosition(caption);
    if (!slot)
        return;
    WriteFavorites([&] { SaveFavorite(*slot, name->toStdString(), ShownKey()); });
}

// The command shares its name with the store's function.
void MainWindow::RemoveFavorite()
{
    const std::optional<int> slot = AskFavoritePosition(QStringLiteral("Eintrag löschen..."));
    if (!slot)
        return;
    WriteFavorites([&] { zensurex::RemoveFavorite(*slot); });
}

void MainWindow::OpenFavorite(int slot)
{
    if (const std::optional<KeyDefinition> key = LoadFavorite(slot))
        ShowKey(*key);
    else
        UpdateControlStates();
}

std::optional<int> MainWindow::AskFavoritePosition(const QString &caption)
{
    const std::optional<QString> answer = ShowInputBox(caption, QStringLiteral("Position (1-10): "), QStringLiteral("1"));
    if (!answer)
        return std::nullopt;
    // A text that is not a whole number means the first.
    const int slot = ParseWholeNumber(answer->toStdString()).value_or(1);
    if (slot < 1 || slot > kFavoriteSlots) {
        ShowInformation(QStringLiteral("Bitte geben Sie eine Position von 1 bis 10 ein."));
        return std::nullopt;
    }
    return slot;
}

// The menu never shows a favorite that was not stored.
void MainWindow::WriteFavorites(const std::function<void()> &write)
{
    try {
        write();
    } catch (const StoreError &) {
        RefreshFavoritesMenu();
        throw;
    }
    RefreshFavoritesMenu();
}

std::array<QAction *, kFavoriteSlots> MainWindow::FavoriteItems() const
{
    return {mniFavoriteItem1, mniFavoriteItem2, mniFavoriteItem3, mniFavoriteItem4, mniFavoriteItem5,
            mniFavoriteItem6, mniFavoriteItem7, mniFavoriteItem8, mniFavoriteItem9, mniFavoriteItem10};
}

void MainWindow::RefreshFavoritesMenu()
{
    const std::array<QAction *, kFavoriteSlots> items = FavoriteItems();
    const std::array<std::string, kFavoriteSlots> names = FavoriteNames();
    bool named = false;
    for (int slot = 1; slot <= kFavoriteSlots; ++slot) {
        const QString name = QString::fromStdString(names[slot - 1]);
        QAction *item = items[slot - 1];
        item->setText(MenuCaption(slot, name));
        item->setStatusTip(QStringLiteral("Einstellung \"%1\" laden").arg(name));
        item->setVisible(!name.isEmpty());
        named = named || !name.isEmpty();
    }
    mniNoItems->setVisible(!named);
}

} // namespace zensurex
