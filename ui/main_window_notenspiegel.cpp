// TfrmZensurex and the Notenspiegel: its window, which grades by the key announced.
#include "main_window.h"

#include "message_box.h"
#include "notenspiegel.h"

namespace zensurex {

void TfrmZensurex::mniNotenspiegelClick()
{
    if (!LastCalculation)
        OfferToCalculate();
    if (!notenspiegel_) {
        notenspiegel_ = new NotenspiegelWindow(*this);
        if (const std::optional<CalculatedKey> key = CurrentKey())
            notenspiegel_->SetKey(*key);
        connect(this, &TfrmZensurex::keyChanged, notenspiegel_, &NotenspiegelWindow::SetKey);
    }
    notenspiegel_->ShowBeside();
}

void TfrmZensurex::OfferToCalculate()
{
    if (AskYesNo(QStringLiteral("Berechnen"), QStringLiteral("Wollen Sie die Punkteverteilung nun berechnen?")))
        btnCalculate->click();
}

bool TfrmZensurex::CloseNotenspiegel()
{
    return !notenspiegel_ || !notenspiegel_->isVisible() || notenspiegel_->close();
}

} // namespace zensurex
