// MainWindow and the Notenspiegel: its window, which grades by the key announced.
#include "main_window.h"

#include "message_box.h"
#include "notenspiegel.h"

namespace zensurex {

void MainWindow::ShowNotenspiegel()
{
    // Declining the question still opens the window, then without a key.
    if (!LastCalculation)
        OfferToCalculate();
    Notenspiegel().ShowBeside();
}

NotenspiegelWindow &MainWindow::Notenspiegel()
{
    if (!notenspiegel_) {
        notenspiegel_ = new NotenspiegelWindow(*this);
        // A signal reaches only what is connected when it is emitted, so a window made after a
        // calculation is handed the current key directly.
        if (const std::optional<CalculatedKey> key = CurrentKey())
            notenspiegel_->SetKey(*key);
        connect(this, &MainWindow::keyChanged, notenspiegel_, &NotenspiegelWindow::SetKey);
        connect(notenspiegel_, &NotenspiegelWindow::helpRequested, this, &MainWindow::ShowHelp);
        // Emitted once notenspiegel_ is set, so a slot that calls Notenspiegel() gets this window
        // and not a second one.
        emit notenspiegelCreated(*notenspiegel_);
    }
    return *notenspiegel_;
}

void MainWindow::OfferToCalculate()
{
    if (AskYesNo(QStringLiteral("Berechnen"), QStringLiteral("Wollen Sie die Punkteverteilung nun berechnen?")))
        btnCalculate->click();
}

} // namespace zensurex
