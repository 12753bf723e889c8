/*
 * Finds the Exec value by a plain line scan of the file, then cleans it in a single pass over its
 * characters. The wrapper test undoes no escapes itself, so it expects text that
 * CommandLineFromExec has already been through.
 */
#include "desktop_entry.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace zensurex {

std::optional<QString> ReadDesktopEntryExec(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    bool inMainGroup = false;
    QString line;
    while (in.readLineInto(&line)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            // Other groups, such as those of desktop actions, may have an Exec of their own, so
            // each group heading switches the search on or off.
            inMainGroup = trimmed == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup || trimmed.startsWith(u'#'))
            continue;
        const qsizetype equals = trimmed.indexOf(u'=');
        // The whole key must match: "Exec = firefox %u" gives "firefox %u", while "TryExec" is
        // passed over.
        if (equals > 0 && trimmed.left(equals).trimmed() == QStringLiteral("Exec"))
            return trimmed.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

QString CommandLineFromExec(const QString &exec)
{
    static const QString fieldCodes = QStringLiteral("fFuUdDnNickvm");
    QString result;
    result.reserve(exec.size());
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        const QChar next = i + 1 < exec.size() ? exec[i + 1] : QChar();
        if (c == u'\\') {
            if (next == u's')
                result += u' ';
            else if (next == u't')
                result += u'\t';
            else if (next == u'n')
                result += u'\n';
            else if (next == u'r')
                result += u'\r';
            else if (next == u'\\')
                result += u'\\';
            else {
                // An unknown escape keeps its backslash, and the character after it is read in the
                // next round as usual. A backslash at the very end stays as well.
                result += c;
                continue;
            }
            ++i;
        } else if (c == u'%' && next == u'%') {
            result += u'%';
            ++i;
        } else if (c == u'%' && !next.isNull() && fieldCodes.contains(next)) {
            // The code vanishes but the blank before it stays: "firefox %u" becomes "firefox ",
            // which the final trim shortens to "firefox".
            ++i;
        } else {
            result += c;
        }
    }
    return result.trimmed();
}

bool StartsWithWrapper(const QString &commandLine)
{
    static const QStringList wrappers = {
        QStringLiteral("env"),  QStringLiteral("flatpak"), QStringLiteral("snap"),
        QStringLiteral("sh"),   QStringLiteral("bash"),    QStringLiteral("dash"),
        QStringLiteral("zsh"),  QStringLiteral("ksh"),
    };
    QString program;
    if (commandLine.startsWith(u'"')) {
        program = commandLine.mid(1).section(u'"', 0, 0);
    } else {
        program = commandLine.section(u' ', 0, 0, QString::SectionSkipEmpty);
    }
    // Only the last part of a path counts, so "/usr/bin/env" is found as "env".
    return wrappers.contains(program.section(u'/', -1));
}

} // namespace zensurex
