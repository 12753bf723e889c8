/*
 * Compares the text after the program's last slash with a fixed list, minding case: "/usr/bin/env"
 * matches as "env", "Env" does not.
 */
#include "wrapper_program.h"

#include <QStringList>

namespace zensurex {

bool IsWrapperProgram(const QString &program)
{
    static const QStringList wrappers = {
        QStringLiteral("env"),  QStringLiteral("flatpak"), QStringLiteral("snap"),
        QStringLiteral("sh"),   QStringLiteral("bash"),    QStringLiteral("dash"),
        QStringLiteral("zsh"),  QStringLiteral("ksh"),
    };
    return wrappers.contains(program.section(u'/', -1));
}

} // namespace zensurex
