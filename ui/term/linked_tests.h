// Watches the saved tests a term overview links, so that a test saved
// again, by this program or by another, is followed. A test saved in one
// piece is renamed over the old file, which ends the watch on it: the
// folders are watched as well, and the file's watch is set again.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>

namespace zensurex {

class LinkedTests : public QObject {
    Q_OBJECT

public:
    explicit LinkedTests(QObject *parent = nullptr);
    // The absolute paths of the tests to watch, in place of those before.
    void Watch(const QStringList &files);

signals:
    // One of the tests, or a folder of theirs, changed: read them again.
    void changed();

private:
    void Rearm();

    QFileSystemWatcher watcher_;
    QStringList files_;
};

} // namespace zensurex
