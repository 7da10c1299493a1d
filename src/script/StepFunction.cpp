#include "script/StepFunction.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Component.h"

namespace helvon {

void StepFunction::Start(Component& host) {
    if (!task_) return;
    Task task = std::move(*task_);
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
