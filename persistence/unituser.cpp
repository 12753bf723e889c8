#include "unituser.h"

#include "message_box.h"

namespace zensurex {

int MessageResultToModalResult(int messageResult)
{
    switch (messageResult) {
    case IdOk:
        return MrOk;
    case IdAbort:
        return MrAbort;
    case IdYes:
        return MrYes;
    case IdNo:
        return MrNo;
    default:   // Cancel, and Retry and Ignore, which have no modal result of their own
        return MrCancel;
    }
}

bool AskYesNo(const QString &caption, const QString &question)
{
    const int result = MessageResultToModalResult(ShowMessageBox(BoxStyle::Question, caption, question));
    return result == MrOk || result == MrYes || result == MrAll || result == MrYesToAll;
}

} // namespace zensurex
