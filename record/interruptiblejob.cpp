// SPDX-License-Identifier: GPL-3.0-or-later
#include "interruptiblejob.h"

namespace record {

// Runs the job on thread_ and lets its owner cut it short. stop() interrupts the lent connection
// under the mutex release() takes, so a job that releases before closing never has it interrupted
// once closed.
InterruptibleJob::InterruptibleJob(std::function<void(InterruptibleJob &)> job)
    : thread_([this, job = std::move(job)] {
          job(*this);
          {
              std::lock_guard lock(mutex_);
              done_ = true;
          }
          finished_.notify_all();
      })
{
}

InterruptibleJob::~InterruptibleJob()
{
    stop();
    thread_.finish();
}

bool InterruptibleJob::lend(sqlite3 *db)
{
    std::lock_guard lock(mutex_);
    // Asked under the mutex: a stop() that came earlier found no db_ to interrupt.
    if (stop_)
        return false;
    db_ = db;
    return true;
}

void InterruptibleJob::release()
{
    std::lock_guard lock(mutex_);
    db_ = nullptr;
}

void InterruptibleJob::stop()
{
    std::lock_guard lock(mutex_);
    stop_ = true;
    if (db_)
        sqliteApi()->interrupt(db_);
}

bool InterruptibleJob::done()
{
    std::lock_guard lock(mutex_);
    return done_;
}

void InterruptibleJob::wait()
{
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
}

} // namespace record
