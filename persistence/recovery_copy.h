// Copies of a test with unsaved changes, so that a crash or a kill loses no
// more than the last moment's changes. They live in the user's private
// data folder, readable by the user only: one per running program, under
// a lock the program holds while it runs, so that a copy whose lock is
// free belongs to a program that is gone and is offered at the next start.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

namespace zensurex {

// This program's copy. Every function may block on the disk: the window
// calls them on a thread of their own.
class RecoveryCopy {
public:
    RecoveryCopy();
    ~RecoveryCopy();   // a clean end takes the copy away
    RecoveryCopy(const RecoveryCopy &) = delete;
    RecoveryCopy &operator=(const RecoveryCopy &) = delete;

    // The test's text in place of the last copy, with the file it belongs
    // to (empty for a test never saved). False when it could not be written.
    bool write(const QByteArray &test, const QString &fileName);
    void remove();

private:
    QString base_;   // the folder and this program's name for its files, without suffix
    std::unique_ptr<QLockFile> lock_;
};

// A copy whose program is gone; its lock is held while this value lives,
// so that no other program offers it at the same time.
struct LeftCopy {
    QString copyFile;
    QString fileName;   // the test's, empty for a test never saved
    QByteArray test;
    std::shared_ptr<QLockFile> lock;
};

// The copies of programs that are gone, the newest first.
std::vector<LeftCopy> FindLeftCopies();
// Takes a copy away for good.
void DiscardCopy(const LeftCopy &copy);

// Where the copies live.
QString RecoveryFolder();

} // namespace zensurex
