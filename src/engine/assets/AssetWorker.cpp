/*
 * Runs jobs one by one on a second thread and hands their results back on the thread that calls
 * Deliver. A job stays in the queue until its delivery, and done_ marks the border: with three
 * jobs and a done_ of 1, the first waits for Deliver and the second is running or next.
 */
#include "engine/assets/AssetWorker.h"

#include <vector>

#include "engine/core/Guard.h"

namespace helvon {

void AssetWorker::Run(std::function<void()> work, Completion then) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(work), std::move(then)});
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    wake_.notify_one();
}

void AssetWorker::Deliver() {
    std::vector<Job> finished;
    {
        const std::lock_guard lock(mutex_);
        for (; done_ > 0; --done_) {
            finished.push_back(std::move(jobs_.front()));
            jobs_.pop_front();
        }
    }
    // The lock is released by now, so a completion may ask for more work.
    for (const Job& job : finished) Guard([&] { job.then(job.failure); });
}

bool AssetWorker::IsBusy() const {
    const std::lock_guard lock(mutex_);
    return done_ < jobs_.size();
}

void AssetWorker::AwaitIdle() {
    std::unique_lock lock(mutex_);
    // The work is done then, but the completions still wait for Deliver.
    wake_.wait(lock, [this] { return done_ == jobs_.size(); });
}

void AssetWorker::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return done_ < jobs_.size(); }) && !stop.stop_requested()) {
        // The reference holds while the lock is open: adding to a deque leaves its elements in
        // place, and Deliver removes only jobs before done_.
        Job& job = jobs_[done_];
        lock.unlock();
        try {
            job.work();
        } catch (const std::exception& error) {
            job.failure = error.what();
        }
        lock.lock();
        ++done_;
        wake_.notify_all();
    }
}

}  // namespace helvon
