#include "registry_ini.h"

#include "number_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QTemporaryFile>
#include <QVariant>

#include <cerrno>
#include <cstdio>

namespace zensurex {

namespace {

// A lock held longer than this belongs to a hung or foreign program.
constexpr int kLockWaitMs = 2000;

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

QString LockFailure(QLockFile::LockError error, const QString &lockFile)
{
    const QString name = QFileInfo(lockFile).fileName();
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("die Sperrdatei %1 ist belegt").arg(name);
    case QLockFile::PermissionError:
        return QStringLiteral("keine Berechtigung für die Sperrdatei %1").arg(name);
    default:
        return QStringLiteral("die Sperrdatei %1 kann nicht angelegt werden").arg(name);
    }
}

// Why a write failed, in German for the errors a user meets; the
// system's text for the others.
QString SystemReason(int error)
{
    switch (error) {
    case 0:
        return QStringLiteral("Schreibfehler");
    case EISDIR:
        return QStringLiteral("an ihrer Stelle steht ein Ordner");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("der Datenträger ist voll");
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung");
    case EROFS:
        return QStringLiteral("der Datenträger ist schreibgeschützt");
    default:
        return qt_error_string(error);
    }
}

// Qt 6.4 puts a file whose last writes failed (a full disk) in place and
// reports success, so the file is read back. QSettings would answer from
// its cache of what it wrote; under another name it reads the disk.
bool ReadsBackAs(const QString &written, const QMap<QString, QVariant> &values)
{
    const QString alias = written + QStringLiteral(".check");
    if (!QFile::link(written, alias))
        return false;
    bool same = false;
    {
        const QSettings check(alias, QSettings::IniFormat);
        same = check.status() == QSettings::NoError && check.allKeys().size() == values.size();
        for (auto value = values.begin(); same && value != values.end(); ++value)
            same = check.value(value.key()) == value.value();
    }
    QFile::remove(alias);
    return same;
}

// QSettings reads a file again only when its size or its modification
// time in milliseconds changed: a new store of the old size must not
// carry the old time, or its readers keep the old values.
void MakeNoticeable(const QString &scratch, const QFileInfo &previous)
{
    const QFileInfo written(scratch);
    if (!previous.isFile() || written.size() != previous.size()
        || written.lastModified() > previous.lastModified())
        return;
    QFile file(scratch);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(previous.lastModified().addMSecs(1), QFileDevice::FileModificationTime);
}

} // namespace

StoreError::StoreError(const QString &file, const QString &reason)
    : std::runtime_error(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: %1 (%2)")
                             .arg(QDir::toNativeSeparators(file), reason)
                             .toStdString())
{
}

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
    pending_.emplace_back(Key(section, name), value);
}

void RegistryIni::WriteInteger(const QString &section, const QString &name, int value)
{
    WriteString(section, name, QString::number(value));
}

void RegistryIni::WriteBool(const QString &section, const QString &name, bool value)
{
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void RegistryIni::Commit()
{
    if (pending_.empty())
        return;
    const QString file = settings_.fileName();
    if (!open_)
        throw StoreError(file, QStringLiteral("der Ordner %1 kann nicht angelegt werden")
                                   .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath())));
    // Qt's own lock waits without end for a lock that is not released.
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        throw StoreError(file, LockFailure(lock.error(), file + QStringLiteral(".lock")));
    WriteLocked(file);
    pending_.clear();
}

// The new store is written beside the old one by a QSettings of its own,
// so that a failure leaves nothing behind in Qt's cache of the store, and
// then renamed over it.
void RegistryIni::WriteLocked(const QString &file)
{
    settings_.sync();   // reads the store again if another copy of the program wrote it
    QTemporaryFile scratch(file + QStringLiteral(".XXXXXX"));
    if (!scratch.open())
        throw StoreError(file, scratch.errorString());
    scratch.close();
    QMap<QString, QVariant> values;
    const QStringList keys = settings_.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings_.value(key));
    for (const auto &[key, text] : pending_)
        values.insert(key, text);
    errno = 0;
    {
        QSettings out(scratch.fileName(), QSettings::IniFormat);
        for (auto value = values.begin(); value != values.end(); ++value)
            out.setValue(value.key(), value.value());
        out.sync();
        if (out.status() != QSettings::NoError)
            throw StoreError(file, SystemReason(errno));
    }
    if (!ReadsBackAs(scratch.fileName(), values))
        throw StoreError(file, QStringLiteral("die neue Datei ist unvollständig, der Datenträger ist womöglich voll"));
    const QFileInfo previous(file);
    if (previous.isFile())
        QFile::setPermissions(scratch.fileName(), previous.permissions());
    MakeNoticeable(scratch.fileName(), previous);
    if (std::rename(QFile::encodeName(scratch.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        throw StoreError(file, SystemReason(errno));
    scratch.setAutoRemove(false);
}

} // namespace zensurex
