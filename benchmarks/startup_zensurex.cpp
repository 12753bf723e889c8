// The program's own start sequence, ended at the first painted window.
#include "program.h"
#include "quit_when_shown.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zensurex::InitialiseApplication(app);
    zensurex::CreateForms();
    QuitWhenShown quit(zensurex::mainWindow);
    zensurex::mainWindow->show();
    const int status = QApplication::exec();
    zensurex::DestroyForms();
    return status;
}
