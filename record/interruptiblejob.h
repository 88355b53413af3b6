// SPDX-License-Identifier: GPL-3.0-or-later
// A job that reads a whole record (seconds for a big one) on a thread of its own, with an
// SQLite connection of its own, and that its owner can stop at any time: the statement running
// on that connection is interrupted and the job sees stopping() at its next step.
#pragma once

#include "background.h"
#include "sqliteapi.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace record {

class InterruptibleJob {
public:
    explicit InterruptibleJob(std::function<void(InterruptibleJob &)> job);
    // Stops the job and waits for it.
    ~InterruptibleJob();
    InterruptibleJob(const InterruptibleJob &) = delete;
    InterruptibleJob &operator=(const InterruptibleJob &) = delete;

    // The job's side. The connection stop() interrupts, until released (before it closes);
    // false, and nothing lent, once stopped.
    bool lend(sqlite3 *db);
    void release();
    const std::atomic<bool> &stopping() const { return stop_; }

    // The owner's side; what the job wrote before it ended may be read once it is done.
    void stop();
    bool done();
    void wait();

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    sqlite3 *db_ = nullptr; // under the mutex
    bool done_ = false;     // under the mutex
    std::atomic<bool> stop_ = false;
    toolkit::BackgroundJob thread_; // last: the job starts once the rest is made
};

} // namespace record
