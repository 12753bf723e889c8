// The recovery copy written on a thread of its own, so that a slow disk
// never holds up typing. Texts that arrive while one is being written
// replace each other: only the latest is written next.
#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <mutex>
#include <optional>

namespace zensurex {

class RecoveryCopy;

class RecoveryWriter {
public:
    RecoveryWriter();
    // A clean end: the copy goes, and the thread with it.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter &) = delete;
    RecoveryWriter &operator=(const RecoveryWriter &) = delete;

    // Both return at once.
    void write(const QByteArray &test, const QString &fileName);
    void remove();
    // Waits until everything asked before is done.
    void finish();

private:
    struct Pending {
        QByteArray test;
        QString fileName;
    };
    void post();
    void work();   // on the thread

    QThread thread_;
    QObject *worker_;   // lives on the thread
    RecoveryCopy *copy_;   // used on the thread only
    std::mutex mutex_;
    std::optional<Pending> pending_;   // none: remove the copy
    bool posted_ = false;
};

} // namespace zensurex
