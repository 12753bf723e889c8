// Free functions of the settings module that reach the main window through
// frmZensurex, and the yes/no question the window asks before calculating.
#pragma once

#include <QString>

namespace zensurex {

// The platform's modal results, as MessageResultToModalResult gives them.
enum ModalResult : int {
    MrNone = 0,
    MrOk = 1,
    MrCancel = 2,
    MrAbort = 3,
    MrRetry = 4,
    MrIgnore = 5,
    MrYes = 6,
    MrNo = 7,
    MrAll = 8,
    MrNoToAll = 9,
    MrYesToAll = 10,
};

// Maps a message box result (IdOk ... IdNo) to a modal result; every
// unknown code gives MrCancel.
int MessageResultToModalResult(int messageResult);

// Asks with Yes and No in a box without owner that stays on top; the main
// window stays usable while it waits. True exactly when the user chose Yes.
bool AskYesNo(const QString &caption, const QString &question);

} // namespace zensurex
