// What LibreOffice Calc makes of a file: it runs headless, and its
// OpenDocument content is read back cell by cell.
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>

namespace zensurex {

// The cells of the first sheet of an OpenDocument spreadsheet's content,
// row by row, each as its value type and its value or text.
inline QList<QStringList> SheetCells(const QByteArray &content)
{
    QXmlStreamReader xml(content);
    QList<QStringList> rows;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("table:table"))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.qualifiedName() == QLatin1String("table:table-row")) {
            rows.append(QStringList());
        } else if (xml.qualifiedName() == QLatin1String("table:table-cell") && !rows.isEmpty()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString type = attributes.value(QLatin1String("office:value-type")).toString();
            const QString value = type == QLatin1String("float") ? attributes.value(QLatin1String("office:value")).toString()
                                                                  : xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!type.isEmpty())
                rows.last() << type + u':' + value;
        }
    }
    return rows;
}

// Runs a program to its end; its standard output, or a failure.
inline std::optional<QByteArray> Run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

} // namespace zensurex
