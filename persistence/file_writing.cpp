/*
 * Replaces a file's content in one piece while holding a lock file beside it, and says in German
 * why that failed. WriteInOnePiece returns an empty text on success; otherwise LockFailure
 * explains a lock not gained, and SaveFailure a write that broke off, asking PlaceFailure first.
 */
#include "file_writing.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace zensurex {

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

// The order matters: a missing folder would also fail the later permission test, so it is named
// before that. Empty means the place itself shows no obstacle.
QString PlaceFailure(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (file.isDir())
        return QStringLiteral("an ihrer Stelle steht ein Ordner");
    if (!QFileInfo(file.absolutePath()).isDir())
        return QStringLiteral("den Ordner gibt es nicht");
    if (QStorageInfo(file.absolutePath()).isReadOnly())
        return QStringLiteral("der Datenträger ist schreibgeschützt");
    // A new file needs only a writable folder; an existing one must be writable too.
    if ((file.exists() && !file.isWritable()) || !QFileInfo(file.absolutePath()).isWritable())
        return QStringLiteral("keine Berechtigung");
    return {};
}

QString SaveFailure(const QSaveFile &out)
{
    // An obstacle at the place is more telling than the device's error code, so it goes first.
    if (const QString place = PlaceFailure(out.fileName()); !place.isEmpty())
        return place;
    switch (out.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral("der Datenträger ist voll");
    case QFileDevice::NoError:   // a write cut short
    case QFileDevice::WriteError:
        return QStringLiteral("die neue Datei ist unvollständig, der Datenträger ist womöglich voll");
    default:
        return out.errorString();
    }
}

QString WriteInOnePiece(const QString &file, const QByteArray &content)
{
    const QString lockFile = file + QStringLiteral(".lock");
    QLockFile lock(lockFile);
    if (!lock.tryLock(kLockWaitMs))
        return LockFailure(lock.error(), lockFile);
    // Until commit the bytes sit in a temporary file, so an earlier failure leaves the old file
    // untouched. Declared after the lock, it is also destroyed before the lock is released.
    QSaveFile out(file);
    // Qt 6.4's commit puts the file in place even when flushing its last
    // bytes failed (a full disk), so the flush is done and checked here.
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.flush() || !out.commit())
        return SaveFailure(out);
    return {};
}

} // namespace zensurex
