/*
 * Keeps a file watcher in step with a list of files and their folders: Watch swaps the list, and
 * either watcher signal runs Rearm, then emits changed.
 */
#include "linked_tests.h"

#include <QDir>
#include <QFileInfo>

namespace zensurex {

LinkedTests::LinkedTests(QObject *parent) : QObject(parent)
{
    const auto changedOnDisk = [this] {
        Rearm();
        emit changed();
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changedOnDisk);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changedOnDisk);
}

void LinkedTests::Watch(const QStringList &files)
{
    // The same list again costs nothing: the watches in place stay.
    if (files == files_)
        return;
    files_ = files;
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    Rearm();
}

void LinkedTests::Rearm()
{
    QStringList files;
    QStringList folders;
    for (const QString &file : std::as_const(files_)) {
        // Adds just what the watcher lacks. A file missing now gets no watch, but its folder's
        // watch brings control back here once it reappears.
        const QFileInfo info(file);
        if (info.exists() && !watcher_.files().contains(file))
            files << file;
        if (info.dir().exists() && !watcher_.directories().contains(info.absolutePath()) &&
            !folders.contains(info.absolutePath()))
            folders << info.absolutePath();
    }
    if (!files.isEmpty())
        watcher_.addPaths(files);
    if (!folders.isEmpty())
        watcher_.addPaths(folders);
}

} // namespace zensurex
