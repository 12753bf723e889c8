/*
 * Keeps a test's text and its file name in two files with a common base name, guarded by a third,
 * the lock. The first write takes the lock and later ones reuse it until remove gives it up. At
 * another start FindLeftCopies tries each copy's lock without waiting: one it gets marks a copy
 * left behind, and the lock goes along with the result.
 */
#include "recovery_copy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zensurex {

namespace {

const QString kTestSuffix = QStringLiteral(".arbeit");
const QString kNameSuffix = QStringLiteral(".pfad");
const QString kLockSuffix = QStringLiteral(".lock");

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// A folder only the user may enter.
bool MakePrivateFolder(const QString &folder)
{
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool WritePrivately(const QString &file, const QByteArray &content)
{
    QSaveFile out(file);
    // Permissions are narrowed before any content is written. A failed step skips the commit, so
    // the previous copy stays in place.
    return out.open(QIODevice::WriteOnly) && out.setPermissions(kOwnerOnly) && out.write(content) == content.size() &&
           out.commit();
}

QByteArray ReadAll(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

QString RecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Wiederherstellung");
}

RecoveryCopy::RecoveryCopy()
    : base_(RecoveryFolder() + u'/' + QString::number(QCoreApplication::applicationPid()) + u'-' +
            QString::number(QDateTime::currentMSecsSinceEpoch()))
{
}

RecoveryCopy::~RecoveryCopy()
{
    remove();
}

bool RecoveryCopy::write(const QByteArray &test, const QString &fileName)
{
    if (!lock_) {
        if (!MakePrivateFolder(RecoveryFolder()))
            return false;
        auto lock = std::make_unique<QLockFile>(base_ + kLockSuffix);
        // Held until the program ends, however long that is.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            return false;
        // Stored only once it is held, so a set lock_ means the files under base_ are ours; remove
        // relies on that.
        lock_ = std::move(lock);
    }
    // The name first: a copy without it would be offered as a new test.
    return WritePrivately(base_ + kNameSuffix, fileName.toUtf8()) && WritePrivately(base_ + kTestSuffix, test);
}

void RecoveryCopy::remove()
{
    if (!lock_)
        return;
    // The text goes first because FindLeftCopies searches by its suffix: an interrupted removal
    // leaves no copy to offer.
    QFile::remove(base_ + kTestSuffix);
    QFile::remove(base_ + kNameSuffix);
    lock_.reset();   // unlocking removes the lock file
}

std::vector<LeftCopy> FindLeftCopies()
{
    std::vector<LeftCopy> copies;
    const QDir folder(RecoveryFolder());
    const QFileInfoList tests = folder.entryInfoList({u'*' + kTestSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo &test : tests) {
        const QString base = test.absolutePath() + u'/' + test.completeBaseName();
        auto lock = std::make_shared<QLockFile>(base + kLockSuffix);
        // Zero turns off only the expiry by age; QLockFile still takes over a lock whose process
        // is gone.
        lock->setStaleLockTime(0);
        // Held by a running program, or taken by another start just now.
        if (!lock->tryLock(0))
            continue;
        // Read only under the lock. A missing name file gives an empty name, the same as a test
        // never saved.
        copies.push_back({test.absoluteFilePath(), QString::fromUtf8(ReadAll(base + kNameSuffix)),
                          ReadAll(test.absoluteFilePath()), std::move(lock)});
    }
    return copies;
}

void DiscardCopy(const LeftCopy &copy)
{
    const QFileInfo test(copy.copyFile);
    QFile::remove(copy.copyFile);
    QFile::remove(test.absolutePath() + u'/' + test.completeBaseName() + kNameSuffix);
}

} // namespace zensurex
