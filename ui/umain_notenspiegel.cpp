// TfrmZensurex and the Notenspiegel: the key it grades by and its window.
#include "umain.h"

#include "message_box.h"
#include "notenspiegel.h"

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

void TfrmZensurex::KeyCalculated()
{
    // The field's value is the maximum the calculation was started with.
    const int markType = rdbMarkType->itemIndex();
    LastCalculation = KeyCalculation{edtMaxPoints->value(), markType, rdbMarkType->items().value(markType)};
}

std::optional<GradeKey> TfrmZensurex::CalculatedKey() const
{
    if (!LastCalculation)
        return std::nullopt;
    return ReadGradeKey(services_, LastCalculation->maxPoints, LastCalculation->markType);
}

bool TfrmZensurex::CloseNotenspiegel()
{
    return !notenspiegel_ || !notenspiegel_->isVisible() || notenspiegel_->close();
}

} // namespace zensurex
