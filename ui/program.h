// The program's start sequence, shared by the program and its start-up
// benchmark: the application object's set-up, then the two forms.
#pragma once

class QApplication;

namespace zensurex {

// A UTF-8 character type, title "Zensurex", Qt's own texts in German, the pictures and the fonts.
void InitialiseApplication(QApplication &app);

// Creates mainWindow (running its SetUp); aboutDialog follows when it is
// first asked for (SharedAboutDialog).
void CreateForms();

// Destroys both forms; after the message loop has ended.
void DestroyForms();

} // namespace zensurex
