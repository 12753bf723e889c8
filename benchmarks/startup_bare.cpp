// The floor to compare with: a bare Qt window, built the same way.
#include "quit_when_shown.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Zensurex"));
    QuitWhenShown quit(&window);
    window.show();
    return QApplication::exec();
}
