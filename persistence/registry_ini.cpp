#include "registry_ini.h"

#include "number_text.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

namespace zensurex {

namespace {

QString Key(const QString &section, const QString &name)
{
    return section.isEmpty() ? name : section + QLatin1Char('/') + name;
}

// Opens Software\Veltrano, creating it when missing.
bool OpenOrganizationKey(const QSettings &settings)
{
#ifdef Q_OS_WIN
    // QSettings opens and creates registry keys itself.
    Q_UNUSED(settings);
    return true;
#else
    // In the INI form the key is the folder that holds the store's file.
    return QDir().mkpath(QFileInfo(settings.fileName()).absolutePath());
#endif
}

} // namespace

RegistryIni::RegistryIni() : settings_(QStringLiteral("Veltrano"), QStringLiteral("Zensurex"))
{
    // Only this user's key counts, never an organization-wide or system file.
    settings_.setFallbacksEnabled(false);
    open_ = OpenOrganizationKey(settings_);
}

std::optional<QString> RegistryIni::ReadText(const QString &section, const QString &name) const
{
    if (!open_)
        return std::nullopt;
    const QVariant value = settings_.value(Key(section, name));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    QString text = value.toString();
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QString RegistryIni::ReadString(const QString &section, const QString &name, const QString &fallback) const
{
    return ReadText(section, name).value_or(fallback);
}

int RegistryIni::ReadInteger(const QString &section, const QString &name, int fallback) const
{
    return FindInteger(section, name).value_or(fallback);
}

std::optional<int> RegistryIni::FindInteger(const QString &section, const QString &name) const
{
    const std::optional<QString> text = ReadText(section, name);
    if (!text)
        return std::nullopt;
    return ParseWholeNumber(text->toStdString());
}

bool RegistryIni::ReadBool(const QString &section, const QString &name, bool fallback) const
{
    return ReadInteger(section, name, fallback ? 1 : 0) != 0;
}

void RegistryIni::WriteString(const QString &section, const QString &name, const QString &value)
{
    if (!open_)
        return;
    settings_.setValue(Key(section, name), value);
    written_ = true;
}

void RegistryIni::WriteInteger(const QString &section, const QString &name, int value)
{
    WriteString(section, name, QString::number(value));
}

void RegistryIni::WriteBool(const QString &section, const QString &name, bool value)
{
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

RegistryIni::~RegistryIni()
{
    if (!written_)
        return;
    settings_.sync();
    if (settings_.status() == QSettings::AccessError)
        qWarning("Zensurex: %s could not be written", qPrintable(settings_.fileName()));
}

} // namespace zensurex
