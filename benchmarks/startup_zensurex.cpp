// The program's own start sequence, ended at the first painted window.
#include "program.h"
#include "quit_when_shown.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zensurex::InitialiseApplication(app);
    const zensurex::Forms forms;
    QuitWhenShown quit(&forms.mainWindow());
    forms.mainWindow().show();
    return QApplication::exec();
}
