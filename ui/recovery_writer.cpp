/*
 * Passes write and remove requests from the caller to a low-priority thread through one slot,
 * pending_, which mutex_ guards together with posted_. A request fills or clears the slot and
 * queues work() unless a call is already waiting; work() empties the slot and then uses the copy
 * outside the lock, so callers never wait for the disk.
 */
#include "recovery_writer.h"

#include "recovery_copy.h"

#include <QMetaObject>

namespace zensurex {

RecoveryWriter::RecoveryWriter() : worker_(new QObject), copy_(new RecoveryCopy)
{
    thread_.setObjectName(QStringLiteral("recovery"));
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
}

RecoveryWriter::~RecoveryWriter()
{
    // The order matters: finish() waits behind the queued removal, since quit() could otherwise
    // end the event loop before work() has run.
    remove();
    finish();
    thread_.quit();
    thread_.wait();
    delete copy_;   // nothing left to write: its end removes nothing more
}

void RecoveryWriter::write(const QByteArray &test, const QString &fileName)
{
    const std::lock_guard lock(mutex_);
    pending_ = Pending{test, fileName};
    post();
}

void RecoveryWriter::remove()
{
    const std::lock_guard lock(mutex_);
    pending_.reset();
    post();
}

void RecoveryWriter::post()
{
    if (posted_)
        return;
    posted_ = true;
    QMetaObject::invokeMethod(worker_, [this] { work(); }, Qt::QueuedConnection);
}

void RecoveryWriter::work()
{
    std::optional<Pending> pending;
    {
        const std::lock_guard lock(mutex_);
        pending = std::move(pending_);
        pending_.reset();
        // Reset under the same lock that empties the slot: a request arriving during the write
        // below then queues a work() of its own.
        posted_ = false;
    }
    if (pending)
        copy_->write(pending->test, pending->fileName);
    else
        copy_->remove();
}

void RecoveryWriter::finish()
{
    // An empty call queued behind any waiting work(); blocking on it from the worker thread itself
    // would deadlock.
    QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection);
}

} // namespace zensurex
