/*
 * Notes what a suspended task waits for, and destroys its coroutine when it is stopped.
 */
#include "engine/core/Task.h"

#include "engine/core/Clock.h"

namespace helvon {

void TaskChain::Suspend(std::coroutine_handle<> waiter, Wait what) {
    leaf = waiter;
    waitFrame = clock->Frame();
    due = what.seconds + (what.kind == Wait::Kind::RealTime ? clock->RealTime() : clock->GameTime());
    wait = std::move(what);
}

void TaskChain::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it runs; the scheduler calls Stop again once it has
    // suspended.
    if (running || !root) return;
    wait = {};
    // Emptied first, so that a destructor that calls Stop again finds nothing to destroy.
    std::exchange(root, {}).destroy();
}

bool TaskHandle::IsRunning() const {
    const auto chain = chain_.lock();
    return chain && !chain->stopped;
}

void TaskHandle::Stop() const {
    if (const auto chain = chain_.lock()) chain->Stop();
}

}  // namespace helvon
