#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace helvon {

// The calls of Component::Invoke and InvokeRepeating. They run in the order in which they fall due.
class DelayedCalls : public Service {
public:
    // A period of 0 runs the call once.
    uint64_t Add(Component& owner, double delay, double period, std::function<void()> function);
    bool IsPending(uint64_t id) const;
    void Cancel(uint64_t id);

    void RunDue();

private:
    struct Call {
        uint64_t id;
        Ref<Component> owner;  // Empty once the call is over.
        double due;
        double period;
        std::function<void()> function;
    };

    Call* Earliest(size_t count, double now);

    std::deque<Call> calls_;  // A deque, so that a running call stays in place while it adds others.
    uint64_t lastId_ = 0;
};

}  // namespace helvon
