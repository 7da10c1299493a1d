#pragma once

// A component gives a scene object a behaviour. Its object owns it; everyone else holds a Ref. Its constructor only
// sets defaults: the work begins in the hooks, where every field and reference from content is already set.
//
// OnCreate runs inside the attach on an active object, otherwise at the object's first activation. OnEnable follows,
// and OnStart comes before the first update. OnDisable and OnDestroy come only after an OnCreate. Within a phase,
// components run in the order of their OnCreate. What a hook throws is logged and ends only that call.

#include <functional>

#include "engine/core/Task.h"
#include "engine/scene/SceneNode.h"

namespace helvon {

// Names a delayed or repeating call. Dropping the handle does not cancel the call.
class CallHandle {
public:
    CallHandle() = default;
    explicit CallHandle(uint64_t id) : id_(id) {}

    bool IsPending() const;
    void Cancel() const;

private:
    uint64_t id_ = 0;
};

class Component : public SceneNode {
public:
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running_; }

    // Runs the task at once, up to its first wait. It stops when the object is deactivated or this component is
    // destroyed, not when this is merely disabled. On an inactive object nothing starts, and an error is logged.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // In game time. These calls go on while the object is inactive, and end with the component. A repeating call
    // runs as often as it fell due, also several times in one frame.
    CallHandle Invoke(double delay, std::function<void()> call);
    CallHandle InvokeRepeating(double delay, double period, std::function<void()> call);

    // Calls this component's Content method of that name, with the arguments or, if it takes none, without. What it
    // throws is logged. Says whether there is such a method.
    bool Receive(std::string_view method, std::span<const Value> arguments);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // These reach every created component on an active object, enabled or not.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ComponentPhases;
    friend class SceneObject;

    // A component that leaves one of these as it is drops out of that phase at the first call. They are private so
    // that an override cannot call them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnGUI();

    void RunHook(void (Component::*hook)());
    // Runs the hooks that the state of the object and of the enabled flag now call for.
    void CatchUp();
    void Finish();

    std::vector<TaskHandle> tasks_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
    unsigned unusedPhases_ = 0;
};

}  // namespace helvon
