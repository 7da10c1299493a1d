#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace helvon {

// How other threads and the platform reach the main thread: what is posted runs at the start of the next frame.
// Whoever starts a thread that posts here joins it before the world ends.
class Mailbox {
public:
    void Post(std::function<void()> message);
    // Runs what has been posted so far. What that posts in turn waits for the next delivery.
    void Deliver();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> messages_;
};

}  // namespace helvon
