#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/scene/World.h"
#include "shell/network/ByteBuffer.h"

namespace helvon {

// The lock is held only while an item goes in or out, never while it is handled.
template <class Item>
class LockedQueue {
public:
    void Push(Item item) {
        const std::scoped_lock lock(mutex_);
        items_.push_back(std::move(item));
    }

    std::optional<Item> Pop() {
        const std::scoped_lock lock(mutex_);
        if (items_.empty()) return std::nullopt;
        Item first = std::move(items_.front());
        items_.pop_front();
        return first;
    }

private:
    std::mutex mutex_;
    std::deque<Item> items_;
};

struct SocketEvent {
    int code = 0;
    std::shared_ptr<ByteBuffer> data;
};

// What passes between the main thread and the network thread. The queues outlive connections.
struct SocketQueues : Service {
    LockedQueue<SocketEvent> events;
    LockedQueue<std::string> outgoing;  // Bodies of frames.
    // A connection is being made, or the network thread has yet to send a message and to look for the answer.
    std::atomic<bool> busy = false;

    bool IsBusy() const override { return busy; }
};

}  // namespace helvon
