/*
 * Holds a task until Start moves it to a component, after which the task handle answers for it in
 * Stop and IsDone.
 */
#include "script/StepFunction.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Component.h"

namespace helvon {
namespace {

Task RunOn(Ref<Component> owner, Task task) {
    // The starter's task merely waits for this inner one, which belongs to the owner.
    co_await owner->StartTask(std::move(task));
}

}  // namespace

std::shared_ptr<StepFunction> StepFunction::On(Component& owner, Task task) {
    return Of(&RunOn, owner, std::move(task));
}

void StepFunction::Start(Component& host) {
    if (!task_) return;
    Task task = std::move(*task_);
    // Emptied first, so a second Start finds nothing to run.
    task_.reset();
    started_ = host.StartTask(std::move(task));
}

void StepFunction::Stop() {
    task_.reset();
    started_.Stop();
}

REFLECT(StepFunction, Object) {
    type.method("Start", &StepFunction::Start, Lua)
        .method("Stop", &StepFunction::Stop, Lua)
        .property("isDone", &StepFunction::IsDone, Lua);
}

}  // namespace helvon
