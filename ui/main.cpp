// Zensurex: start the application, create the forms, run until the main
// window closes. A file named on the command line (as the desktop passes
// a test file opened there) opens once the window is up; an overview opens
// in its own window.
#include "guarded.h"
#include "main_window.h"
#include "program.h"
#include "test_document_controller.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zensurex::InitialiseApplication(app);
    const zensurex::Forms forms;
    zensurex::MainWindow &window = forms.mainWindow();
    window.show();
    const QStringList arguments = QApplication::arguments();
    const QString file = arguments.size() > 1 ? arguments.at(1) : QString();
    QTimer::singleShot(0, &window, [&window, file] {
        zensurex::TestDocumentController &test = window.TestDocument();
        zensurex::RunGuarded([&] { test.OfferLeftCopies(); });
        if (!file.isEmpty())
            zensurex::RunGuarded([&] {
                if (!window.OpenIfTermOverview(file))
                    test.OpenFile(file);
            });
    });
    return QApplication::exec();
}
