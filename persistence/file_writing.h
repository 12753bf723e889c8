// Files written in one piece under a lock: the store's and the tests'.
// A new file takes the old one's place only when all of it reached the
// disk, so a crash or a full disk leaves the old file whole.
#pragma once

#include <QLockFile>
#include <QSaveFile>
#include <QString>

namespace zensurex {

// A lock held longer than this belongs to a hung or foreign program.
inline constexpr int kLockWaitMs = 2000;

// Why the lock file could not be taken, in German.
QString LockFailure(QLockFile::LockError error, const QString &lockFile);
// What in the file system keeps a file from being replaced, in German:
// a folder in its place, no folder for it, a read-only disk, no permission; empty when none.
QString PlaceFailure(const QString &file);
// Why the new file could not be written or put in place: in German for
// what a user can mend, in Qt's words otherwise.
QString SaveFailure(const QSaveFile &out);

// Writes the content over the file, under the lock file beside it.
// Returns why it failed, or an empty text.
QString WriteInOnePiece(const QString &file, const QByteArray &content);

} // namespace zensurex
