/*
 * Holds the delayed calls of all components and runs those that are due, earliest first. An empty
 * owner marks a call as over, whether it was cancelled, has run or lost its component; RunDue
 * erases such entries at its end, when no call is running.
 */
#include "engine/scene/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace helvon {

uint64_t DelayedCalls::Add(Component& owner, double delay, double period, std::function<void()> function) {
    const double due = World::Current().GetClock().GameTime() + std::max(0.0, delay);
    calls_.push_back({++lastId_, owner, due, period, std::move(function)});
    return lastId_;
}

bool DelayedCalls::IsPending(uint64_t id) const {
    return std::any_of(calls_.begin(), calls_.end(), [id](const Call& call) { return call.id == id && call.owner; });
}

void DelayedCalls::Cancel(uint64_t id) {
    for (Call& call : calls_) {
        // Only marked, because a running call may cancel itself or others, and erasing here would
        // shift the entries under RunDue.
        if (call.id == id) call.owner = nullptr;
    }
}

void DelayedCalls::RunDue() {
    const double now = World::Current().GetClock().GameTime();
    // Calls that are added meanwhile wait for the next frame, so one that asks for itself again cannot hold this one
    // up.
    const size_t count = calls_.size();
    while (Call* call = Earliest(count, now)) {
        const Component& owner = *call->owner;
        // Counted from the due time, not from now, so the rhythm does not drift. With a period of
        // 1, due at 1 and now at 3.5, it runs for 1, 2 and 3 and is next due at 4.
        call->due += call->period;
        if (call->period == 0) call->owner = nullptr;
        Guard(call->function, [&] { return owner.Path(); });
    }
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
}

DelayedCalls::Call* DelayedCalls::Earliest(size_t count, double now) {
    Call* earliest = nullptr;
    for (size_t i = 0; i < count; ++i) {
        Call& call = calls_[i];
        // The strict comparison lets calls due at the same time run in the order they were added.
        if (call.owner && Clock::Reached(now, call.due) && (!earliest || call.due < earliest->due)) earliest = &call;
    }
    return earliest;
}

}  // namespace helvon
