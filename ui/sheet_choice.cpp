/*
 * Asks in a modal dialog which of several sheets holds the class list, and turns the chosen name
 * back into its index.
 */
#include "sheet_choice.h"

#include "message_box.h"

#include <QFileInfo>
#include <QInputDialog>

namespace zensurex {

std::optional<std::size_t> AskSheet(QWidget *parent, const QString &fileName, const std::vector<std::string> &names)
{
    QStringList items;
    for (const std::string &name : names)
        items << QString::fromStdString(name);
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Tabelle wählen"));
    dialog.setLabelText(QStringLiteral("„%1“ hat mehrere Tabellen. Welche enthält die Klassenliste?")
                            .arg(QFileInfo(fileName).fileName()));
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    // value(0) gives an empty text for an empty list, where items[0] would be out of range.
    dialog.setTextValue(items.value(0));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (ShowDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The dialog returns a text, not a position: picking "B" from "A", "B", "C" gives 1. A text
    // that is not in the list, as when names is empty, gives nullopt just like a cancel.
    const qsizetype chosen = items.indexOf(dialog.textValue());
    return chosen < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(chosen));
}

} // namespace zensurex
