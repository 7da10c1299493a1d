#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace helvon {

// The thread that reads and decodes. Jobs run and finish in the order of asking. A job is destroyed on the main
// thread, so it may hold what belongs there.
class AssetWorker {
public:
    // `failure` is what the work threw, or empty.
    using Completion = std::function<void(const std::string& failure)>;

    void Run(std::function<void()> work, Completion then);
    // Runs the completions of the jobs that are done.
    void Deliver();
    bool IsBusy() const;
    void AwaitIdle();

private:
    struct Job {
        std::function<void()> work;
        Completion then;
        std::string failure;
    };

    void Work(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    size_t done_ = 0;      // So many jobs at the front wait for their delivery.
    std::jthread thread_;  // Started by the first job.
};

}  // namespace helvon
