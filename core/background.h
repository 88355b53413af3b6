// SPDX-License-Identifier: GPL-3.0-or-later
// A job run on another thread, so that start-up work can use a second core.
#pragma once

#include <functional>
#include <system_error>
#include <thread>

namespace toolkit {

class BackgroundJob {
public:
    // Where no thread can be had, the job runs here and now: slower, never lost.
    explicit BackgroundJob(std::function<void()> job)
    {
        try {
            thread_ = std::thread(job);
        } catch (const std::system_error &) {
            job();
        }
    }
    BackgroundJob(const BackgroundJob &) = delete;
    BackgroundJob &operator=(const BackgroundJob &) = delete;
    ~BackgroundJob() { finish(); }

    // Waits for the job to end.
    void finish()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

} // namespace toolkit
