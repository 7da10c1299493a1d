#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/Task.h"
#include "engine/reflect/Object.h"

namespace helvon {

class Component;

// A native step function as Lua holds it. It does nothing until a script starts it, once: with `step:Start(host)`,
// with `StartCoroutine(step)`, or from a coroutine that waits for it with `Yield(step)`.
class StepFunction : public Object {
public:
    // The task of a coroutine that is no member and takes everything by value, keeping alive or holding by Ref what
    // it uses: it may run on any host. A member coroutine would outlive its object there, and goes through On.
    template <class... Parameters, class... Arguments>
    static std::shared_ptr<StepFunction> Of(Task (*coroutine)(Parameters...), Arguments&&... arguments) {
        static_assert(((!std::is_reference_v<Parameters> && !std::is_pointer_v<Parameters>) && ...),
                      "a step function takes its parameters by value");
        return std::make_shared<StepFunction>(coroutine(std::forward<Arguments>(arguments)...));
    }
    // For a task that is a member of `owner`: whoever starts it, it runs on the owner and so ends with it.
    static std::shared_ptr<StepFunction> On(Component& owner, Task task);

    explicit StepFunction(Task task) : task_(std::move(task)) {}

    void Start(Component& host);
    void Stop();
    bool IsDone() const { return !task_ && !started_.IsRunning(); }

private:
    std::optional<Task> task_;
    TaskHandle started_;
};

}  // namespace helvon
