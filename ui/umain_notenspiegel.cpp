// TfrmZensurex and the Notenspiegel: the key it grades by and its window.
#include "umain.h"

#include "notenspiegel.h"
#include "unituser.h"

namespace zensurex {

void TfrmZensurex::mniNotenspiegelClick()
{
    if (!LastCalculation &&
        AskYesNo(QStringLiteral("Berechnen"), QStringLiteral("Wollen Sie die Punkteverteilung nun berechnen?")))
        btnCalculate->click();
    if (!notenspiegel_)
        notenspiegel_ = new TfrmNotenspiegel(*this);
    notenspiegel_->ShowBeside();
}

bool TfrmZensurex::CloseNotenspiegel()
{
    return !notenspiegel_ || !notenspiegel_->isVisible() || notenspiegel_->close();
}

} // namespace zensurex
