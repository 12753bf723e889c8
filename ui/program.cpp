#include "program.h"

#include "appinfo.h"
#include "character_type.h"
#include "design_fonts.h"
#include "about_dialog.h"
#include "main_window.h"
#include "program_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

static void InitialisePictures()
{
    // The pictures and the help texts live in a static library.
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(help);
}

namespace zensurex {

void InitialiseApplication(QApplication &app)
{
    UseUtf8CharacterType();
    app.setApplicationName(QString::fromUtf8(appinfo::Name));
    // The main window's close alone ends the program: no other window's
    // close, before or after a close the user cancelled, may end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(appinfo::AppId));
    InitialisePictures();
    // Wraps the style Qt chose (or the one the user asked for with -style).
    QApplication::setStyle(new ProgramStyle(QApplication::style()));
    // Standard buttons read "Ja", "Nein", "Abbrechen" whatever the user's
    // locale; numbers still follow the locale.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    InstallFontSubstitutes();
}

Forms::Forms() : mainWindow_(std::make_unique<MainWindow>()) {}

Forms::~Forms()
{
    delete aboutDialog;
    aboutDialog = nullptr;
}

} // namespace zensurex
