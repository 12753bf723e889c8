// Zensurex: start the application, create the forms, run until the main
// window closes.
#include "program.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zensurex::InitialiseApplication(app);
    const zensurex::Forms forms;
    forms.mainWindow().show();
    return QApplication::exec();
}
