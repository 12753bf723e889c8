// The program's start sequence, shared by the program and its start-up
// benchmark: the application object's set-up, then the forms.
#pragma once

#include <memory>

class QApplication;

namespace zensurex {

class MainWindow;

// A UTF-8 character type, title "Zensurex", Qt's own texts in German, the pictures and the fonts.
void InitialiseApplication(QApplication &app);

// The program's forms: the main window, made (running its SetUp) with
// this, and the about dialog when it is first asked for
// (SharedAboutDialog). Both go with this, after the message loop has ended.
class Forms {
public:
    Forms();
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    MainWindow &mainWindow() const { return *mainWindow_; }

private:
    std::unique_ptr<MainWindow> mainWindow_;
};

} // namespace zensurex
