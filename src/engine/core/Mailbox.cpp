/*
 * Collects callbacks under a lock and runs them in posting order outside it, so that a callback
 * may itself post without a deadlock.
 */
#include "engine/core/Mailbox.h"

#include "engine/core/Guard.h"

namespace helvon {

void Mailbox::Post(std::function<void()> message) {
    const std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> messages;
    {
        const std::lock_guard lock(mutex_);
        messages.swap(messages_);
    }
    for (const auto& message : messages) Guard(message);
}

}  // namespace helvon
