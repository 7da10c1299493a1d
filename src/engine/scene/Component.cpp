/*
 * Takes a component through its hooks and hands its tasks and delayed calls to services of the
 * current World. SetEnabled and Finish only change a flag and leave it to CatchUp to compare the
 * flags with the state of the object and run the hooks that are due. Hooks and received calls go
 * through Guard.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/Scheduler.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/ComponentPhases.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace helvon {

bool CallHandle::IsPending() const {
    return World::Current().Get<DelayedCalls>().IsPending(id_);
}

void CallHandle::Cancel() const {
    World::Current().Get<DelayedCalls>().Cancel(id_);
}

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is stored; CatchUp reads it once OnCreate has run.
    if (std::exchange(enabled_, enabled) != enabled && created_) CatchUp();
}

TaskHandle Component::StartTask(Task task) {
    if (finished_ || !GetObject().IsActiveInHierarchy()) {
        Log::Error("a task cannot start on {}, which is not active", Path());
        return {};
    }
    // A task ends before its host's memory is freed, so it may hold `this`.
    const auto chain = World::Current().Tasks().Adopt(std::move(task), [this] { return Path(); });
    std::erase_if(tasks_, [](const TaskHandle& handle) { return !handle.IsRunning(); });
    // The handle is stored before the first step, so that a task which deactivates its own object
    // in that step is among those that StopAllTasks stops.
    tasks_.emplace_back(chain);
    Scheduler::Resume(*chain);
    return TaskHandle(chain);
}

void Component::StopAllTasks() {
    // The list is emptied first, so whatever a stopping task does to `tasks_` cannot disturb this
    // loop.
    for (const TaskHandle& task : std::exchange(tasks_, {})) task.Stop();
}

CallHandle Component::Invoke(double delay, std::function<void()> call) {
    return CallHandle(World::Current().Get<DelayedCalls>().Add(*this, delay, 0, std::move(call)));
}

CallHandle Component::InvokeRepeating(double delay, double period, std::function<void()> call) {
    constexpr double kShortestPeriod = 1e-4;
    // Written as a negation so that NaN is refused too. A period of 0 would mean a single call to
    // DelayedCalls.
    if (!(period >= kShortestPeriod)) throw Error("a call cannot repeat every {} seconds", period);
    return CallHandle(World::Current().Get<DelayedCalls>().Add(*this, delay, period, std::move(call)));
}

bool Component::Receive(std::string_view method, std::span<const Value> arguments) {
    const Method* found = GetType().FindMethod(method, Content, arguments.size());
    // The second try has no arguments, so it cannot recurse again.
    if (!found) return !arguments.empty() && Receive(method, {});
    Guard([&] { found->Call(static_cast<Object*>(this), arguments); }, [this] { return Path(); });
    return true;
}

void Component::OnFixedUpdate() {
    // Reached only when a component does not override the hook. The bit makes ComponentPhases::Run
    // drop it from that phase's list after the pass.
    unusedPhases_ |= 1U << ComponentPhases::FixedUpdate;
}

void Component::OnUpdate() {
    unusedPhases_ |= 1U << ComponentPhases::Update;
}

void Component::OnLateUpdate() {
    unusedPhases_ |= 1U << ComponentPhases::LateUpdate;
}

void Component::OnGUI() {
    unusedPhases_ |= 1U << ComponentPhases::Gui;
}

void Component::RunHook(void (Component::*hook)()) {
    Guard([&] { (this->*hook)(); }, [this] { return Path(); });
}

// Any hook may change the state again, so each step looks at it afresh.
void Component::CatchUp() {
    const auto isActive = [this] { return !finished_ && object_->IsActiveInHierarchy(); };
    if (!isActive()) StopAllTasks();
    if (isActive() && !created_) {
        // Set before the hook, so that a nested CatchUp does not create it twice. Joining the
        // phases before OnCreate also puts this component ahead of those that its OnCreate
        // attaches.
        created_ = true;
        World::Current().Get<ComponentPhases>().Add(*this);
        RunHook(&Component::OnCreate);
    }
    if (running_ != (isActive() && enabled_)) {
        // Flipped before the hook, so that a hook which calls SetEnabled compares against the new
        // state and gets the opposite hook in turn.
        running_ = !running_;
        if (running_ && !started_) World::Current().Get<ComponentPhases>().ExpectStart();
        RunHook(running_ ? &Component::OnEnable : &Component::OnDisable);
    }
}

void Component::Finish() {
    // With the flag set, CatchUp finds the component inactive: it stops the tasks and runs
    // OnDisable if it was running, all before OnDestroy. A second call does nothing.
    if (std::exchange(finished_, true)) return;
    CatchUp();
    if (created_) RunHook(&Component::OnDestroy);
}

REFLECT(Component, SceneNode) {
    type.property("enabled", &Component::IsEnabled, &Component::SetEnabled, Content | Lua)
        .property("isActiveAndEnabled", &Component::IsActiveAndEnabled, Lua);
}

}  // namespace helvon
